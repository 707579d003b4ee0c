/*
 * Prepares the reference drawings that hand-drawn shapes are matched against: fifteen circles,
 * then fifteen crosses. Most are rasterised from computed strokes and three are fixed bitmaps. The
 * list is built once, on first request, and its order must stay stable because names are looked up
 * by index.
 */
#include "game/player_gear/input/gesture_manager.h"

namespace Tavrisk {
namespace {

using Path = std::vector<Vec2>;
using NamedImages = std::vector<std::pair<ShapeImage, std::string>>;

constexpr int kImagesPerShape = 15;
constexpr int kStrictCircles = 11;
constexpr float kLooseCirclePadding = 0.05f;
constexpr float kCrossPadding = 0.03f;

constexpr ShapeImage kBoxyCircle{{0x7FFF, 0x7FFF, 0x7003, 0x7003, 0x7003, 0x7003, 0x7003, 0x7007, 0x7007, 0x7007,
                                  0x7007, 0xFFFF, 0xFFFF, 0xFFFF, 0x000F, 0x000F}};
constexpr ShapeImage kRoundCircle{{0x3FFC, 0x7FFE, 0x781F, 0xF00F, 0xF007, 0xE003, 0xC003, 0xC003, 0xC003, 0xE003,
                                   0xF007, 0xF00F, 0x781F, 0x7F3E, 0x3FFE, 0x3FFC}};
constexpr ShapeImage kEvenCross{{0xF01F, 0xF81F, 0x7C3C, 0x3E7C, 0x1FF8, 0x0FF0, 0x07E0, 0x07E0, 0x0FF0, 0x1FF8, 0x3E7C,
                                 0x7C3E, 0xF81F, 0xF00F, 0xE007, 0xE003}};

/// A loop as a hand draws it: each variant begins somewhere else and drifts a little outwards.
ShapeImage Circle(int variant) {
    if (variant == 0) return kBoxyCircle;
    if (variant == kStrictCircles) return kRoundCircle;
    constexpr int kPoints = 24;
    const float drift = 0.1f * static_cast<float>(variant % 3);
    Path loop;
    for (int point = 0; point <= kPoints; ++point) {
        const float along = static_cast<float>(point) / kPoints;
        // The variant sets where the loop begins and how far it drifts. Variant 5 starts a third
        // of the way round and, with 5 % 3 = 2, ends at radius 1.2. The last point returns to the
        // starting angle, so a loop without drift closes.
        const float angle = 2 * kPi * (along + static_cast<float>(variant) / kImagesPerShape);
        loop.push_back(Vec2(std::cos(angle), std::sin(angle)) * (1 + drift * along));
    }
    return ShapeRecognizer::Rasterise({loop});
}

/// Two strokes, one of which falls short at either end by an amount that depends on the variant.
ShapeImage Cross(int variant) {
    constexpr int kEvenVariant = 4;
    if (variant == kEvenVariant) return kEvenCross;
    const float high = 1 - 0.12f * static_cast<float>(variant % 3);
    const float low = 0.08f * static_cast<float>(variant % 5);
    const float side = variant % 2 == 0 ? 1 : -1;
    // For variant 7, `high` is 0.88, `low` is 0.16 and `side` is -1: one stroke runs from (0, 0)
    // to (-1, 1), the other from (-0.16, 1) to (-0.88, 0.12).
    return ShapeRecognizer::Rasterise({{{0, 0}, {side, 1}}, {{side * low, 1}, {side * high, 1 - high}}});
}

NamedImages DrawImages() {
    NamedImages images;
    // Variants 0 to 10 get no padding, 11 to 14 get the loose one.
    for (int variant = 0; variant < kImagesPerShape; ++variant)
        images.emplace_back(Circle(variant), "Circle").first.padding =
            variant < kStrictCircles ? 0 : kLooseCirclePadding;
    for (int variant = 0; variant < kImagesPerShape; ++variant)
        images.emplace_back(Cross(variant), "X").first.padding = kCrossPadding;
    return images;
}

}  // namespace

const NamedImages& GestureManager::recognizableImages() {
    // Initialised on the first call only, so the returned reference stays valid for later callers.
    static const NamedImages images = DrawImages();
    return images;
}

}  // namespace Tavrisk
