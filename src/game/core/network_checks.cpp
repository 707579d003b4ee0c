/*
 * Tests values that arrive from other peers against the bounds in the header. The small predicates
 * only answer yes or no and change nothing; a receiver hands their result to Accept, which alone
 * looks at who made the call and refuses it.
 */
#include "game/core/network_checks.h"

#include <algorithm>
#include <cmath>

#include "engine/net/net_component.h"
#include "engine/scene/component.h"

namespace Tavrisk::NetChecks {

bool IsFinite(float value) { return std::isfinite(value); }

bool IsFinite(Vec3 value) { return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z); }

bool IsFinite(Quat value) { return IsFinite(value.w) && IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z); }

bool InWorld(Vec3 position) {
    return IsFinite(position) && std::abs(position.x) <= kWorldExtent && std::abs(position.y) <= kWorldExtent &&
           std::abs(position.z) <= kWorldExtent;
}

bool Near(const Component& component, Vec3 position, float reach) {
    return IsFinite(position) && Distance(component.Position(), position) <= reach;
}

// The longest line across the world, corner to corner, is 2 * 10000 * sqrt(3), about 34641 m, so
// the limit of 40000 covers any offset between two points inside.
bool IsOffset(Vec3 offset) { return IsFinite(offset) && Length(offset) <= 4 * kWorldExtent; }

// Lengths from 0.95 to 1.05 pass; a zero vector does not.
bool IsUnit(Vec3 direction) { return IsFinite(direction) && std::abs(Length(direction) - 1) <= kUnitTolerance; }

bool IsRotation(Quat rotation) { return IsFinite(rotation) && std::abs(glm::length(rotation) - 1) <= kUnitTolerance; }

bool IsColor(const std::vector<float>& channels) {
    return channels.size() == kColorChannels &&
           std::ranges::all_of(channels, [](float channel) { return InRange(channel, 0.0f, kMaxChannel); });
}

bool IsDamageNumber(Vec3 position, int amount, const std::vector<float>& color) {
    return InWorld(position) && InRange(amount, -kMaxShownAmount, kMaxShownAmount) && IsColor(color);
}

// With a count of 0 no index passes.
bool IsIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

bool InRange(float value, float low, float high) { return IsFinite(value) && value >= low && value <= high; }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool Accept(bool honest, std::string_view why) {
    // A call of this peer passes even when the test fails, so only a remote call is ever refused.
    if (honest || !NetComponent::FromAnotherPeer()) return true;
    NetComponent::RefuseCall(why);
    return false;
}

}  // namespace Tavrisk::NetChecks
