#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/bot/Hand.h"
#include "app/bot/Purchase.h"
#include "app/bot/VisitReport.h"

namespace velmora {
class Structures;
class UI_Panel;
}  // namespace velmora

namespace velmora::bot {

// One sitting of a sensible player who pays nothing. It looks at the scene, the save and the design to decide, and
// changes the game only through its Hand and by waiting. The source is split by job: Windows, Spending and Park.
class Visit : private engine::Referable {
public:
    // The game has been loaded. `number` counts the visits so far, and varies the player's habits.
    Visit(Driver& driver, int number);

    // It is a DriveError if a screen cannot be left, or the game quits.
    VisitReport Play(double seconds);

private:
    double Elapsed() const;
    void NoteIslands();
    void NoteFault(std::string fault);

    // Windows.
    // Answers one window after another until the park is in sight.
    void ReturnToPark();
    void Answer(const UI_Panel& window);
    bool WantsVideoOf(std::string_view window) const;
    // Takes the player from the park to a window by its button.
    bool Open(std::string_view button, std::string_view window);
    // Taps a button that has to be there.
    bool Press(const std::string& path);

    // Spending and collecting.
    void Shop();
    bool Buy(const Purchase& purchase);
    void ClaimQuest();
    void TakeFreeBooster();
    void TakeFreeChest();
    void PromoteStaff();

    // The park.
    void StartWaitingStructures();
    void UseManagerSkill();
    void CollectGifts();
    void PopBubbles();
    void OpenFloatingChest();
    void TapForQuest();
    std::vector<Structures*> BuiltStructures() const;

    Driver& driver;
    Hand hand;
    int number;
    World& world;
    UpgradePanel& upgrades;
    VisitReport report;

    double startTime;
    double lastPurchaseTime = 0;
    int islandCount = 0;
    std::string lastWindow;  // answered last
    bool hasOpenedChest = false;
    bool isSteady = false;  // every structure has its manager, and none is sped up
    SuperBigFloat promised, earned;
};

}  // namespace velmora::bot
