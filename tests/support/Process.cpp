/*
 * Runs a command as a child process, feeding its input through a pipe and sending its output and
 * errors to files in a temporary folder, so a talkative child cannot block on a full pipe. Finish
 * and FinishWithin collect the exit status and peak memory and reset id to 0, which the other
 * methods take to mean that no child is left.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "platform/storage/Files.h"

using namespace std::chrono_literals;

Process::Process(const std::string& command) {
    // Sending to a process that has already ended is for the test to notice, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    // Close-on-exec keeps the child from inheriting the write end, which would stop its input from
    // ever ending; the copy made on STDIN_FILENO does not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    inputPipe = ends[1];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    std::string shell = "sh", flag = "-c";
    // The first exec redirects the shell itself, the second replaces it with the command, so id is
    // the command's own. With "a; b", b would not run.
    std::string script = fmt::format("exec >'{0}/out' 2>'{0}/err'; exec {1}", folder.path.string(), command);
    char* arguments[] = {shell.data(), flag.data(), script.data(), nullptr};
    const int failure = posix_spawnp(&id, "sh", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With no reader left here, writing after the child has gone fails instead of filling the
    // pipe.
    close(ends[0]);
    if (failure) throw std::runtime_error("cannot run " + command);
}

Process::~Process() {
    if (id == 0) return;
    Signal(SIGTERM);
    Finish();
}

void Process::Send(std::string_view input) const {
    if (write(inputPipe, input.data(), input.size()) < 0) throw std::runtime_error("the process ended: " + Errors());
}

void Process::Signal(int signal) const {
    // kill with an id of 0 would signal the test's own process group.
    if (id != 0) kill(id, signal);
}

int Process::Finish() {
    close(inputPipe);
    int status = 0;
    rusage usage{};
    if (wait4(std::exchange(id, 0), &status, 0, &usage) > 0) peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> Process::FinishWithin(std::chrono::milliseconds limit) {
    // Left at -1 so that Finish, called on a timeout, does not close a descriptor number that may
    // have been reused.
    close(std::exchange(inputPipe, -1));
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    rusage usage{};
    while (wait4(id, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            Signal(SIGKILL);
            Finish();
            return std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    }
    id = 0;
    peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::chrono::milliseconds Process::ProcessorTime() const {
    const std::string stat = engine::Files::Read(fmt::format("/proc/{}/stat", id)).value_or("");
    // The name in parentheses may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) ticks += std::stol(field);
    }
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

bool Process::HasEnded() const {
    siginfo_t ended{};
    // WNOWAIT leaves the child to be collected later; si_pid stays 0 while it is still running.
    return id == 0 || (waitid(P_PID, id, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == id);
}

std::string Process::Output() const {
    return engine::Files::Read(folder.path / "out").value_or("");
}

std::string Process::Errors() const {
    return engine::Files::Read(folder.path / "err").value_or("");
}

// The condition is tested before the deadline, so it is tried at least once even with a limit of
// zero.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string ProgramPath(std::string_view name) {
    return fmt::format("'{}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}
