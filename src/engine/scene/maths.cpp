/*
 * Implements interpolation, stepping, wrapping and rotation helpers on top of glm. Degenerate
 * input gets a defined result: Normalized turns a vector no longer than kTiny into exact zero, and
 * the angle and rotation functions test for that zero instead of dividing by it.
 */
#include "engine/scene/maths.h"

#include <cmath>

namespace Tavrisk {
namespace {
constexpr float kTiny = 1e-5f;
}

bool Color::operator==(const Color& other) const { return glm::length(ToVec4() - other.ToVec4()) < kTiny; }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.156.
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative maxStep, which gets past the first test and would
    // divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A step of 30 on an angle of 90 gives a factor of 1/3. For equal rotations Progress gives 1,
    // so the result is `to`.
    return Slerp(from, to, Progress(maxDegrees, Angle(from, to)));
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    // Floor, not truncation, brings negatives into range: -30 with length 360 gives -30 + 360 =
    // 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can make a tiny negative value land on `length` itself, which is outside the range
    // and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 2, a value of 3 gives 2 - |3 - 2| = 1, and 4 wraps to 0 and gives 0.
float Bounce(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float AngleDifference(float from, float to) {
    const float turn = Wrap(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, so the result is -20. Half a turn comes out as +180.
    return turn > 180 ? turn - 360 : turn;
}

bool Near(Vec3 a, Vec3 b) { return SquaredDistance(a, b) < kTiny * kTiny; }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : kZero;
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

float Angle(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    // Unlike acos of the dot product, atan2 stays accurate near 0 and 180 degrees.
    return a == kZero || b == kZero ? 0 : glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is at most 180.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AroundAxis(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == kZero ? kIdentity : glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = Length(Flat(forward));
    // Starts with the answer for looking straight up or down, where yaw and roll turn about the
    // same line: yaw takes the whole turn and roll stays 0.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(-right.z, right.x), 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

Quat LookAlong(Vec3 direction, Quat fallback, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == kZero) return fallback;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Forward runs along `up`, so no right vector exists.
    if (right == kZero) return RotationBetween(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // Opposite directions have no unique axis, so one perpendicular to `from` is chosen, avoiding
    // kRight when `from` is close to it.
    if (Normalized(axis) == kZero) axis = glm::cross(from, std::abs(Normalized(from).x) < 0.9f ? kRight : kUp);
    return AroundAxis(axis, Angle(from, to));
}

}  // namespace Tavrisk
