/*
 * Checks the way from a JSON description to a mesh, and from there to a model with bones, colours
 * and textures. Build parses shapes and adds them to a bare mesh, so geometry can be measured
 * without spawning anything. The tests on bones and mistakes spawn whole objects instead, after
 * Define has supplied the assets they name. Volumes, areas and bounds are compared with values
 * worked out by hand.
 */
#include "engine/render/model.h"

#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/sieve.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class ModelTest : public EngineTest {
protected:
    std::vector<Shape> Shapes(const std::string& json) {
        // The outer brackets are added here, so callers pass one shape or several separated by
        // commas.
        Reader reader(content, "test");
        std::vector<Shape> shapes;
        Read(ParseJson("[" + json + "]"), shapes, reader);
        return shapes;
    }

    Mesh Build(const std::string& json, MeshDetail detail) {
        Mesh mesh;
        AddShapes(mesh, Shapes(json), 0, PaintBox(content, {}), detail);
        return mesh;
    }
};

/// Right only for a closed surface whose triangles all face outwards, since it is taken from a point far outside.
float Volume(const Mesh& mesh) {
    const std::vector<uint32_t>& indices = mesh.sections[0];
    const auto corner = [&](size_t i) { return mesh.vertices[indices[i]].position + Vec3(3, 5, 7); };
    float volume = 0;
    // Each triangle spans a signed tetrahedron with the far point. One that faces the wrong way is
    // subtracted instead of added, and a missing one leaves its share uncancelled, so either
    // shifts the sum.
    for (size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(ModelTest, TheSieveKeepsWhatIsInViewAndFacesTheViewer) {
    // Four boxes of twelve triangles at the origin, and four far to the right.
    const std::string boxes = R"({"shape": "box", "round": 0, "repeat": {"count": 4}, "at": )";
    const MeshSieve sieve(Build(boxes + "[0, 0, 0]}," + boxes + "[9, 0, 0]}", MeshDetail::Normal));
    // An identity matrix leaves a view from -1 to 1 along x, which shuts out the boxes at 9.
    const Frustum aroundOrigin(Mat4(1));
    const auto trianglesPerBox = [&](std::optional<Vec4> viewer) {
        // Dividing the index count by 12 stands for three indices a triangle and four boxes in
        // view.
        return sieve.Sift(aroundOrigin, viewer)[0].size() / 12;
    };
    EXPECT_EQ(trianglesPerBox(std::nullopt), 12);
    // With w 1 the viewer is a point. At x 0.4 it is still above the lid, so no side faces it and
    // the lid's two triangles remain.
    EXPECT_EQ(trianglesPerBox(Vec4(0.4F, 5, 0, 1)), 2) << "from above the lid";
    // With w 0 it is a direction, which leans towards +x and +z: the lid and two sides make six
    // triangles.
    EXPECT_EQ(trianglesPerBox(Vec4(0.4F, 5, 0.1F, 0)), 6) << "from far away in nearly that direction";
}

TEST_F(ModelTest, APillarCutAtTheWaterlineKeepsItsSidesAndTheirColourAboveIt) {
    Mesh mesh = Build(R"({"shape": "box", "round": 0, "size": [1, 8, 1], "color": "#ffffff", "bottom": "#000000"})",
                      MeshDetail::Normal);
    // The pillar reaches from y -4 to 4, so the upper two metres are left.
    CutBelow(mesh, 2);
    const std::vector<uint32_t>& indices = mesh.sections[0];
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return mesh.vertices[indices[i + which]].position; };
        const Vec3 outwards = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The pillar stands around the origin, so an outward normal points the same way as the
        // corner's position.
        EXPECT_GT(glm::dot(outwards, corner(0)), 0);
        area += glm::length(outwards) / 2;
    }
    // Four sides of 1 by 2 and the lid of 1 by 1 make 9. A face closing the cut would add another
    // 1.
    EXPECT_NEAR(area, 4 * 2 + 1, 1e-3);
    for (const uint32_t index : indices) {
        const MeshVertex& vertex = mesh.vertices[index];
        // New corners at the cut must take the blend at their height, not an end colour: at y 2
        // that is 255 * 6 / 8, about 191.
        EXPECT_NEAR(vertex.color.r, 255 * (vertex.position.y + 4) / 8, 1);
    }
}

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardsAndFitsItsEstimate) {
    // The numbers are the volumes of the ideal solids, or slightly less where facets cut inside
    // the curve. The torus has a ring radius of 1 and a tube radius of 0.5, hence 2 * pi^2 * 0.25
    // = 4.93. The mirrored box counts twice, and its twin would cancel it if mirroring turned the
    // faces inwards.
    const std::pair<const char*, float> solids[] = {
        {R"({"shape": "box", "size": [1, 2, 3], "pattern": "bricks", "cell": 0.5})", 6},
        {R"({"shape": "box", "size": 2, "round": 1})", 3.9},
        {R"({"shape": "box", "size": 1, "at": [2, 0, 0], "mirror": true})", 2},
        {R"({"shape": "sphere", "size": [2, 2, 1]})", 2.09},
        {R"({"shape": "dome", "size": [2, 1]})", 2.09},
        {R"({"shape": "capsule", "size": [1, 2]})", 1.31},
        {R"({"shape": "cylinder", "size": [2, 1], "pattern": "tiles", "cell": 0.3})", 3.14},
        {R"({"shape": "cone", "size": [2, 3], "bend": 0.5})", 3.14},
        {R"({"shape": "torus", "size": [3, 1]})", 4.93},
        {R"({"shape": "wedge", "size": [1, 2, 3]})", 3},
        {R"({"shape": "prism", "size": 1, "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})", 3},
        {R"({"shape": "lathe", "points": [[0, 0], [1, 0], [1, 1], [0, 1]]})", 3.14},
        {R"({"shape": "tube", "points": [[0, 0, 0, 0.5], [1, 0, 0, 0.5], [2, 0, 0, 0.5]]})", 2.0},
    };
    for (const auto& [json, volume] : solids) {
        SCOPED_TRACE(json);
        const Mesh mesh = Build(json, MeshDetail::Fine);
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.07);
        const Bounds estimate = EstimateBounds(Shapes(json));
        // The estimate may be larger than the mesh but must not cut into it, beyond a slack of
        // 0.01.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(estimate.min - 0.01F, mesh.bounds.min)));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(estimate.max + 0.01F, mesh.bounds.max)));
    }
}

