#pragma once

#include <optional>
#include <span>

#include "engine/net/wire.h"
#include "engine/scene/value.h"

/// The wire form of a call's arguments and of a stream's values, which the host passes on without reading.
namespace Tavrisk::Net {

/// Nothing when a value cannot travel (a handle, say) or the whole is too long.
std::optional<Bytes> EncodeValues(std::span<const Value> values);
/// Nothing when the bytes are garbled, nest too deeply, or hold a number that is not finite.
std::optional<Value::List> DecodeValues(ByteSpan bytes);

/// A received pose with a unit rotation. Nothing when its numbers, though finite, would overflow once multiplied.
std::optional<Pose> PlausiblePose(Vec3 position, Quat rotation);

}  // namespace Tavrisk::Net
