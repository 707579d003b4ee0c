#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Brings the ad service up at boot, and always answers: whether it came up, failed or was out of reach.
class AdSdkInitializer : public Component {
public:
    Event<> onInitialized;
    /// When false the service counts as initialised.
    bool prod = true;

    /// Call it once this component has started.
    void Initialize();
    bool IsInitialized() const;

    static void Describe(Type<AdSdkInitializer>& type);

private:
    void OnStart() override;
    void OnInitSuccess();
    void OnInitError(const std::string& error);

    std::string appKey;
};

}  // namespace Tavrisk
