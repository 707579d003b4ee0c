#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/event.h"

// Times are unscaled seconds. Distances are fractions of the screen's height, so they feel alike on any display.
namespace Tavrisk {

enum class GestureState { Possible, Began, Executing, Ended };

/// Watches the free touches for one gesture. Keep it as a member of a component and add it to the `GestureHost`.
class GestureRecognizer {
public:
    GestureRecognizer() = default;
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureState State() const { return state; }
    /// Reports a tap or a shape only once `other` has failed, and not at all when `other` succeeds.
    void WaitForFailureOf(const GestureRecognizer& other) { awaited.push_back(&other); }
    /// Forgets the attempt under way, also one that waits for others to fail, without reporting.
    void Reset();

    /// The gesture began, goes on or ended, with its touches. Taps and shapes report only their end.
    Event<const GestureRecognizer&, const Touches&> updated;

protected:
    /// Called every frame with the free touches that no other running gesture has taken.
    virtual void Track(const Touches& touches) = 0;
    /// It has seen the start of something that may still become its gesture.
    virtual bool IsUndecided() const = 0;
    virtual void Forget() = 0;

    /// Reports a step of a running gesture, which keeps those fingers to itself until it ends.
    void Report(GestureState step, const Touches& touches);
    /// A tap or a shape is complete.
    void Succeed(const Touches& touches);
    void Fail();
    bool IsRunning() const { return !takenFingers.empty(); }

private:
    friend class GestureHost;
    void Settle();

    GestureState state = GestureState::Possible;
    std::vector<const GestureRecognizer*> awaited;
    std::vector<int> takenFingers;
    std::optional<Touches> success;
    bool succeededNow = false;
    bool failedNow = false;
};

/// One or several quick taps at one place.
class TapRecognizer final : public GestureRecognizer {
public:
    int tapsRequired = 1;
    /// The longest press, and the longest gap between two taps.
    float thresholdSeconds = 0.4f;

private:
    void Track(const Touches& touches) override;
    bool IsUndecided() const override { return taps > 0 || !press.empty(); }
    void Forget() override;
    void BeginPress(const Touch& touch);
    void EndPress();

    Touches press;
    Vec2 firstTapPosition{0, 0};
    float waited = 0;
    int taps = 0;
};

/// A finger that rests for a while. It then reports every frame, wherever the finger is dragged, until it lifts.
class LongPressRecognizer final : public GestureRecognizer {
public:
    float minimumSeconds = 0.6f;

private:
    void Track(const Touches& touches) override;
    bool IsUndecided() const override { return finger && !IsRunning(); }
    void Forget() override { finger.reset(); }

    std::optional<int> finger;
};

/// Two fingers that spread or close; the mouse wheel stands in for them.
class PinchRecognizer final : public GestureRecognizer {
public:
    /// The distance between the fingers now, divided by that of the last report.
    float ScaleMultiplier() const { return multiplier; }

private:
    void Track(const Touches& touches) override;
    bool IsUndecided() const override { return pair.size() == 2 && !IsRunning(); }
    void Forget() override { pair.clear(); }
    void TrackPair();
    void TrackWheel();

    Touches pair;
    float span = 0;
    float multiplier = 1;
};

/// A 16 x 16 one-bit drawing: bit x of row y is the pixel in column x, and row 0 is at the bottom.
struct ShapeImage {
    std::array<std::uint16_t, 16> rows{};
    /// Added to the similarity of any drawing to this image.
    float padding = 0;

    /// 1 - differing pixels / 256, plus this image's padding.
    float Similarity(const ShapeImage& drawing) const;
    auto operator<=>(const ShapeImage&) const = default;
};

/// Matches what one finger draws, in one or more strokes, against images.
class ShapeRecognizer final : public GestureRecognizer {
public:
    std::vector<ShapeImage> images;
    int maximumPaths = 1;
    float minimumSimilarity = 0.8f;

    /// The best match of the last reported drawing; null before any.
    const ShapeImage* MatchedImage() const { return matched < images.size() ? &images[matched] : nullptr; }
    /// The paths stretched over the whole image and drawn with a pen three pixels wide.
    static ShapeImage Rasterise(const std::vector<std::vector<Vec2>>& paths);

private:
    void Track(const Touches& touches) override;
    bool IsUndecided() const override { return !paths.empty(); }
    void Forget() override;
    void EndPath(const Touch& touch);

    std::vector<std::vector<Vec2>> paths;
    std::optional<int> finger;
    float waited = 0;
    std::size_t matched = SIZE_MAX;
};

/// Feeds the free touches to every recogniser, in the order they were added.
class GestureHost {
public:
    static GestureHost& Shared();

    /// `recognizer`, and those it waits for, must live as long as `owner`; it leaves the host when `owner` dies.
    void Add(GestureRecognizer& recognizer, const Entity& owner);
    /// Resets every recogniser, so that no running gesture holds a finger.
    void ClearActiveGestures();
    /// The engine calls it once a frame.
    void Update(const Touches& touches);

private:
    struct Entry {
        GestureRecognizer* recognizer;
        Ref<const Entity> owner;
    };
    Touches TouchesFor(const Entry& entry, const Touches& touches) const;

    std::vector<Entry> entries;
};

}  // namespace Tavrisk
