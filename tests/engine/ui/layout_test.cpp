/*
 * Checks where interface elements land on screen, which points they cover and what is drawn for
 * them. The layout tests build a canvas from JSON with Show, fetch components by object name with
 * Part, then change a screen, transform, layout or anchor and read the result straight away, with
 * no further step. The fill test needs no engine and probes the cut at single points.
 */
#include "engine/render/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/screen_test.h"

namespace Tavrisk {
namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, ACornerElementKeepsItsCornerOnEveryScreen) {
    Show(R"("Corner": {"extends": "ui_box", "with": {"anchor": "top-right", "at": [-20, -20], "size": [100, 50]}})");
    // The expected scale is the smaller of width / 1280 and height / 720: 640x480 gives min(0.5,
    // 0.67) = 0.5, so the margin shrinks to 10 and the box to 50x25.
    const std::pair<Vec2, float> screens[] = {{{1280, 720}, 1}, {{640, 480}, 0.5f}, {{3360, 1440}, 2}};
    for (const auto& [size, scale] : screens) {
        engine->device.screenSize = size;
        ExpectNear(Part<Rect>("Corner").ScreenArea().max, size - 20 * scale);
        ExpectNear(Part<Rect>("Corner").ScreenArea().Size(), Vec2(100, 50) * scale);
    }
}

TEST_F(LayoutTest, TheObjectTransformMovesTurnsAndScalesAnElement) {
    Show(R"("Arm": {"extends": "ui_element", "rotation": [0, 0, 90], "scale": 2,
                    "children": {"Hand": {"extends": "ui_element", "with": {"at": [50, 0], "size": [20, 10]}}}})");
    // Arm turns Hand's offset (50, 0) to (0, 50) and doubles it, so Hand sits 100 above the centre
    // (640, 360). Its 20x10 box becomes 20 wide and 40 high, which takes in y 478 but not x 658.
    Rect& hand = Part<Rect>("Hand");
    ExpectNear(hand.ScreenPosition(), {640, 460});
    EXPECT_TRUE(hand.Contains({640, 478}));
    EXPECT_FALSE(hand.Contains({658, 460}));

    hand.SetScreenPosition({100, 200});
    ExpectNear(hand.ScreenPosition(), {100, 200});
    ExpectNear(hand.ToLocal({100, 220}), {10, 0});

    // A zero scale has no inverse to bring a screen point into local space, so even the element's
    // own position must count as outside.
    screen->Find("Arm")->SetLocalScale(kZero);
    EXPECT_FALSE(hand.Contains(hand.ScreenPosition()));
}

TEST_F(LayoutTest, LayoutsLineUpActiveChildren) {
    Show(R"("List": {"extends": "ui_row", "with": {"spacing": 20}, "children": {"A": {"extends": "ui_element"},
        "Hidden": {"extends": "ui_element", "active": false}, "B": {"extends": "ui_element"}, "C": {"extends": "ui_element"}}})");
    Part<Layout>("List").columns = 2;
    // Neighbours stand 120 apart, spacing included. Three active children put C at 640 + 120 in a
    // row; counting Hidden would push it to 820. Two grid columns wrap C to the lower left.
    const std::pair<LayoutKind, Vec2> lastPlaces[] = {
        {LayoutKind::Row, {760, 360}}, {LayoutKind::Column, {640, 240}}, {LayoutKind::Grid, {580, 300}}};
    for (const auto& [kind, place] : lastPlaces) {
        Part<Layout>("List").kind = kind;
        ExpectNear(Part<Rect>("C").ScreenPosition(), place);
    }
}

TEST_F(LayoutTest, MarkersAndWorldCanvasesFollowTheCamera) {
    const Ref<Camera> camera =
        Spawn(R"({"Camera": {}, "position": [0, 10, -10], "rotation": [45, 0, 0]})")->Get<Camera>();
    const Vec3 spot{2, 1, 1};
    const Ref<Object> sign = Spawn(R"({"extends": "ui_world_canvas", "Button": {}})", spot);
    Show(R"("Marker": {"extends": "ui_element"})");

    Part<Rect>("Marker").AnchorToWorld(spot);
    ExpectNear(Part<Rect>("Marker").ScreenPosition(), camera->WorldToScreen(spot));
    EXPECT_EQ(InterfaceAt(camera->WorldToScreen(spot + kRight * 0.9f)), sign);
    EXPECT_FALSE(InterfaceAt(camera->WorldToScreen(spot + kRight * 1.1f)));

    // The sign is about 14 in front of the camera, so a canvas at 30 lies behind it and one at 2
    // covers it.
    const Ref<Object> curtain = Spawn(R"({"Canvas": {"space": "Camera", "distance": 30}, "Button": {}})");
    EXPECT_EQ(InterfaceAt(camera->WorldToScreen(spot)), sign);
    curtain->Get<Canvas>()->distance = 2;
    EXPECT_EQ(InterfaceAt(camera->WorldToScreen(spot)), curtain);

    Part<Rect>("Marker").AnchorToWorld({0, 20, -20});
    EXPECT_FALSE(TouchDriver::PointOf(*screen->Find("Marker")));
}

TEST_F(LayoutTest, TheDrawListFollowsSiblingOrderGroupAlphaAndClipping) {
    Show(R"("Group": {"extends": "ui_element", "UiGroup": {"alpha": 0.5}, "Rect": {"clips": true}, "children": {
        "Red": {"Image": {"color": "#ff0000"}}, "Unseen": {"Image": {"color": "#ffffff00"}},
        "Blue": {"Image": {"color": "#0000ff"}}}})");
    screen->Find("Blue")->SetSiblingIndex(0);
    GlyphAtlas atlas;
    const UiDrawList list = DrawCanvases(true, atlas);

    ASSERT_EQ(list.batches.size(), 1U);
    ASSERT_EQ(list.vertices.size(), 12U);
    // Blue now comes first. Colours are multiplied by the group's alpha, and Unseen adds no
    // vertices, which leaves two quads of six.
    EXPECT_EQ(list.vertices.front().color, Vec4(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(list.vertices.back().color, Vec4(0.5f, 0, 0, 0.5f));
    ExpectNear(list.batches[0].window.min, {590, 310});
    EXPECT_TRUE(DrawCanvases(false, atlas).vertices.empty());
}

TEST(FillTest, ARadialFillSweepsFromTheTop) {
    const auto shows = [](float amount, bool reversed, Vec2 point) {
        // x and y hold one value per edge of the sweep. A positive z means that passing either
        // edge is enough; otherwise a point must pass both.
        const Vec3 cut = Cut{{{-1, -1}, {1, 1}}, FillKind::Radial, amount, reversed}.At(point);
        return (cut.z > 0 ? std::max(cut.x, cut.y) : std::min(cut.x, cut.y)) > 0;
    };
    const Vec2 clockwise[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int filled = 1; filled <= 4; ++filled) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const float amount = static_cast<float>(filled) / 4;
            EXPECT_EQ(shows(amount, false, clockwise[quarter]), quarter < filled);
            EXPECT_EQ(shows(amount, true, clockwise[3 - quarter]), quarter < filled);
        }
    }
}

}  // namespace
}  // namespace Tavrisk
