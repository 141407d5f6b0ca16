/*
 * Keeps the started coroutines in one list and resumes each when its wait is over. A `Wait` stores
 * itself and the suspended handle in the current task; `ResumeDue` later tests that wait and
 * continues from that handle. Stopping only expires a task, so a routine may stop itself while
 * running; its coroutine is destroyed when the list is next swept or cleared.
 */
#include "engine/scene/routine.h"

#include "engine/guarded.h"
#include "platform/time.h"

namespace nuvora {

struct Routines::Task final : RunningRoutine {
    Task(Ref<Object> owner, Routine routine)
        : owner(std::move(owner)), routine(std::move(routine)), innermost(this->routine._handle) {}

    Ref<Object> owner;
    Routine routine;
    /// The routine that is waiting, which may be one that `routine` has called.
    std::coroutine_handle<> innermost;
    Wait wait = Wait::Frame();
};

Routines::Task* Routines::_current = nullptr;

Wait::Wait(Kind kind, double until) : _kind(kind), _until(until), _frame(Time::Frame()) {}

Wait Wait::Frame() { return {Kind::GameTime, 0}; }
Wait Wait::EndOfFrame() { return {Kind::EndOfFrame, 0}; }
Wait Wait::Seconds(double seconds) { return {Kind::GameTime, Time::Now() + seconds}; }
Wait Wait::RealSeconds(double seconds) { return {Kind::RealTime, Time::Real() + seconds}; }

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Routines::_current->innermost = waiting;
    Routines::_current->wait = *this;
}

bool Wait::Over(bool endOfFrame) const {
    if (endOfFrame || _kind == Kind::EndOfFrame) return endOfFrame && _kind == Kind::EndOfFrame;
    // `Seconds(0.5)` made at 10.0 in frame 100 ends in a later frame, once the time is 10.5 or
    // more. `Frame()` has `_until` 0, so the frame number decides.
    return Time::Frame() > _frame && (_kind == Kind::GameTime ? Time::Now() : Time::Real()) >= _until;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Jumps straight into the called routine; at its end `final_suspend` jumps back to `caller`.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

Ref<RunningRoutine> StartRoutine(const Ref<Object>& owner, Routine routine) {
    if (!owner) return nullptr;
    Routines::Task& task = *Routines::Tasks().emplace_back(std::make_unique<Routines::Task>(owner, std::move(routine)));
    Routines::Resume(task);
    return &task;
}

void StopRoutine(const Ref<RunningRoutine>& routine) {
    if (routine) routine->Stop();
}

void StopRoutines(const Object* owner) {
    for (const auto& task : Routines::Tasks()) {
        if (task->owner == owner) task->Stop();
    }
}

std::vector<std::unique_ptr<Routines::Task>>& Routines::Tasks() {
    static auto& tasks = *new std::vector<std::unique_ptr<Task>>;
    return tasks;
}

void Routines::Resume(Task& task) {
    // Saved and restored because a routine may start another, which is resumed inside this call.
    Task* outer = std::exchange(_current, &task);
    task.innermost.resume();
    _current = outer;
    if (!task.routine._handle.done()) return;
    task.Stop();
    Guarded([&] { task.routine.await_resume(); });
}

void Routines::ResumeDue(bool endOfFrame) {
    // By index and up to the old count: a resumed routine may append tasks, which can move the
    // vector's storage, and those have already run to their first wait.
    for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
        Task& task = *Tasks()[i];
        if (!task.owner) task.Stop();
        if (task.Alive() && task.wait.Over(endOfFrame)) Resume(task);
    }
    std::erase_if(Tasks(), [](const auto& task) { return !task->Alive(); });
}

void Routines::Clear() { Tasks().clear(); }

}  // namespace nuvora
