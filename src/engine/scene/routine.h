/// Work that spans frames, as a coroutine:
///
///     Routine Board::Deal(int count) {
///         co_await Wait::Seconds(0.5f);
///         while (Busy()) co_await Wait::Frame();
///         co_await Shuffle();  // another routine
///     }
///     StartRoutine(this, Deal(3));
///
/// It runs up to its first wait inside `StartRoutine`, and ends silently with its owner. Take parameters by value,
/// and write routines as functions: a lambda's captures do not live on with it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace nuvora {

class Wait final {
public:
    static Wait Frame();
    /// After this frame has been drawn.
    static Wait EndOfFrame();
    static Wait Seconds(double seconds);
    static Wait RealSeconds(double seconds);

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    friend class Routines;
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Wait(Kind kind, double until);
    bool Over(bool endOfFrame) const;

    Kind _kind;
    double _until;
    int _frame;
};

class [[nodiscard]] Routine final {
public:
    struct promise_type {
        struct ResumeCaller {
            std::coroutine_handle<> caller;

            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {caller}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// A routine that has been started; a `Ref` to it is empty once it has ended.
class RunningRoutine : public Object {
public:
    void Stop() { Expire(); }
};

Ref<RunningRoutine> StartRoutine(const Ref<Object>& owner, Routine routine);
/// An empty ref is fine.
void StopRoutine(const Ref<RunningRoutine>& routine);
void StopRoutines(const Object* owner);

/// The frame's side of it.
class Routines final {
public:
    static void Update() { ResumeDue(false); }
    static void EndOfFrame() { ResumeDue(true); }
    static void Clear();

private:
    friend class Wait;
    friend Ref<RunningRoutine> StartRoutine(const Ref<Object>&, Routine);
    friend void StopRoutines(const Object*);
    struct Task;

    static std::vector<std::unique_ptr<Task>>& Tasks();
    static void Resume(Task& task);
    static void ResumeDue(bool endOfFrame);

    static Task* _current;
};

}  // namespace nuvora
