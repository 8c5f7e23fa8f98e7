/*
 * Runs one visit from its first second to its report. Play finishes a pending tutorial, then loops
 * until the time is up: it returns to the park, carries out the habit that is most overdue or lets
 * a second pass, and notes new islands. The habits share the report, the hand and the time of the
 * last purchase. Alongside, the loop adds up what the tickets paid and what the idle figure
 * promised, so that the two can be compared at the end.
 */
#include "app/bot/Visit.h"

#include "app/drive/Driver.h"
#include "app/drive/TutorialPlay.h"
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"
#include "progression/quests/QuestPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "world/World.h"
#include "world/islands/Island.h"
#include "world/structures/Structures.h"

namespace velmora::bot {
namespace {

// How long the player just looks at the park between two things to do.
constexpr double kGlanceSeconds = 1;

template <class T>
T& InScene() {
    // T has to be in the scene, as the result is dereferenced untested.
    return *engine::Stage::Root().GetInChildren<T>(true);
}

}  // namespace

Visit::Visit(Driver& driver, int number)
    : driver(driver),
      hand(driver),
      number(number),
      world(InScene<World>()),
      upgrades(InScene<UpgradePanel>()),
      startTime(engine::Time::Now()),
      islandCount(static_cast<int>(std::ranges::count_if(world.islands, &Island::IsUnlocked))) {}

VisitReport Visit::Play(double seconds) {
    if (TutorialManager::inTutorial) {
        FinishTutorial(driver, seconds);
        // The tutorial uses up part of the visit's time. The wait for a purchase is counted from
        // its end.
        report.tutorialDone = lastPurchaseTime = Elapsed();
    }
    Structures::onReceiveTicketPrice.Add(static_cast<Referable*>(this),
                                         [this](const SuperBigFloat& ticket, Structures&, Visitor&) {
                                             // The loop below sets isSteady at the start of a
                                             // round, and tickets count by that flag until the
                                             // next one.
                                             if (isSteady) earned.Add(ticket);
                                         });

    // The habit that has been due the longest comes next.
    struct Habit {
        void (Visit::*act)();
        double period;
        double due = 0;
    };
    // All are due at 0 and ties go to the first, so the order here is that of the first turn. The
    // free chest's period is the whole visit, which puts its second turn past the end.
    Habit habits[] = {
        {&Visit::TakeFreeBooster, 60},       {&Visit::ClaimQuest, 10},
        {&Visit::StartWaitingStructures, 4}, {&Visit::Shop, 15},
        {&Visit::TapForQuest, 10},           {&Visit::PopBubbles, 10},
        {&Visit::UseManagerSkill, 120},      {&Visit::CollectGifts, 120},
        {&Visit::OpenFloatingChest, 60},     {&Visit::PromoteStaff, 300},
        {&Visit::TakeFreeChest, seconds},
    };

    driver.Step(kGlanceSeconds);
    while (Elapsed() < seconds) {
        const double before = Elapsed();
        const SuperBigFloat figure = world.GetIdleEarning(true);
        isSteady = std::ranges::all_of(BuiltStructures(), [](const Structures* structure) {
            return structure->IsManagerHired() && structure->RunSpeed() == 1;
        });

        ReturnToPark();
        const auto habit = std::ranges::min_element(habits, {}, &Habit::due);
        if (habit->due <= Elapsed()) {
            (this->*habit->act)();
            // Counted from the end of the habit, so a long one does not fall due again at once.
            habit->due = Elapsed() + habit->period;
            ReturnToPark();
        } else {
            driver.Step(kGlanceSeconds);
        }

        // The income may change during the round, so the mean of both ends is used: 100 before and
        // 120 after promise 1100 over 10 seconds.
        const SuperBigFloat meanFigure = figure.Plus(world.GetIdleEarning(true)).Divide(2);
        if (isSteady) promised.Add(meanFigure.Multiply(static_cast<float>(Elapsed() - before)));
        NoteIslands();
    }

    const auto& quests = InScene<QuestPanel>();
    report.quest = fmt::format("{}: {} {}", Saved().questInventory.currentQuest.uid,
                               quests.questDescription->PlainText(), quests.progressText->PlainText());
    // The wait that is still running when the visit ends counts too.
    report.longestWait = std::max(report.longestWait, Elapsed() - lastPurchaseTime);
    report.idleFigure = world.GetIdleEarning(true);
    // Without a steady round nothing was promised, and the ratio stays empty.
    if (promised > 0) report.realOverIdle = SuperBigFloat::ToFloat(earned.Divide(promised));
    return report;
}

double Visit::Elapsed() const {
    return engine::Time::Now() - startTime;
}

void Visit::NoteIslands() {
    // The count of unlocked islands is also the index of the next one. With 2 unlocked, islands[2]
    // is tested and noted as island 3.
    while (islandCount < std::ssize(world.islands) && world.islands[islandCount]->IsUnlocked()) {
        report.islandsReached[++islandCount] = Elapsed();
    }
}

void Visit::NoteFault(std::string fault) {
    // A habit may fail the same way many times, but the same text is listed once.
    if (std::ranges::count(report.faults, fault) == 0) report.faults.push_back(std::move(fault));
}

}  // namespace velmora::bot
