#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start at zero, rotations at identity.
namespace Tavrisk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Red, green, blue and alpha, nominally 0 to 1. Content writes "#rrggbb", "#rrggbbaa", a list, or a named colour.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    /// Approximate.
    bool operator==(const Color& other) const;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A position and a rotation.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
};

constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Interpolation factors clamp to 0..1, and a factor of 1 gives exactly `to`.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
float SmoothStep(float from, float to, float t);
/// How far `elapsed` is through `length`, 0 to 1. A length of 0 is finished.
constexpr float Progress(float elapsed, float length) { return length > 0 ? Clamp01(elapsed / length) : 1; }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Wraps `value` into [0, length).
float Wrap(float value, float length);
/// Runs from 0 up to `length` and back as `value` grows.
float Bounce(float value, float length);
/// The shortest signed turn from one angle to another, -180 to 180.
float AngleDifference(float from, float to);

/// Approximate equality; glm's == is exact.
bool Near(Vec3 a, Vec3 b);
inline float Length(Vec3 v) { return glm::length(v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float SquaredDistance(Vec3 a, Vec3 b) { return SquaredLength(a - b); }
/// `v` on the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// 0 to 180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation whose forward is `direction`, or `fallback` for a zero direction.
Quat LookAlong(Vec3 direction, Quat fallback = kIdentity, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);

}  // namespace Tavrisk
