/*
 * Runs routines one step at a time. Start makes a task and resumes it at once; when the routine
 * awaits a Wait, await_suspend notes in the current task where to go on and when, and Resume files
 * the task in one of two lists. ResumeDue and ResumeEndOfFrame walk those lists. A finished or
 * stopped task is not filed again, and its coroutine frame goes with it.
 */
#include "platform/scene/Scheduler.h"

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

namespace engine {

struct RoutineTask {
    // A change of the owner's routineEpoch ends all the runs it started before, without a search
    // for them.
    bool IsRunning() const { return !isStopped && owner && owner->routineEpoch == epoch; }

    Routine routine;
    Ref<Component> owner;
    std::uint32_t epoch;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::uint64_t waitingSince = 0;
    bool isStopped = false;
};

namespace {

using Tasks = std::vector<std::shared_ptr<RoutineTask>>;

Tasks waiting;
Tasks waitingForEndOfFrame;
RoutineTask* current = nullptr;

// Frame time is summed from floats: without slack, sixty sixtieths of a second can fall just short of one.
constexpr double kDeadlineSlack = 1e-5;

void Resume(std::shared_ptr<RoutineTask> task) {
    // A step can start another routine, which nests a call of Resume, so the outer task is put
    // back afterwards.
    RoutineTask* const outer = std::exchange(current, task.get());
    // Emptied before the step: if it is still empty afterwards, no Wait was reached and the run is
    // over.
    std::exchange(task->resumeAt, {}).resume();
    current = outer;

    if (!task->resumeAt || !task->IsRunning()) return;
    (task->wait.kind == Wait::Kind::EndOfFrame ? waitingForEndOfFrame : waiting).push_back(std::move(task));
}

bool IsDue(RoutineTask& task) {
    // At least one frame passes, even for Seconds(0).
    if (task.waitingSince == Time::Frame()) return false;
    switch (task.wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() + kDeadlineSlack >= task.wait.deadline;
        case Wait::Kind::RealTime: return Time::Real() + kDeadlineSlack >= task.wait.deadline;
        case Wait::Kind::Condition: try { return task.wait.test(task.wait.captures);
            } catch (...) {
                ReportFailure(task.owner.Get());
                task.isStopped = true;
                return false;
            }
        default: return true;
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    current->resumeAt = routine;
    current->wait = *this;
    current->waitingSince = Time::Frame();
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::Real() + seconds};
}

// A failing step ends the whole run, not just the routine that was awaited.
void Routine::promise_type::unhandled_exception() {
    ReportFailure(current->owner.Get());
    current->isStopped = true;
    // With the caller replaced, final_suspend returns to Resume instead of going on with the
    // awaiting routine.
    caller = std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto run = task.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = task.lock()) run->isStopped = true;
    task.reset();
}

void Scheduler::Start(Component& owner, Routine routine, RoutineHandle& handle) {
    const std::coroutine_handle<> firstStep = routine.frame;
    auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), owner, owner.routineEpoch, firstStep});
    // Set before the first step, so that the routine can already stop itself through its handle.
    handle.task = task;
    Resume(std::move(task));
}

void Scheduler::ResumeDue() {
    // NOLINTNEXTLINE(modernize-loop-convert): a resumed routine may start others, which grows the list.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        if (!waiting[i]->IsRunning()) {
            waiting[i].reset();
        } else if (IsDue(*waiting[i])) {
            // The move leaves a null slot, erased after the walk. A task that waits again is added
            // past count and keeps for the next pass.
            Resume(std::move(waiting[i]));
        }
    }
    std::erase(waiting, nullptr);
}

void Scheduler::ResumeEndOfFrame() {
    // The list is taken out first, so a routine that awaits EndOfFrame again runs in the next
    // pass, not in this one.
    for (auto& task : std::exchange(waitingForEndOfFrame, {})) {
        if (task->IsRunning()) Resume(std::move(task));
    }
}

void Scheduler::Clear() {
    waiting.clear();
    waitingForEndOfFrame.clear();
}

int Scheduler::RunningCount() {
    const auto running = [](const auto& task) { return task && task->IsRunning(); };
    return static_cast<int>(std::ranges::count_if(waiting, running) +
                            std::ranges::count_if(waitingForEndOfFrame, running));
}

}  // namespace engine
