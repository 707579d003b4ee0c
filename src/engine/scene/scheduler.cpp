/*
 * Keeps components' coroutines and delayed calls going. Start runs a routine up to its first
 * pause; Run then resumes those whose wait is over, makes the calls that are due and sweeps out
 * what has ended. A Pause leaves its wait and its own handle on the outermost routine, so Resume
 * can go straight back into a nested one. Stop and Cancel only set a flag, which leaves the lists
 * intact while they are walked.
 */
#include "engine/scene/scheduler.h"

namespace Tavrisk {
namespace {

/// Lets a wait of a whole number of frames end on that frame, whatever the rounding.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Awaiting one routine from another passes the outermost promise down, so a pause at any depth
// reaches the promise that Resume reads.
std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    handle.promise().outermost = caller.promise().outermost;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

// An awaited routine hands control straight back to its caller. The outermost has none, so control
// returns to Resume.
std::coroutine_handle<> Routine::Finish::await_suspend(Handle self) noexcept {
    if (self.promise().caller) return self.promise().caller;
    return std::noop_coroutine();
}

void Pause::await_suspend(Routine::Handle self) const {
    self.promise().outermost->innermost = self;
    self.promise().outermost->wait = wait;
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!owner.Self().IsActive() || owner.dying) return;
    owner.hasRoutines = true;
    routine.handle.promise().innermost = routine.handle;
    // Held by pointer because the routine may start others while it runs, and the list may then
    // grow under the reference that Resume holds.
    routines.push_back(std::make_unique<Running>(Running{{&owner, std::string(name)}, std::move(routine)}));
    Resume(*routines.back());
}

void Scheduler::Resume(Running& running) {
    Routine::promise_type& promise = running.routine.handle.promise();
    promise.innermost.resume();
    if (running.routine.handle.done()) {
        running.ended = true;
        running.owner->Guarded([&] { running.routine.await_resume(); });
        return;
    }
    // The small deduction stops rounding noise from costing a frame: a ratio of 3.0004 gives 3
    // frames, while 3.5 still gives 4.
    const double realFrames = std::ceil(promise.wait.realSeconds / Engine::kFrameTime - 1e-3);
    // At least one frame, so a routine without a wait resumes on the next frame and not again in
    // this one.
    const double frames = std::clamp<double>(std::max<double>(promise.wait.frames, realFrames), 1, INT32_MAX);
    running.wakeFrame = Clock::Frame() + static_cast<std::int64_t>(frames);
    running.wakeTime = Clock::ExactTime() + promise.wait.seconds;
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    if (!owner.hasRoutines) return;
    for (const auto& running : routines) running->ended |= running->Is(owner, name);
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(routines, [&](const auto& running) { return running->Is(owner, name); });
}

void Scheduler::Delay(Component& owner, float seconds, std::function<void()> call, std::string_view name,
                      float period) {
    if (owner.dying) return;
    owner.hasCalls = true;
    calls.push_back(std::make_unique<Delayed>(
        Delayed{{&owner, std::string(name)}, std::move(call), Clock::ExactTime() + seconds, period}));
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    if (!owner.hasCalls) return;
    for (const auto& call : calls) call->ended |= call->Is(owner, name);
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->Is(owner, name); });
}

void Scheduler::Run() {
    RunRoutines();
    RunDelayedCalls();
    Sweep();
}

void Scheduler::RunRoutines() {
    const std::int64_t frame = Clock::Frame();
    const double now = Clock::ExactTime() + kTimeSlack;
    // Routines started during the walk have already run to their first pause, so the count is
    // taken beforehand. Indexing survives growth of the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        if (!running.ended && running.wakeFrame <= frame && running.wakeTime <= now) Resume(running);
    }
}

void Scheduler::RunDelayedCalls() {
    const double now = Clock::ExactTime() + kTimeSlack;
    // Collected first, so a call added by another waits for the next Run, even with no delay.
    std::vector<Delayed*> due;
    for (const auto& call : calls) {
        if (call->due <= now) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &Delayed::due);
    for (Delayed* call : due) {
        // An earlier call of this pass may have cancelled this one.
        if (call->ended) continue;
        // Settled before the call is made, so a single call no longer counts as pending inside
        // itself. A repeating one advances from its due time, not from now: due at 2.0 with a
        // period of 0.5, it is next due at 2.5 even when run late.
        call->ended = call->period <= 0;
        call->due += call->period;
        call->owner->Guarded(call->call);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return running->ended; });
    std::erase_if(calls, [](const auto& call) { return call->ended; });
}

}  // namespace Tavrisk
