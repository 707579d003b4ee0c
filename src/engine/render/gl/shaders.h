#pragma once

#include <map>

#include "engine/render/gl/gl_objects.h"

namespace Tavrisk {

enum class ShaderKind { Surface, Outline, Depth, Sea, Sky, Sprites };

/// The optional parts of a shader: a draw pays only for those it needs.
struct ShaderFeatures {
    bool skinned = false;
    bool shadowed = false;
    bool textured = false;
    bool lamps = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

constexpr int kMostLamps = 4;
constexpr int kImageUnit = 0;
constexpr int kShadowUnit = 1;

/// Compiles each variant when it is first needed.
class ShaderLibrary {
public:
    GlProgram& Get(ShaderKind kind, ShaderFeatures features);

private:
    std::map<std::pair<ShaderKind, ShaderFeatures>, GlProgram> programs;
};

}  // namespace Tavrisk
