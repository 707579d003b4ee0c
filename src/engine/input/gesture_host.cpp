/*
 * Runs the recognisers once a frame and decides which of them may report. Update first lets each
 * one track the touches its rivals have left free, then settles the completed taps and shapes.
 * Running gestures report at once and hold their fingers, whereas Succeed only stores the touches
 * until Settle has checked the awaited recognisers.
 */
#include <algorithm>
#include <utility>

#include "engine/input/gestures.h"
#include "engine/input/input_system.h"

namespace Tavrisk {

void GestureRecognizer::Reset() {
    state = GestureState::Possible;
    takenFingers.clear();
    success.reset();
    Forget();
}

void GestureRecognizer::Report(GestureState step, const Touches& touches) {
    // Set for every step, so a running gesture also cancels those that wait for its failure.
    succeededNow = true;
    takenFingers.clear();
    for (const Touch& touch : touches) {
        if (step != GestureState::Ended) takenFingers.push_back(touch.fingerId);
    }
    state = step;
    updated(*this, touches);
    if (state == GestureState::Ended) Reset();
}

void GestureRecognizer::Succeed(const Touches& touches) {
    succeededNow = true;
    success = touches;
    Forget();
}

void GestureRecognizer::Fail() {
    failedNow = true;
    Forget();
}

void GestureRecognizer::Settle() {
    if (!success) return;
    // Success this frame cancels the waiting gesture; an awaited one still undecided postpones it
    // to a later frame.
    if (std::ranges::any_of(awaited, [](const GestureRecognizer* other) { return other->succeededNow; })) {
        success.reset();
        return;
    }
    const auto maySucceed = [](const GestureRecognizer* other) { return other->IsUndecided() && !other->failedNow; };
    if (std::ranges::any_of(awaited, maySucceed)) return;

    // Emptied before the handlers run, so the gesture is reported once.
    const Touches touches = *std::exchange(success, std::nullopt);
    state = GestureState::Ended;
    updated(*this, touches);
    state = GestureState::Possible;
}

GestureHost& GestureHost::Shared() {
    PerEngine<InputSystem>();
    return PerEngine<GestureHost>();
}

void GestureHost::Add(GestureRecognizer& recognizer, const Entity& owner) { entries.push_back({&recognizer, owner}); }

void GestureHost::ClearActiveGestures() {
    for (const Entry& entry : entries) {
        // The recogniser may be gone once its owner is, so the pointer is used only while the
        // owner lives.
        if (entry.owner) entry.recognizer->Reset();
    }
}

void GestureHost::Update(const Touches& touches) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    // Handlers may add recognisers; owners die only at the end of the frame.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
        entry.recognizer->succeededNow = false;
        entry.recognizer->failedNow = false;
    }
    // Touches are filtered just before each call, so a finger taken by an earlier recogniser is
    // already missing for later ones of that owner.
    for (const Entry& entry : snapshot) entry.recognizer->Track(TouchesFor(entry, touches));
    // Settling waits until all have tracked, so the result does not depend on the order of adding.
    for (const Entry& entry : snapshot) entry.recognizer->Settle();
}

/// Each owner's recognisers compete only among themselves, so that two fighters on one device both see a gesture.
Touches GestureHost::TouchesFor(const Entry& entry, const Touches& touches) const {
    Touches free = touches;
    for (const Entry& rival : entries) {
        // A recogniser still sees the fingers it holds itself.
        if (rival.recognizer == entry.recognizer || rival.owner != entry.owner) continue;
        for (const int finger : rival.recognizer->takenFingers) {
            std::erase_if(free, [finger](const Touch& touch) { return touch.fingerId == finger; });
        }
    }
    return free;
}

}  // namespace Tavrisk
