/*
 * Decides from each frame's touches whether a tap, a long press, a pinch or a drawn shape is under
 * way. Each `Track` keeps its own record of the fingers it follows and tells the outcome through
 * `Succeed`, `Fail` or `Report`. Distances are fractions of the screen's height, so the thresholds
 * suit any resolution. The pinch also accepts the mouse wheel, and shapes are compared as small
 * bitmaps.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/input/gestures.h"
#include "engine/scene/engine.h"

namespace Tavrisk {
namespace {

// Fractions of the screen's height.
constexpr float kRestingSlop = 0.04f;
constexpr float kMultiTapReach = 0.15f;
constexpr float kPinchSlop = 0.02f;
constexpr float kShapePointSpacing = 0.01f;
constexpr float kSmallestShape = 0.12f;

constexpr float kPinchPerNotch = 0.1f;
constexpr float kPathGapSeconds = 1;
constexpr int kShapeSide = 16;

// 108 pixels on a screen 1080 high give 0.1, along either axis.
float Apart(Vec2 a, Vec2 b) { return glm::distance(a, b) / Engine::Current().device.screenSize.y; }

bool Rests(const Touch& touch) {
    return touch.phase != TouchPhase::Cancelled && Apart(touch.position, touch.startPosition) <= kRestingSlop;
}

// The pointer leads into `touches` and is good only as long as that list is unchanged.
const Touch* FindFinger(const Touches& touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

/// Brings `tracked` up to date; false when one of them went missing, as when another gesture took it.
bool Follow(Touches& tracked, const Touches& touches) {
    for (Touch& touch : tracked) {
        // A lifted finger keeps its last record here, since the live list drops it a frame later.
        // This lets the fingers of one press lift in different frames.
        if (touch.IsOver()) continue;
        const Touch* now = FindFinger(touches, touch.fingerId);
        if (!now) return false;
        touch = *now;
    }
    return true;
}

// A finger that lands beside another, or landed in an earlier frame, does not count.
std::optional<int> LoneNewFinger(const Touches& touches) {
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Began) return std::nullopt;
    return touches.front().fingerId;
}

// Without any point the corners stay inverted, plus infinity for low and minus infinity for high.
std::pair<Vec2, Vec2> CornersOf(const std::vector<std::vector<Vec2>>& paths) {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (const auto& path : paths) {
        for (const Vec2& point : path) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {low, high};
}

void Stamp(ShapeImage& image, Vec2 point) {
    // Marks a block of 3 by 3 cells, cut off at the image's border. For x = 5 the mask covers
    // columns 4 to 6; the shift back by one makes x = 0 cover 0 and 1, and for x = 15 the cast
    // drops the bit beyond column 15.
    const glm::ivec2 centre = glm::round(point);
    for (int y = std::max(centre.y - 1, 0); y <= std::min(centre.y + 1, kShapeSide - 1); ++y) {
        image.rows[y] |= static_cast<std::uint16_t>((0b111U << centre.x) >> 1U);
    }
}

}  // namespace

void TapRecognizer::Track(const Touches& touches) {
    if (IsUndecided()) {
        waited += Clock::RealDelta();
        // Half a frame of tolerance keeps rounding in the summed time from failing a tap that
        // lasts just as long as allowed.
        const bool tooLate = waited > thresholdSeconds + Clock::RealDelta() / 2;
        if (tooLate || !Follow(press, touches) || !std::ranges::all_of(press, Rests)) Fail();
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) BeginPress(touch);
    }
    // `all_of` holds for an empty list, hence the first test.
    if (!press.empty() && std::ranges::all_of(press, &Touch::IsOver)) EndPress();
}

void TapRecognizer::BeginPress(const Touch& touch) {
    if (taps > 0 && Apart(touch.position, firstTapPosition) > kMultiTapReach) Fail();
    // Asked after the possible `Fail` above, so the position is taken anew whenever no series is
    // under way.
    if (!IsUndecided()) firstTapPosition = touch.position;
    // Further fingers of the same press share the time of the first.
    if (press.empty()) waited = 0;
    press.push_back(touch);
}

void TapRecognizer::EndPress() {
    // With two taps required, the first press leaves `taps` at 1 and the clock restarts to time
    // the pause; the second makes it 2 and succeeds. The same threshold limits presses and pauses.
    if (++taps >= tapsRequired) return Succeed(press);
    press.clear();
    waited = 0;
}

void TapRecognizer::Forget() {
    press.clear();
    taps = 0;
}

void LongPressRecognizer::Track(const Touches& touches) {
    if (!finger) finger = LoneNewFinger(touches);
    if (!finger) return;
    const Touch* touch = FindFinger(touches, *finger);
    if (!touch) return Reset();

    if (IsRunning()) {
        // Once it runs, the finger may move and others may land without ending it.
        Report(touch->IsOver() ? GestureState::Ended : GestureState::Executing, {*touch});
    } else if (touches.size() > 1 || touch->IsOver() || !Rests(*touch)) {
        // A second finger, a lift or a move beyond the slop came before the time was up.
        Fail();
    } else if (touch->age >= minimumSeconds) {
        Report(GestureState::Began, {*touch});
    }
}

void PinchRecognizer::Track(const Touches& touches) {
    if (!pair.empty() && !Follow(pair, touches)) Reset();
    if (pair.empty() && touches.size() == 2 && std::ranges::none_of(touches, &Touch::IsOver)) {
        pair = touches;
        span = Apart(pair[0].position, pair[1].position);
    }
    if (pair.empty()) return TrackWheel();
    TrackPair();
}

void PinchRecognizer::TrackPair() {
    multiplier = 1;
    // A copy, so that the touches passed on stay valid even if `pair` is cleared during the call.
    const Touches touches = pair;
    if (std::ranges::any_of(touches, &Touch::IsOver))
        return IsRunning() ? Report(GestureState::Ended, touches) : Fail();

    const float now = Apart(touches[0].position, touches[1].position);
    // Until the pinch begins `span` keeps its first value, so a slow change adds up to the slop.
    if (now == span || (!IsRunning() && std::abs(now - span) < kPinchSlop)) return;
    // Relative to the last report, so the factors multiply up. From 0.20 to 0.23 the pinch begins
    // with 1; going on to 0.253 then gives 1.1. The slop itself is thus never scaled.
    if (IsRunning() && span > 0) multiplier = now / span;
    span = now;
    Report(IsRunning() ? GestureState::Executing : GestureState::Began, touches);
}

void PinchRecognizer::TrackWheel() {
    if (Input::Wheel() == 0) return;
    // The wheel has no duration, so each frame with notches plays a whole gesture without touches.
    // Two notches give 1.1 squared, 1.21; minus one gives about 0.91.
    for (const GestureState step : {GestureState::Began, GestureState::Executing, GestureState::Ended}) {
        multiplier = step == GestureState::Executing ? std::pow(1 + kPinchPerNotch, Input::Wheel()) : 1;
        Report(step, {});
    }
}

float ShapeImage::Similarity(const ShapeImage& drawing) const {
    int differing = 0;
    for (int y = 0; y < kShapeSide; ++y) differing += std::popcount(static_cast<unsigned>(rows[y] ^ drawing.rows[y]));
    // 64 differing cells of 256 give 0.75, to which this image's own `padding` is added.
    return 1 - static_cast<float>(differing) / (kShapeSide * kShapeSide) + padding;
}

ShapeImage ShapeRecognizer::Rasterise(const std::vector<std::vector<Vec2>>& paths) {
    const auto [low, high] = CornersOf(paths);
    // All paths share one box, stretched to 0 to 15 on both axes, so size and proportions are
    // lost: 300 by 150 pixels are scaled by 0.05 and 0.1. The lower limit of 1 avoids dividing by
    // zero for a straight horizontal or vertical line.
    const Vec2 scale = static_cast<float>(kShapeSide - 1) / glm::max(high - low, Vec2(1));
    ShapeImage image;
    for (const auto& path : paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A segment spans at most 15 cells on an axis, so 16 steps leave no gap.
            for (int step = 0; step <= kShapeSide; ++step) {
                Stamp(image, (Lerp(path[i - 1], path[i], static_cast<float>(step) / kShapeSide) - low) * scale);
            }
        }
    }
    return image;
}

void ShapeRecognizer::Track(const Touches& touches) {
    if (!finger) {
        waited += Clock::RealDelta();
        // The pause between two strokes of one shape was too long.
        if (IsUndecided() && waited > kPathGapSeconds) Fail();
        finger = LoneNewFinger(touches);
        if (finger) paths.push_back({touches.front().position});
        return;
    }
    const Touch* touch = FindFinger(touches, *finger);
    if (!touch || touch->phase == TouchPhase::Cancelled) return Fail();
    // `finger` is set only along with a path that holds its first point, so both `back()` calls
    // have something to return. Points nearer than the spacing are left out.
    if (Apart(touch->position, paths.back().back()) >= kShapePointSpacing) paths.back().push_back(touch->position);
    if (touch->IsOver()) EndPath(*touch);
}

void ShapeRecognizer::EndPath(const Touch& touch) {
    finger.reset();
    waited = 0;
    const auto [low, high] = CornersOf({paths.back()});
    // Judges the last stroke alone, by the diagonal of its box.
    if (Apart(low, high) < kSmallestShape) return Fail();

    const ShapeImage drawing = Rasterise(paths);
    const auto best =
        std::ranges::max_element(images, {}, [&](const auto& image) { return image.Similarity(drawing); });
    // With no images `best` is the end and must not be read.
    if (best != images.end() && best->Similarity(drawing) >= minimumSimilarity) {
        matched = best - images.begin();
        Succeed({touch});
    } else if (std::ssize(paths) >= maximumPaths) {
        // Below `maximumPaths` a poor match is no failure yet, as the next stroke may complete the
        // shape.
        Fail();
    }
}

void ShapeRecognizer::Forget() {
    paths.clear();
    finger.reset();
}

}  // namespace Tavrisk
