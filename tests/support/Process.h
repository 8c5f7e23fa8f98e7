#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

// A session bus address that nothing answers. With none set, a program that opens a window starts the message bus's
// own launcher, forking from a process whose threads may hold the address sanitizer's locks, and that child can spin
// on one for good; with this one the window system just goes without the bus.
inline constexpr std::string_view kNoSessionBus = "unix:path=/nonexistent/session-bus";

// A shell command running beside the test. It is stopped with this object, if it has not ended by then.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();

    void Send(std::string_view input) const;
    void Signal(int signal) const;
    // Ends its input and waits. Returns the exit code, or -1 if a signal killed it.
    int Finish();
    // As Finish, but one that has not ended within `limit` is killed, and gives nothing: a hang fails a test at once.
    std::optional<int> FinishWithin(std::chrono::milliseconds limit);
    // The processor time that it has taken so far, in all its threads; zero once it has finished.
    std::chrono::milliseconds ProcessorTime() const;
    // Whether it has ended, by itself or by a signal; it is still there to be finished.
    bool HasEnded() const;
    // The most memory that it held at once, once it has finished.
    long PeakKilobytes() const { return peakKilobytes; }

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder folder;
    pid_t id = 0;
    int inputPipe = -1;
    long peakKilobytes = 0;
};

// Polls in real time, for up to two minutes or the limit given; whether the condition came to hold.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::minutes(2));

// The quoted path of one of the built programs.
std::string ProgramPath(std::string_view name);
