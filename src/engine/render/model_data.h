#pragma once

#include "engine/render/palette.h"

// What content/models/ holds; docs/content.md explains each field.
namespace Tavrisk {

enum class ShapeKind {
    Group,
    Box,
    Sphere,
    Dome,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Wedge,
    Rock,
    Gem,
    Disc,
    Quad,
    Star,
    Prism,
    Lathe,
    Tube
};
enum class Pattern { None, Checker, Tiles, Planks, Bricks };

/// Width, height and depth. One number gives all three, and two give a round ground plan and a height.
struct Extent {
    Vec3 value = kOne;

    void ReadFrom(const Value& from, Reader& reader);
    Value ToValue() const { return value; }
};

/// How a shape is copied.
struct Repetition {
    int count = 1;
    Vec3 step = kZero;
    Vec3 turn = kZero;
    float grow = 1;
    Vec3 scatter = kZero;
    float spin = 0;
    float vary = 0;
    float shade = 0;
    int seed = 0;

    static void Describe(Type<Repetition>& type);
};

struct ModelData;

/// One solid of a model, or a group of them.
struct Shape {
    ShapeKind shape = ShapeKind::Group;
    Extent size;
    Vec3 at = kZero;
    Quat rot = kIdentity;
    Extent scale;
    Pigment color;
    Pigment top;
    Pigment bottom;
    /// Negative takes the kind's default.
    float round = -1;
    float taper = 1;
    float bend = 0;
    float arc = 360;
    int sides = 0;
    int seed = 0;
    bool flat = false;
    Pattern pattern = Pattern::None;
    float cell = 2;
    float glow = 0;
    float sway = 0;
    int slot = 0;
    bool outline = true;
    bool mirror = false;
    std::optional<Vec4> uv;
    Repetition repeat;
    std::vector<std::vector<float>> points;
    std::vector<Shape> shapes;
    Asset<ModelData> model;
    PaintNames colors;

    static void Describe(Type<Shape>& type);
    void OnRead(Reader& reader) const;
};

/// A joint of a model, which becomes a child object.
struct Bone {
    std::string name;
    std::string parent;
    Vec3 at = kZero;
    Quat rot = kIdentity;
    Extent scale;
    bool mirror = false;
    /// Index of the parent among the model's bones; -1 is the model's own object.
    int parentIndex = -1;

    static void Describe(Type<Bone>& type);
};

/// Named bones that carry shapes.
struct ModelData {
    /// A bone that carries shapes.
    struct Joint {
        int bone = 0;
        std::vector<Shape> shapes;
    };

    std::vector<Shape> shapes;
    /// After reading, mirrored twins are listed too.
    std::vector<Bone> bones;
    std::map<std::string, std::vector<Shape>> parts;
    PaintNames colors;
    float outline = 0;
    std::vector<Joint> joints;

    /// -1 when there is none.
    int BoneIndex(std::string_view name) const;

    static void Describe(Type<ModelData>& type);
    void OnRead(Reader& reader);
};

}  // namespace Tavrisk
