#pragma once

#include <functional>

namespace engine {

// What the two hosts share: the order of a frame and the life cycle of the app. The game saves on pause only, so every
// way out goes through Pause, and the preferences reach the disk after it. No frame runs while paused.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void Pause();
    void Resume();
    // Pauses, then tells the game that it is ending. Later calls do nothing.
    void Quit();

    bool IsPaused() const { return isPaused; }
    // Whether the game, or a signal, has asked to end.
    static bool IsAskedToQuit();
    // Turns SIGTERM, SIGINT and SIGHUP into a request to quit. They also interrupt a read that is waiting.
    static void CatchSignals();

protected:
    Host() = default;
    ~Host() = default;

    void RunFrame(float seconds, const std::function<void()>& draw = {});

private:
    bool isPaused = false;
    bool hasQuit = false;
    // The preferences could not be written at the last pause, and that has been logged.
    bool isKeepingPreferences = false;
};

}  // namespace engine
