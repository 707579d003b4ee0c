#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Shows a hint from its start until the player first does what it teaches, then raises `onCompleted`.
class Tutorial : public Component {
public:
    /// Each tutorial has its own name for it in content.
    Ref<Object> hint;
    SceneEvent onCompleted;

    /// It was completed or cancelled.
    bool IsOver() const { return over; }

    static void Describe(Type<Tutorial>& type);

protected:
    /// Subscribes to the action, with `ListenTo`.
    virtual void Listen() = 0;
    /// Calls `handler` at every `event` of `source` until the tutorial is over. An absent source leaves it waiting.
    template <class Source, class Action, class Handler>
    void ListenTo(Ref<Source> source, Action Source::* event, Handler handler);
    void Complete();
    void Stop();

private:
    void OnStart() override;

    std::function<void()> stopListening;
    bool over = false;
};

/// Waits for a sword stroke.
class TutorialSlash : public Tutorial {
public:
    /// Only this stroke counts; any does when it is empty.
    std::string gestureNameToTrack;

    static void Describe(Type<TutorialSlash>& type);

private:
    void Listen() override;
};

/// Waits for a walk.
class TutorialMove : public Tutorial {
public:
    static void Describe(Type<TutorialMove>& type);

private:
    void Listen() override;
};

/// Waits for a shot.
class TutorialFire : public Tutorial {
public:
    static void Describe(Type<TutorialFire>& type);

private:
    void Listen() override;
};

/// Waits for a dash.
class TutorialDash : public Tutorial {
public:
    /// Gives up without raising `onCompleted`.
    void Cancel() { Stop(); }

    static void Describe(Type<TutorialDash>& type);

private:
    void Listen() override;
};

/// Waits for a shot of the mecha that it sits on.
class TutorialMechaFire : public Tutorial {
public:
    static void Describe(Type<TutorialMechaFire>& type);

private:
    void Listen() override;
};

}  // namespace Tavrisk
