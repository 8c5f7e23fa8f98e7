#include "app/drive/TutorialPlay.h"

#include "app/drive/Driver.h"
#include "app/drive/Target.h"
#include "platform/host/Screen.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPointer.h"

namespace velmora {
namespace {

// The time that a person takes to notice an arrow and reach for it.
constexpr double kReactionSeconds = 1;

}  // namespace

bool FollowArrow(Driver& driver) {
    const auto arrows = TutorialManager::current->GetObject().GetAllInChildren<TutorialPointer>();
    for (const TutorialPointer* arrow : arrows) {
        if (const auto tip = arrow->Tip()) {
            driver.Touch({tip->x, static_cast<float>(engine::Screen::Height()) - tip->y});
            return true;
        }
    }
    const auto far = std::ranges::find_if(arrows, &TutorialPointer::IsPointingTheWay);
    if (far == arrows.end() || TutorialManager::IsCameraLocked()) return false;
    target::BringIntoView(*(*far)->findTarget());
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
