#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The HUD's dialog box.
class TextDialog : public Component {
public:
    Event<> DialogEnded;
    Event<> DialogCancelled;

    void Close() { DialogEnded(); }
    void Cancel() { DialogCancelled(); }
};

}  // namespace Tavrisk
