#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The supporter's dialog, which offers a bonus as a level begins.
class TobrekSupportDialog : public Component {
public:
    bool openOnLaunch = true;
    SceneEvent onComplete;
};

}  // namespace Tavrisk
