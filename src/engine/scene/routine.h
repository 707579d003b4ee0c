#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Tavrisk {

/// A coroutine that resumes over frames, owned by the component that starts it:
///
///     Routine Blink(float seconds) { Hide(); co_await Seconds(seconds); Show(); }
///
/// Take parameters by value. `co_await` another routine to run it in line.
class [[nodiscard]] Routine {
public:
    /// What a suspended routine waits for; it resumes when all of it has passed.
    struct Wait {
        int frames = 1;
        float seconds = 0;
        float realSeconds = 0;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one.
    struct Finish {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        promise_type* outermost = this;
        Handle caller;
        /// On the outermost routine: the one to resume, and when.
        Handle innermost;
        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Suspends a routine; see the functions below.
struct Pause {
    Routine::Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const {}
};

inline Pause NextFrame() { return {}; }
inline Pause Frames(int count) { return {{.frames = count}}; }
/// Game time, which stands still in a pause.
inline Pause Seconds(float seconds) { return {{.seconds = seconds}}; }
inline Pause RealSeconds(float seconds) { return {{.realSeconds = seconds}}; }

}  // namespace Tavrisk
