/*
 * Renders small scenes offscreen and checks the colours of single pixels or the cost of a frame.
 * The fixture sets up a camera looking straight down on a white floor, and Block adds a red cube
 * on it. ColorAt draws a new frame for every question, so a change made between two checks shows
 * in the second. Colours are compared loosely, since light and shading shift them.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// A white floor seen from straight above, with the sun low in the west.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        engine->device.screenSize = {320, 180};
        Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {}, "GrayscaleEffect": {"enabled": false},
                  "Environment": {"sunDirection": [1, -1, 0], "sea": false}})");
        Spawn(R"({"Model": {"static": true, "shapes": [{"shape": "box", "size": [30, 1, 30], "at": [0, -0.5, 0]}]}})");
    }

    // Without arguments the block is static like the floor. Passing fields replaces that default,
    // so such a block is not static unless they say so.
    Ref<Model> Block(const std::string& fields = R"("static": true)") {
        const std::string shape = R"({"shape": "box", "size": 2, "at": [0, 1, 0], "color": "#ff0000"})";
        return Spawn(R"({"Model": {"shapes": [)" + shape + "], " + fields + "}}")->Get<Model>();
    }

    Vec3 ColorAt(Vec3 point) {
        const PixelImage image = display.Capture();
        // Dropping the depth leaves the column and the row, with row 0 at the bottom. The point
        // must lie on the screen: one off to the side would read a pixel of a neighbouring row.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreen(point));
        const std::uint8_t* bytes = &image.bytes.at(4 * static_cast<size_t>(pixel.x + pixel.y * image.width));
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0F;
    }

    // The distance is taken over all three channels, each from 0 to 1, so red and white are far
    // apart at about 1.41.
    bool Shows(Vec3 point, Vec3 color) { return Distance(ColorAt(point), color) < 0.3F; }

    static constexpr Vec3 kRed{1, 0, 0};
    static constexpr Vec3 kTop{0, 2, 0};
    OffscreenDisplay display;
};

TEST_F(PictureTest, MergedSceneryStillFollowsEachOfItsObjects) {
    const Ref<Model> block = Block();
    EXPECT_TRUE(Shows(kTop, kRed));
    block->Self().SetPosition({4, 0, 2});
    // The point now hangs in the air above the centre, so the white floor below it is what the
    // pixel shows.
    EXPECT_TRUE(Shows(kTop, kOne));
    EXPECT_TRUE(Shows({4, 2, 2}, kRed));
    block->SetAlpha(0.4F);
    EXPECT_TRUE(Shows({4, 2, 2}, {0.9, 0.5, 0.5}));
    block->SetAlpha(1);
    block->Self().SetActive(false);
    EXPECT_TRUE(Shows({4, 2, 2}, kOne));
}

TEST_F(PictureTest, ShadowsFallAwayFromTheSunExceptAtTheLowestQuality) {
    Block();
    // The light falls at 45 degrees, so the two metre cube, which ends at x 1, shades the floor up
    // to x 3. The point at 2 is in the shadow and the one at -2 is in the sun.
    EXPECT_LT(ColorAt({2, 0, 0}).r, ColorAt({-2, 0, 0}).r - 0.2F);
    const int triangles = display.Draw().triangles;
    Graphics::SetQualityLevel(0);
    EXPECT_NEAR(ColorAt({2, 0, 0}).r, ColorAt({-2, 0, 0}).r, 0.02);
    // Without shadows there are fewer triangles to draw, which is why the count was taken before
    // the quality changed.
    EXPECT_LT(display.Draw().triangles, triangles);
}

TEST_F(PictureTest, BlinksAndOutlinesChangeOneObjectOnly) {
    const Ref<Model> hit = Block(R"("outline": 0.1)");
    Block(R"("outline": 0.1)")->Self().SetPosition({0, 0, 3.5});
    hit->material.SetColor("_Color", {255, 255, 255, 0.5});
    EXPECT_TRUE(Shows(kTop, {1, 0.85, 0.85}));
    EXPECT_TRUE(Shows({0, 2, 3.5}, kRed));
    hit->material.SetColor("_OutlineColor", {0, 1, 0});
    // Four times as many pixels each way give the outline, just 0.1 wide, enough of them to be
    // sampled at x -1.1, beside the cube's edge at -1.
    engine->device.screenSize = {1280, 720};
    EXPECT_TRUE(Shows({-1.1, 2, 0}, {0, 1, 0}));
}

TEST_F(PictureTest, AModelThatShowsThroughWallsIsSeenAsASilhouetteOnlyWhereItIsHidden) {
    const Ref<Model> hidden = Block(R"("showThroughWalls": true)");
    const Ref<Model> roof =
        Spawn(R"({"Model": {"shapes": [{"shape": "box", "size": [3, 0.5, 3], "at": [0, 4, 0], "color": "#00ff00"}]}})")
            ->Get<Model>();
    // The roof covers the whole cube, so this colour can only come from the cube showing through
    // it.
    const Vec3 silhouette{0.55, 0.85, 1};
    EXPECT_TRUE(Shows(kTop, silhouette));
    hidden->showThroughWalls = false;
    EXPECT_TRUE(Shows(kTop, {0, 1, 0}));
    hidden->showThroughWalls = true;
    roof->Self().SetActive(false);
    EXPECT_TRUE(Shows(kTop, kRed));
}

TEST_F(PictureTest, ATextureWrittenAgainShowsItsNewPixels) {
    const Ref<Model> sheet =
        Spawn(R"({"Model": {"shapes": [{"shape": "quad", "size": 3, "uv": [0, 0, 1, 1]}]}})", kTop)->Get<Model>();
    const auto texture = std::make_shared<Texture>(1, 1);
    sheet->material.texture = texture;
    // The second round matters most: the texture has been drawn by then, and its new pixels must
    // replace the old ones.
    for (const Color color : {Color{0, 0, 1}, Color{0, 1, 0}}) {
        texture->SetPixels({color});
        EXPECT_TRUE(Shows(kTop, color.ToVec4()));
    }
}

TEST_F(PictureTest, GrayscaleDrainsTheScene) {
    Block();
    Camera::Main()->Get<GrayscaleEffect>()->SetEnabled(true);
    Wait(0.5);
    // Red counts for about 0.3 in the usual brightness formula, so the cube's top turns to that
    // grey.
    EXPECT_TRUE(Shows(kTop, Vec3(0.3)));
}

TEST_F(PictureTest, WhatIsOutOfViewCostsNothingAndSceneryFewDraws) {
    const DrawStatistics bare = display.Draw();
    Block(R"("outline": 0.1)")->Self().SetPosition({0, 0, 300});
    EXPECT_EQ(display.Draw().triangles, bare.triangles);
    // These blocks are static, so they must join the floor's draws: triangles may grow but the
    // number of draw calls may not.
    for (int i = 0; i < 20; ++i) Block();
    EXPECT_EQ(display.Draw().drawCalls, bare.drawCalls);
}

TEST_F(PictureTest, APreviewShowsASubjectThatTheCameraCannotSee) {
    Block()->Self().SetPosition({0, -500, 0});
    // The last model found has to be the block just spawned, not the floor, as the preview looks
    // for it by this name.
    FindAll<Model>().back()->Self().SetName("Subject");
    Spawn(
        R"({"Canvas": {}, "children": {"Frame": {"Rect": {"size": [300, 300]}, "Preview": {"subject": "/Subject"}}}})");
    Step();
    EXPECT_TRUE(Shows(kZero, kRed));
}

TEST_F(PictureTest, AModelServesAsAnIconInOtherColours) {
    Define("models", R"({"ball": {"colors": {"skin": "#0000ff"}, "shapes": [{"shape": "sphere", "color": "skin"}]}})");
    Define("sprites", R"({"red_ball": {"model": "ball", "colors": {"skin": "#ff0000"}}})");
    Spawn(R"({"Canvas": {}, "children": {"Icon": {"Rect": {"size": [300, 300]}, "Image": {"sprite": "red_ball"}}}})");
    Step();
    // The model's own skin is blue, so red proves that the sprite's colours take precedence.
    EXPECT_TRUE(Shows(kZero, kRed));
}

}  // namespace
}  // namespace Tavrisk
