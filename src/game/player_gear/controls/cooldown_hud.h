#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Image;

/// The mecha's heat bar: green when cold, red when full, white while overheated.
class CooldownHUD : public Component {
public:
    static constexpr int NO_GAUGE = -1;

    /// Scaled along x, so its pivot belongs on its left.
    Ref<Object> lifeRect;
    Ref<Image> barImg;
    int curHeat = 0;
    int maxHeat = NO_GAUGE;
    bool overHeat = false;

    static void Describe(Type<CooldownHUD>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
