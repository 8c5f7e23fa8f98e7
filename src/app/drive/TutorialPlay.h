#pragma once

namespace velmora {

class Driver;

// Touches the tip of one of the tutorial's arrows, or drags the park the way that an arrow at the screen's edge points.
// False when no arrow is showing.
bool FollowArrow(Driver& driver);

// How a newcomer takes the guide's lines: at a glance, or reading each one through before acting on it.
enum class Pace { Quick, Reading };

// Plays the tutorial as a newcomer does, by its arrows alone, and returns the seconds of game time that it took.
// The booster window is left open. It is a DriveError if the tutorial has not ended within the limit.
double FinishTutorial(Driver& driver, double limitSeconds = 300, Pace pace = Pace::Quick);

}  // namespace velmora
