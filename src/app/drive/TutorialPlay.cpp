#include "app/drive/TutorialPlay.h"

#include <set>

#include "app/drive/Driver.h"
#include "platform/host/Screen.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPointer.h"

namespace velmora {
namespace {

// The time that a person takes to notice an arrow and reach for it.
constexpr double kReactionSeconds = 1;

// How long a finger takes to drag the park the way that an arrow points.
constexpr double kPanSeconds = 0.4;

// Reading aloud in one's head, at about 200 words a minute.
constexpr double kSecondsPerWord = 0.3;

engine::Vec2 Screenshot(engine::Vec2 screen) {
    return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
}

// The time that it takes to read the guide's lines that have come up since the last look. Counters are not read.
double TimeToRead(const Driver& driver, std::set<std::string>& read) {
    double seconds = 0;
    for (const Driver::Widget& text : driver.Texts()) {
        const bool isGuide = text.path.find("TutorialManager/") != std::string::npos;
        if (!isGuide || text.text.find(" / ") != std::string::npos || !read.insert(text.text).second) continue;
        const auto words = std::ranges::count(text.text, ' ') + 1;
        seconds += static_cast<double>(words) * kSecondsPerWord;
    }
    return seconds;
}

}  // namespace

bool FollowArrow(Driver& driver) {
    const auto arrows = TutorialManager::current->GetObject().GetAllInChildren<TutorialPointer>();
    for (const TutorialPointer* arrow : arrows) {
        if (const auto tip = arrow->Tip()) {
            driver.Touch(Screenshot(*tip));
            return true;
        }
    }
    const auto far = std::ranges::find_if(arrows, &TutorialPointer::IsPointingTheWay);
    if (far == arrows.end() || TutorialManager::IsCameraLocked()) return false;
    // The park is dragged from the arrow at the edge towards the middle, which brings what it points at nearer.
    const engine::Vec2 edge((*far)->GetObject().Position());
    driver.Drag(Screenshot(edge), Screenshot(engine::Vec2(engine::Screen::Size()) / 2.0f), kPanSeconds);
    return true;
}

double FinishTutorial(Driver& driver, double limitSeconds, Pace pace) {
    const double start = engine::Time::Now();
    std::set<std::string> read;
    while (TutorialManager::inTutorial) {
        if (driver.HasQuit()) throw DriveError("the game has quit");
        if (engine::Time::Now() - start > limitSeconds) {
            throw DriveError(fmt::format("the tutorial is still going after {} seconds", limitSeconds));
        }
        if (pace == Pace::Reading) {
            if (const double reading = TimeToRead(driver, read); reading > 0) driver.Step(reading);
        }
        FollowArrow(driver);
        driver.Step(kReactionSeconds);
    }
    return engine::Time::Now() - start;
}

}  // namespace velmora
