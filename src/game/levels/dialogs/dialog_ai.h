#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A character that talks.
class DialogAI : public Component {
public:
    struct Shared {
        /// A dialog box is open.
        bool playingDialog = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
