#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class DialogAI;

/// The root of a trial, whose own wiring says when it is won or lost.
class Challenge : public Component {
public:
    Event<bool> OnComplete;
    SceneEvent onStart;
    SceneEvent onEnd;

    void Complete(bool success) { OnComplete(success); }

    static void Describe(Type<Challenge>& type);
};

/// The arena of a golem's trial: it introduces the trial, counts its time down and speaks the verdict.
class ChallengeZone : public Component {
public:
    static constexpr int NO_TIME_LIMIT = -1;

    Ref<Object> startTransform;
    Ref<DialogAI> dialogSuccess;
    Ref<DialogAI> dialogFailure;
    TemplateId challengeTemplate;
    Ref<Object> challengeTransform;
    /// Seconds.
    int duration = NO_TIME_LIMIT;
    SceneEvent onChallengeSuccess;
    /// Raised after the verdict has been spoken.
    Event<bool> OnComplete;
    float timer = 0;
    /// From the end of the introduction to the outcome.
    bool started = false;
    Ref<Challenge> challenge;

    /// Plays the introduction, the `DialogAI` beside it; the trial starts when that ends.
    void StartDialog();
    /// Sets the trial up. It is `OnStart` to content.
    void SetUp();
    /// Takes the trial away.
    void OnEnd();

    static void Describe(Type<ChallengeZone>& type);

private:
    void OnFrame() override;

    void OnIntroFinished();
    void OnChallengeComplete(bool success);
    void Decide(bool success);
    void Finish(bool success);

    Ref<Object> challengeInstance;
    bool decided = false;
};

/// Puts the local fighter at a place, facing as it does.
void PlaceFighterAt(Ref<Object> place);

}  // namespace Tavrisk
