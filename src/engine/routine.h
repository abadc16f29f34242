// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//   Routine Blink() { while (true) { co_await WaitSeconds{0.5f}; ... } }
// A routine runs at once inside StartRoutine up to its first wait. Waits: game seconds (stop while the
// time scale is 0), real seconds, the next frame (the frame after the one that waits, wherever in the frame
// the wait began), or until a condition holds (checked once per frame). A routine that throws, in its body
// or in a condition, is stopped with a log line; the frame and the other routines go on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // game or real time at which the wait ends; for NextFrame, the frame that waits
    std::function<bool()> condition;  // for WaitKind::Until
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Runs until the next wait (or the end).
    void Resume() {
        if (!Done()) handle_.resume();
    }
    WaitState& Wait() { return handle_.promise().wait; }
    // What the routine threw, if it ended that way.
    std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The clocks the awaiters read; set by the frame loop (see time.h).
double RoutineGameTime();
double RoutineRealTime();
std::int64_t RoutineFrameCount();

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitSeconds : WaitBase {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::GameSeconds, RoutineGameTime() + seconds, {}};
    }
};

struct WaitRealSeconds : WaitBase {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::RealSeconds, RoutineRealTime() + seconds, {}};
    }
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::NextFrame, static_cast<double>(RoutineFrameCount()), {}};
    }
};

struct WaitUntil : WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().wait = {WaitKind::Until, 0, std::move(condition)}; }
};

}  // namespace engine