TEST_F(ModelTest, BonesBecomeObjectsWithMirroredTwinsThatCarryTheirShapes) {
    Define("models", R"({"crab": {
        "bones": [{"name": "ArmL", "at": [-1, 0, 0], "mirror": true},
                  {"name": "ClawL", "parent": "ArmL", "at": [-1, 1, 0], "mirror": true}],
        "parts": {"Claw*": [{"shape": "box", "at": [-1, 0, 0]}]}}})");
    const Ref<Object> crab = Spawn(R"({"Model": {"model": "crab"}, "children": {"Pearl": {"attach": "ClawR"}}})");
    // ArmR mirrors to x 1 and ClawR adds (1, 1, 0) to it, which puts the attached pearl at (2, 1,
    // 0).
    EXPECT_TRUE(Near(crab->Find("ArmR/ClawR/Pearl")->Position(), {2, 1, 0}));
    // The box is mirrored along with its claw: 2 for the bone, 1 for the offset and 0.5 for half
    // the box.
    EXPECT_NEAR(crab->Get<Model>()->WorldBounds().max.x, 3.5, 1e-4);
    crab->Find("ArmR")->Move({5, 0, 0});
    EXPECT_NEAR(crab->Get<Model>()->WorldBounds().max.x, 8.5, 1e-4);
}

TEST_F(ModelTest, AColourNameIsTakenFromTheNearestTableThatHasIt) {
    Define("palettes", R"({"moon": {"leaf": "#0000ff", "soil": "#00ff00"}})");
    // The object's table is the nearest, so its red hat beats the model's black one. "soil" names
    // itself and must be looked up further out, in the palette, while "loop" and "pool" name each
    // other and so lead to no colour.
    const PaintNames object{
        {"fur", Pigment("leaf")}, {"hat", Color{1, 0, 0}}, {"soil", Pigment("soil")}, {"loop", Pigment("pool")}};
    const PaintNames model{{"hat", kBlack}, {"pool", Pigment("loop")}};
    const PaintBox paints = PaintBox(content, {&object}).AddPalette("moon").With(model);
    EXPECT_EQ(paints.Find(Pigment("hat")), (Color{1, 0, 0}));
    EXPECT_EQ(paints.Find(Pigment("fur")), (Color{0, 0, 1}));
    EXPECT_EQ(paints.Find(Pigment("soil")), (Color{0, 1, 0}));
    EXPECT_EQ(paints.Find(Pigment("white")), kWhite);
    EXPECT_FALSE(paints.Find(Pigment("loop")));
}

TEST_F(ModelTest, MistakesAreReportedByName) {
    Define("models", R"({"orphan": {"bones": [{"name": "Hand", "parent": "Arm"}]},
                         "boneless": {"parts": {"Tail": [{"shape": "box"}]}},
                         "snake": {"shapes": [{"model": "snake"}]}})");
    const std::pair<std::string, const char*> cases[] = {
        {R"("model": "orphan")", "must be listed before"},
        {R"("model": "boneless")", "no bone \"Tail\""},
        {R"("shapes": [{"model": "snake"}])", "contains itself"},
        {R"("shapes": [{"shape": "box", "color": "laef"}])", "unknown colour \"laef\""},
        {R"("shapes": [{"shape": "box", "color": "leaf*x"}])", "expected a number"},
        {R"("shapes": [{"shape": "tube", "points": [[0, 0], [1, 1]]}])", "lists of 4 numbers"},
    };
    for (const auto& [fields, error] : cases) {
        // The expectation has to be set before the Spawn that logs the error, and that Spawn then
        // yields no object.
        ExpectError(error);
        EXPECT_FALSE(Spawn(R"({"Model": {)" + fields + "}}")) << fields;
    }
}

TEST_F(ModelTest, TextureRowsCountFromTheBottomAndACopyIsWrittenAlone) {
    Define("textures", R"({"flag": {"size": [2, 4], "color": "#ff0000",
                                    "layers": [{"color": "#0000ff", "region": [0, 0.5, 1, 1]}]}})");
    const TextureRef flag(Asset<Texture>("flag"));
    // Index 1 is the second pixel of the first row. It is red, as the blue layer covers the upper
    // half, rows 2 and 3.
    EXPECT_EQ(flag->Pixels()[1], (Color{1, 0, 0}));
    EXPECT_EQ(flag->Pixel(1, 3), (Color{0, 0, 1}));
    Texture copy = *flag;
    copy.SetPixels({Color{0, 9, -1}});
    // Channels are clamped to 0 to 1, and pixels that the short list does not reach become clear.
    EXPECT_EQ(copy.Pixel(0, 0), (Color{0, 1, 0}));
    EXPECT_EQ(copy.Pixel(1, 0), kClear);
    EXPECT_EQ(flag->Pixel(0, 0), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Tavrisk
