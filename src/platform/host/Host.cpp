#include "platform/host/Host.h"

#include <csignal>
#include <utility>

#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/services/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

volatile std::sig_atomic_t wasSignalled = 0;

}  // namespace

void Host::RunFrame(float seconds, const std::function<void()>& draw) {
    if (isPaused) return;
    Input::BeginFrame();
    Http::Poll(seconds);
    Stage::RunFrame(seconds, {.input = ProcessUiInput, .layout = LayoutUi, .draw = draw});
}

void Host::Pause() {
    if (std::exchange(isPaused, true)) return;
    Input::ReleaseAll();
    Stage::SendFocus(false);
    Stage::SendPause(true);
    // A failure has been logged, and the save has told the player; the changes wait for the next save point. Said once
    // while the flushes go on failing, as the failure itself is logged.
    if (Preferences::Flush()) {
        isKeepingPreferences = false;
    } else if (!std::exchange(isKeepingPreferences, true)) {
        Log::Warning("The preferences are kept in memory until they can be written.");
    }
}

void Host::Resume() {
    if (hasQuit || !std::exchange(isPaused, false)) return;
    Stage::SendPause(false);
    Stage::SendFocus(true);
}

void Host::Quit() {
    if (std::exchange(hasQuit, true)) return;
    Pause();
    Stage::SendQuit();
    if (!Preferences::Flush()) Log::Error("The game quits with changes that could not be written. They are lost.");
}

bool Host::IsAskedToQuit() {
    return Device::isQuitRequested || wasSignalled;
}

void Host::CatchSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { wasSignalled = 1; };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // A reader that has gone away must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace engine
