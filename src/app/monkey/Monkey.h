#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "app/drive/Driver.h"
#include "app/monkey/Dice.h"
#include "app/monkey/Inspector.h"

namespace velmora {

// Plays the game at random, as no sensible player would, and notes each different fault once. Every so often it comes
// to its senses and must find its way back to a working park. The same options give the same run.
// The source is split by job: the run, Actions, and Escape.
class Monkey {
public:
    struct Finding {
        std::string fault;
        double seconds;  // into the run
        std::string lastActions;
    };

    // Runs at every start of the game, before its first frame.
    std::function<void()> beforeBoot;
    // Runs for each new finding, between two actions, while the game still shows it.
    std::function<void(const Finding&, Driver&)> onFinding;

    // Whether a frame is drawn now and then, which needs GL.
    bool draws = true;

    explicit Monkey(Options options);

    // For at least that many simulated seconds, time away not counted.
    void Play(double seconds);

    const std::vector<Finding>& Findings() const { return findings; }
    const std::deque<std::string>& LastActions() const { return lastActions; }
    const std::set<std::string>& WindowsSeen() const { return windowsSeen; }
    double Seconds() const;
    // The running game, once Play has started it.
    Driver& Drive() { return *driver; }
    long ActionCount() const { return actionCount; }

private:
    struct Target {
        std::string path;
        engine::Vec2 point;  // screen pixels, y up

        bool IsQuitButton() const { return path.find("QuitGamePanel") != path.npos && path.ends_with("btnSkip"); }
    };

    void Start();
    void Restart(bool isKilled, double secondsLater);
    void Look();
    void Note(std::string_view action);
    void Report(const std::string& fault);

    // MonkeyActions.cpp
    void Act();
    void TapControl();
    void TapControlRepeatedly();
    void TapTwoControls();
    void HoldControl();
    void TapInPark();
    void TapAnywhere();
    void FollowTutorial();
    void Drag();
    void Scroll();
    void Pinch();
    void Twist();
    void PressBack();
    void Type();
    void Wait();
    void GoAway();
    void GoAwayMidTouch();
    void ToggleNetwork();
    void QuitOrKill();
    void Draw();
    std::vector<Target> TouchableControls() const;
    std::optional<Target> PickControl();
    engine::Vec2 AnyPoint();
    double AnyTimeAway();
    void Press(std::initializer_list<engine::Vec2> fingers, double seconds = 0);

    // MonkeyEscape.cpp
    void Escape();
    bool FinishTutorial();
    bool ReachBarePark();
    void TryToLeave(int attempt);
    std::string WhatDoesNotWork();

    Options options;
    Dice dice;
    Inspector inspector;
    std::optional<Driver> driver;

    double secondsBeforeThisStart = 0;
    double staysUntil = 0;
    long actionCount = 0;
    std::map<std::string, int> tapCounts;  // by path
    std::set<std::string> windowsSeen;
    std::deque<std::string> lastActions;
    std::vector<Finding> findings;
    std::size_t announced = 0;
};

}  // namespace velmora
