#include "app/drive/TutorialPlay.h"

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

engine::Vec2 Screenshot(engine::Vec2 screen) {
    return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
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

double FinishTutorial(Driver& driver, double limitSeconds) {
    const double start = engine::Time::Now();
    while (TutorialManager::inTutorial) {
        if (driver.HasQuit()) throw DriveError("the game has quit");
        if (engine::Time::Now() - start > limitSeconds) {
            throw DriveError(fmt::format("the tutorial is still going after {} seconds", limitSeconds));
        }
        FollowArrow(driver);
        driver.Step(kReactionSeconds);
    }
    return engine::Time::Now() - start;
}

}  // namespace velmora
