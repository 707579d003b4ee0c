#include "game/levels/mechanisms/event_zone.h"

#include "engine/physics/collider.h"

namespace Tavrisk {

const Register<EventZone> types;

void EventZone::Describe(Type<EventZone>& type) {
    using T = EventZone;
    type.Fields<&T::onZoneEnter, &T::onZoneExit, &T::targetTag>();
}

void EventZone::OnTriggerEnter(Collider& other) {
    if (other.Self().HasTag(targetTag)) onZoneEnter();
}

void EventZone::OnTriggerExit(Collider& other) {
    if (other.Self().HasTag(targetTag)) onZoneExit();
}

}  // namespace Tavrisk
