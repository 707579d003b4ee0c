#pragma once

#include "engine/input/input.h"
#include "engine/net/net_component.h"

namespace Tavrisk {

/// Recognises straight strokes drawn on the screen, on the peer that owns the fighter.
class SlashGestureRecognizer : public NetComponent {
public:
    /// Screen directions: `UP` is towards the top.
    enum class SLASH_TYPE { NONE, RIGHT, LEFT, DOWN, UP };

    /// A stroke counts when it spans this share of the screen's width or height.
    float minRecognizingDistance = 0.2f;
    /// A turn splits a stroke only when its step is below this share of both.
    float minDistanceToBeMoving = 0.05f;
    /// One stroke. A tap far from where the last stroke ended reports `NONE`.
    Event<SLASH_TYPE> Updated;

    /// Ties go down, then up, then left.
    static SLASH_TYPE ClosestDirection(Vec2 vector);

    /// Drops the stroke under way without reporting it.
    void Forget();

    static void Describe(Type<SlashGestureRecognizer>& type);

private:
    static constexpr int kNoFinger = -1;

    void OnFrame() override;
    void Begin(const Touch& touch);
    void Move(Vec2 position);
    void End();
    void Notify() const;

    SLASH_TYPE startSlashType = SLASH_TYPE::NONE;
    Vec2 startDirection{0, 0};
    Vec2 startPosition{0, 0};
    Vec2 previousPosition{0, 0};
    int fingerId = kNoFinger;
};

}  // namespace Tavrisk
