#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "platform/host/WindowlessHost.h"
#include "platform/scene/Object.h"

namespace velmora {

// The driver could not do what it was asked. The game goes on.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the whole game from outside, on the windowless host, with nothing but what a player has: touches, keys and
// time. Points and rectangles are in screenshot pixels (y down); paths are as in Target.h. Failures are DriveErrors.
class Driver : private engine::Referable {
public:
    struct Widget {
        std::string path;
        std::string text;
        glm::ivec4 rect;  // x, y, width, height
    };

    struct Stats {
        int guests, objects, routines, handlers, errors, triangles, drawCalls;
    };

    // The seed defaults to 1, and the wall clock starts at the real time.
    explicit Driver(const Options& options);

    // Time

    void Boot();
    void Step(double seconds);
    void StepFrames(long count);
    // Whether the condition came to hold within the limit. It is tested before every frame.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds);
    void Away(double seconds);
    // Pauses, and so saves, and ends the game. Destroying the driver without this is killing the app.
    void Quit() { host.Quit(); }
    bool HasQuit() const { return engine::Host::IsAskedToQuit(); }

    // Input

    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, double seconds);
    void Touch(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    // Above 1 the fingers spread.
    void Pinch(float factor);
    // Counter-clockwise.
    void Twist(float degrees);
    void Back();
    void Type(std::string_view text);
    void Reveal(std::string_view path);
    void SetOnline(bool isOnline);

    // Looking

    engine::Object& Find(std::string_view path) const;
    std::vector<std::string> Windows() const;
    // Each open window's frame (its card, or its whole root if it has none), by the window's name.
    std::map<std::string, glm::ivec4> Frames() const;
    std::vector<Widget> Texts() const;
    std::vector<Widget> Buttons() const;
    std::string SaveText() const;
    Stats GetStats() const;
    void Shot(const std::filesystem::path& file);
    // The median milliseconds of a drawn frame. The lesser layers give the floor under the same game.
    double Draw(int frames, engine::Layers layers = engine::Layers::All);

private:
    // Where one finger is (y up) as a gesture goes from 0 to 1.
    using Stroke = std::function<engine::Vec2(float)>;

    void Gesture(const std::vector<Stroke>& fingers, double seconds);
    void TwoFingerGesture(const Stroke& offsetFromMiddle);
    bool StepOnce();

    int errorsAtStart;
    bool isLoaded = false;
    App app;
    engine::WindowlessHost host;
};

}  // namespace velmora
