#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Raises scene events when an object with `targetTag` enters or leaves its trigger.
class EventZone : public Component {
public:
    SceneEvent onZoneEnter;
    SceneEvent onZoneExit;
    std::string targetTag = "Player";

    static void Describe(Type<EventZone>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Tavrisk
