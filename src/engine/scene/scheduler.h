#pragma once

#include "engine/scene/component.h"

namespace Tavrisk {

/// Runs the routines and delayed calls of one engine's components.
class Scheduler {
public:
    void Start(Component& owner, Routine routine, std::string_view name);
    /// Without a name, all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name = {});
    bool IsRunning(const Component& owner, std::string_view name) const;

    void Delay(Component& owner, float seconds, std::function<void()> call, std::string_view name, float period);
    void Cancel(const Component& owner, std::optional<std::string_view> name = {});
    bool IsPending(const Component& owner, std::string_view name) const;

    void Run();
    /// Frees what was stopped. Never called from inside a routine, which may be the one that stopped.
    void Sweep();

private:
    struct Task {
        Component* owner = nullptr;
        std::string name;
        bool ended = false;

        bool Is(const Component& component, std::optional<std::string_view> wanted) const {
            return owner == &component && !ended && (!wanted || name == *wanted);
        }
    };
    struct Running : Task {
        Routine routine;
        std::int64_t wakeFrame = 0;
        double wakeTime = 0;
    };
    struct Delayed : Task {
        std::function<void()> call;
        double due = 0;
        float period = 0;
    };

    static void Resume(Running& running);
    void RunRoutines();
    void RunDelayedCalls();

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<std::unique_ptr<Delayed>> calls;
};

}  // namespace Tavrisk
