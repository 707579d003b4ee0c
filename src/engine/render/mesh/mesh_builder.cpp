/*
 * Expands a tree of shapes into coloured triangles, or just into its bounds. `Walk` passes
 * inherited settings down, `WalkCopies` places the repeats and mirror images, and `WalkCopy` hands
 * each solid to a visitor before it goes on to the children and the nested model. When building,
 * the visitor colours each surface and appends it to the mesh under the copy's matrix.
 * `CheckShapes` follows the same tree on its own and throws where `Walk` would quietly stop.
 */
#include "engine/render/mesh/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/noise.h"
#include "engine/render/mesh/primitives.h"

namespace Tavrisk {
namespace {

constexpr int kMostNesting = 16;
/// Shapes smaller than this, in metres, cast no shadow worth its triangles.
constexpr float kSmallestShadow = 0.22F;
/// Faces whose normal rises more than this take the `top` colour.
constexpr float kTopSlope = 0.55F;
constexpr float kLidThickness = 0.32F;
constexpr float kLidOverhang = 0.07F;

/// What a shape takes over from the groups around it.
struct Surroundings {
    Mat4 matrix{1};
    // Null while only bounds are wanted. Otherwise it points at the caller's box or at one held by
    // a running `Walk` or `WalkCopy`, so a visitor mustn't keep it.
    const PaintBox* paints = nullptr;
    Color color = kWhite;
    float shade = 1;
    float glow = 0;
    float sway = 0;
    int slot = 0;
    bool outline = true;
    int depth = 0;
};
using Visit = std::function<void(const Shape&, const Surroundings&)>;

void Walk(const std::vector<Shape>& shapes, const Surroundings& outer, const Visit& visit);

void WalkCopy(const Shape& shape, Surroundings inner, const Visit& visit) {
    if (shape.shape != ShapeKind::Group) visit(shape, inner);
    Walk(shape.shapes, inner, visit);
    if (!shape.model) return;
    std::optional<PaintBox> paints;
    // `paints` holds the merged box in this frame, so it outlives the walk below that points at
    // it.
    if (inner.paints) inner.paints = &paints.emplace(inner.paints->With(shape.model->colors));
    Walk(shape.model->shapes, inner, visit);
}

void WalkCopies(const Shape& shape, const Surroundings& outer, const Visit& visit) {
    const Repetition& repeat = shape.repeat;
    // Seeding from the description makes each build look the same, though a new count re-rolls
    // every copy. The order of throws matters too: one more in the loop would change all the later
    // ones.
    Dice dice(HashPair(repeat.seed, repeat.count));
    for (int i = 0; i < repeat.count; ++i) {
        const auto steps = static_cast<float>(i);
        const Vec3 scatter = Vec3{dice.Signed(), dice.Signed(), dice.Signed()} * repeat.scatter / 2.0F;
        const Quat spin = AroundAxis(kUp, dice.Signed() * repeat.spin);
        const float size = std::pow(repeat.grow, steps) * (1 + dice.Signed() * repeat.vary);
        // Step and turn come before `at`, so copies turn about a point outside themselves: six
        // that each turn a sixth further form a ring.
        Mat4 matrix = glm::translate(Mat4(1), repeat.step * steps) * glm::mat4_cast(FromEuler(repeat.turn * steps));
        matrix = glm::translate(matrix, shape.at + scatter) * glm::mat4_cast(spin * shape.rot);
        matrix = glm::scale(matrix, shape.scale.value * size);

        Surroundings copy = outer;
        copy.shade *= 1 + dice.Signed() * repeat.shade;
        copy.matrix = outer.matrix * matrix;
        WalkCopy(shape, copy, visit);
        if (!shape.mirror) continue;
        // Reuses the same throws and flips x in the group's space. The flip changes the
        // determinant's sign, which `Mesh::Append` uses to keep the winding right.
        copy.matrix = glm::scale(outer.matrix, {-1, 1, 1}) * matrix;
        WalkCopy(shape, copy, visit);
    }
}

/// Visits every copy of every solid.
void Walk(const std::vector<Shape>& shapes, const Surroundings& outer, const Visit& visit) {
    // Cuts off a model that contains itself without raising an error.
    if (outer.depth > kMostNesting) return;
    for (const Shape& shape : shapes) {
        Surroundings inner = outer;
        std::optional<PaintBox> paints;
        if (outer.paints && !shape.colors.empty()) inner.paints = &paints.emplace(outer.paints->With(shape.colors));
        if (inner.paints && shape.color.IsSet()) inner.color = inner.paints->Resolve(shape.color);
        // Children can raise glow, sway and slot but not lower them, and an outline switched off
        // by a group stays off.
        inner.glow = std::max(outer.glow, shape.glow);
        inner.sway = std::max(outer.sway, shape.sway);
        inner.slot = std::max(outer.slot, shape.slot);
        inner.outline = outer.outline && shape.outline;
        ++inner.depth;
        WalkCopies(shape, inner, visit);
    }
}

Bounds OwnBounds(const Shape& shape) {
    Bounds bounds;
    const Vec3 half = shape.size.value / 2.0F;
    for (const std::vector<float>& p : shape.points) {
        if (shape.shape == ShapeKind::Prism) bounds.Include(Bounds::Around({p[0], p[1], 0}, {0, 0, half.z}));
        if (shape.shape == ShapeKind::Lathe) bounds.Include(Bounds::Around({0, p[1], 0}, {p[0], 0, p[0]}));
        if (shape.shape == ShapeKind::Tube) bounds.Include(Bounds::Around({p[0], p[1], p[2]}, Vec3(p[3])));
    }
    const bool level = shape.shape == ShapeKind::Disc || shape.shape == ShapeKind::Quad;
    // Kinds not measured by points, or with an empty list, fall back to `size`; discs and quads
    // have no height.
    if (bounds.IsEmpty()) bounds = Bounds::Around(kZero, glm::abs(half) * Vec3(1, level ? 0 : 1, 1));
    // Errs on the large side: taper widens the full height and bend adds to both directions. Half
    // sizes 0.5, 1, 0.5 with taper 2 and bend 0.5 become 1, 1, 1.5.
    const float widest = std::max(1.0F, shape.taper);
    return Bounds::Around(bounds.Center(),
                          bounds.Size() / 2.0F * Vec3(widest, 1, widest) + Vec3(0, 0, std::abs(shape.bend)));
}

uint8_t PackShare(float share) { return static_cast<uint8_t>(std::lround(Clamp01(share) * 255)); }

/// Colours one surface and adds it to a mesh.
class ShapePainter {
public:
    ShapePainter(const Shape& shape, const Surroundings& around, int joint)
        : shape(shape), around(around), joint(joint), own(OwnBounds(shape)) {
        if (shape.top.IsSet()) top = around.paints->Resolve(shape.top);
        if (shape.bottom.IsSet()) bottom = around.paints->Resolve(shape.bottom);
    }

