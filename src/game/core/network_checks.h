#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/maths.h"

namespace Tavrisk {

class Component;

/// The bounds of what an honest game sends, for the receivers of remote calls and streams. Another peer's values
/// outside them are refused; a call of this peer's own is never judged, so single play runs as it always has.
namespace NetChecks {

/// Metres from the origin along any axis: no level reaches this far, and the hiding place of effects lies inside.
inline constexpr float kWorldExtent = 10000;
/// Metres between a copy and the point where its owner's call says something starts on it (a barrel, a shot): a
/// copy trails its owner by at most the distance at which it snaps (6 m), and a barrel stands a few metres out.
inline constexpr float kCopyReach = 12;
/// Colours travel as four channels; the blink colours of health use the 0 to 255 scale.
inline constexpr std::size_t kColorChannels = 4;
inline constexpr float kMaxChannel = 255;
/// How far a vector that the game sends normalised may stray from length 1.
inline constexpr float kUnitTolerance = 0.05f;
/// The most points, either way, that a damage number shows.
inline constexpr int kMaxShownAmount = 1'000'000;

bool IsFinite(float value);
bool IsFinite(Vec3 value);
bool IsFinite(Quat value);
/// Finite, and inside the world's extent.
bool InWorld(Vec3 position);
/// Finite and within `reach` metres of `component`'s object.
bool Near(const Component& component, Vec3 position, float reach = kCopyReach);
/// A finite vector that is no longer than a line across the world; it may be zero.
bool IsOffset(Vec3 offset);
bool IsUnit(Vec3 direction);
/// A rotation of unit length, as every pose has.
bool IsRotation(Quat rotation);
/// Four finite channels within the colour scales of the game.
bool IsColor(const std::vector<float>& channels);
/// A number that shows points over the world: where, how many, in what colour.
bool IsDamageNumber(Vec3 position, int amount, const std::vector<float>& color);
bool IsIndex(int index, std::size_t count);
bool InRange(float value, float low, float high);
bool InRange(int value, int low, int high);

/// For a receiver: true when the running call is this peer's own or `honest` holds; otherwise the call is refused,
/// with `why` in the log, and the receiver returns without acting.
///
///     if (!NetChecks::Accept(NetChecks::InWorld(position), "a position outside the world")) return;
bool Accept(bool honest, std::string_view why);

}  // namespace NetChecks
}  // namespace Tavrisk