    void Add(Mesh& mesh, MeshDetail detail) const {
        Surface surface = BuildSurface(shape, detail);
        const std::vector<Vec3> outwards = surface.WeldedNormals();
        Mesh piece;
        piece.vertices.reserve(surface.points.size());
        for (size_t i = 0; i < surface.points.size(); ++i)
            piece.vertices.push_back(Vertex(surface.points[i], outwards[i]));
        const MeshSection opaque = around.outline ? MeshSection::Outlined : MeshSection::Plain;
        // A piece goes into one section as a whole, so a see-through `bottom` makes all of it
        // translucent.
        const bool translucent = around.color.a < 1 || (bottom && bottom->a < 1);
        piece.Section(translucent ? MeshSection::Translucent : opaque) = std::move(surface.indices);
        mesh.Append(piece, around.matrix);
    }

private:
    MeshVertex Vertex(const SurfacePoint& point, Vec3 outward) const {
        // From 0 at the bottom to 1 at the top, and 1 throughout for a shape without height, which
        // avoids dividing by zero. It also makes sway grow from a still foot: 0.25 m is stored as
        // 128 at the top.
        const float height = own.Size().y > 0 ? (point.position.y - own.min.y) / own.Size().y : 1;
        Color color = bottom ? Lerp(*bottom, around.color, height) : around.color;
        // Judged in the shape's own space, so the colour turns with a rotated shape.
        if (top && point.normal.y > kTopSlope) color = *top;
        const Color shaded = color * (point.shade * around.shade);
        const Vec4 region = shape.uv.value_or(Vec4(0));
        const Vec2 uv = glm::clamp(glm::mix(Vec2(region), Vec2(region.z, region.w), point.uv), 0.0F, 1.0F);
        return {.position = point.position,
                .normal = {glm::i8vec3(PackDirection(point.normal)), shape.uv ? 127 : 0},
                .outward = PackDirection(outward),
                .color = {PackShare(shaded.r), PackShare(shaded.g), PackShare(shaded.b), PackShare(color.a)},
                .uv = uv * 65535.0F,
                .joint = static_cast<uint8_t>(joint),
                .slot = static_cast<uint8_t>(around.slot),
                .glow = PackShare(around.glow),
                .sway = PackShare(around.sway * height / kMostSway)};
    }

    // References, so both have to outlive the painter.
    const Shape& shape;
    const Surroundings& around;
    int joint;
    Bounds own;
    std::optional<Color> top;
    std::optional<Color> bottom;
};

/// A block's `top` is a slab of its own that overhangs a little, like turf.
void AddWithLid(Mesh& mesh, const Shape& shape, const Surroundings& around, int joint, MeshDetail detail) {
    const Vec3 size = shape.size.value;
    const float thickness = std::min(kLidThickness, size.y / 3);
    Shape lid = shape;
    lid.top = lid.bottom = {};
    lid.size.value = {size.x * shape.taper, thickness, size.z * shape.taper};
    lid.taper = 1;
    lid.round = shape.round < 0 ? thickness / 4 : shape.round;
    if (shape.pattern == Pattern::Bricks) lid.pattern = Pattern::Tiles;
    Surroundings lidPlace = around;
    lidPlace.color = around.paints->Resolve(shape.top);
    lidPlace.matrix = glm::translate(around.matrix, {0, (size.y - thickness) / 2, shape.bend});
    ShapePainter(lid, lidPlace, joint).Add(mesh, detail);

    Shape body = shape;
    body.top = {};
    const float inset = std::min(kLidOverhang, std::min(size.x, size.z) / 10);
    // The body ends in the middle of the lid while its foot stays put: at a height of 3 with a lid
    // of 0.32 it runs from -1.5 to 1.34, and the lid from 1.18 to 1.5. Narrowing the body makes
    // the overhang, so the block keeps its width.
    body.size.value -= Vec3(2 * inset, thickness / 2, 2 * inset);
    if (shape.pattern == Pattern::Checker || shape.shape == ShapeKind::Cylinder) body.pattern = Pattern::None;
    Surroundings bodyPlace = around;
    bodyPlace.matrix = glm::translate(around.matrix, {0, -thickness / 4, 0});
    ShapePainter(body, bodyPlace, joint).Add(mesh, detail);
}

bool CastsNoShadow(const Shape& shape, const Surroundings& around) {
    // Measured after the matrix, so a small shape in an enlarged group can still cast one.
    const Vec3 size = OwnBounds(shape).Transformed(around.matrix).Size();
    const bool level = shape.shape == ShapeKind::Disc || shape.shape == ShapeKind::Quad;
    return level || around.color.a < 1 || std::max({size.x, size.y, size.z}) < kSmallestShadow;
}

void CheckNested(const std::vector<Shape>& shapes, const PaintBox& outer, int depth) {
    // The test comes before the loop and counts empty lists too: shapes at depths 0 to 15 pass,
    // and one at 16 throws.
    if (depth > kMostNesting) throw ShapeError("a model contains itself");
    for (const Shape& shape : shapes) {
        const PaintBox paints = outer.With(shape.colors);
        for (const Pigment* paint : {&shape.color, &shape.top, &shape.bottom}) {
            if (!paints.Find(*paint)) throw ShapeError("unknown colour \"" + paint->name + "\"");
        }
        CheckNested(shape.shapes, paints, depth + 1);
        if (shape.model) CheckNested(shape.model->shapes, paints.With(shape.model->colors), depth + 1);
    }
}

}  // namespace

void AddShapes(Mesh& mesh, const std::vector<Shape>& shapes, int joint, const PaintBox& paints, MeshDetail detail) {
    Walk(shapes, {.paints = &paints}, [&](const Shape& shape, const Surroundings& around) {
        if (detail == MeshDetail::Coarse && CastsNoShadow(shape, around)) return;
        const bool block = shape.shape == ShapeKind::Box || shape.shape == ShapeKind::Cylinder;
        if (block && shape.top.IsSet()) {
            AddWithLid(mesh, shape, around, joint, detail);
        } else {
            ShapePainter(shape, around, joint).Add(mesh, detail);
        }
    });
}

Bounds EstimateBounds(const std::vector<Shape>& shapes) {
    Bounds bounds;
    // Uses the same throws as the build, so scattered copies are measured where they will stand.
    Walk(shapes, {}, [&](const Shape& shape, const Surroundings& around) {
        bounds.Include(OwnBounds(shape).Transformed(around.matrix));
    });
    return bounds;
}

void CheckShapes(const std::vector<Shape>& shapes, const PaintBox& paints) { CheckNested(shapes, paints, 0); }

}  // namespace Tavrisk
