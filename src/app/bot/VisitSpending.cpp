/*
 * Spends coins and hearts, and collects quest rewards and free offers. Shop asks for a fresh
 * ranking before each purchase, since the last one changed the wallet and the prices, and hands
 * its choice to Buy. The methods share one pattern: look in the save whether there is something to
 * get, Open the window, Press the button. Most of them then compare the save with what it was, and
 * note a fault if a tap changed nothing. A window left open at the end is closed by Play's
 * ReturnToPark.
 */
#include "app/bot/Visit.h"
#include "app/drive/Driver.h"
#include "core/Data.h"
#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "progression/quests/QuestPanel.h"
#include "progression/staff/StaffCardView.h"
#include "progression/upgrades/UpgradePanel.h"
#include "rewards/boosters/Boosters.h"

namespace velmora::bot {
namespace {

using Kind = Purchase::Kind;

// Cheap levels are bought a handful at a time, rather than hopping from card to card for each.
constexpr int kLevelsInARow = 5;
// While saving for something big, the player soon wants a few small things that cost this share of the wallet.
constexpr double kPatienceSeconds = 30;
constexpr int kTreatsAtOnce = 2;
constexpr double kTreatShare = 0.1;
constexpr double kLongestShoppingSeconds = 45;
// After a build: long enough for the rating prompt to come, so that it does not land under the next tap.
constexpr double kAdmiringSeconds = 1.5;

int LevelOf(std::string_view uid) {
    const auto* entry = Saved().inventorySaveStructures.GetStructureSaveData(uid);
    // A uid without an entry in the save counts as level 0.
    return entry ? entry->lv : 0;
}

// Grows with every purchase of any kind.
size_t Belongings(const Purchase& purchase) {
    // The sum means nothing by itself: Buy compares it before and after. For levels the difference
    // is the number bought, so 12 that becomes 17 is five levels.
    return LevelOf(purchase.uid) + Saved().inventorySaveStructures.investSaveData.size() +
           Saved().upgrade_Manager_Inventory.IsBought(purchase.uid);
}

bool CanPromote(const StaffInventory::Data& member) {
    const auto staff = Design().GetStaffData(member.uid);
    const auto cards = CardProgress::Of(*staff, member.lv);
    // The card progress is tested before it is read; a member for whom there is none cannot be
    // promoted.
    return cards && cards->IsEnough() && Saved().heartCurrency >= staff->GetNextLvData(member.lv)->UpgradeCostHeart;
}

}  // namespace

void Visit::Shop() {
    const bool isImpatient = Elapsed() - lastPurchaseTime > kPatienceSeconds;
    int treatsLeft = isImpatient ? kTreatsAtOnce : 0;
    for (const double end = Elapsed() + kLongestShoppingSeconds; Elapsed() < end;) {
        const std::vector<Purchase> offers = OffersBestFirst(world, upgrades);
        auto choice = offers.begin();
        // The best offer is beyond the wallet, so the player saves for it, unless it has waited
        // too long and may have a few treats.
        if (choice != offers.end() && choice->ShareOfWallet() > 1) {
            // A patient player has 0 treats and leaves at once. With 2, two purchases go through
            // and the third pass leaves.
            if (treatsLeft-- == 0) return;
            // The list is ranked, so this finds the best among the cheap: with 5000 coins, the
            // first that costs 500 or less.
            choice = std::ranges::find_if(offers,
                                          [](const Purchase& offer) { return offer.ShareOfWallet() <= kTreatShare; });
        }
        // A purchase that fails ends the shopping, as the same offer would come first again.
        if (choice == offers.end() || !Buy(*choice)) return;
        // Takes the wait since the last purchase and restarts it in one step: purchases at 40 and
        // 100 seconds make a wait of 60.
        report.longestWait = std::max(report.longestWait, Elapsed() - std::exchange(lastPurchaseTime, Elapsed()));
    }
}

bool Visit::Buy(const Purchase& purchase) {
    if (!Open("btnUpgrade", "UpgradePanel")) return false;
    const bool isInvestment = purchase.kind == Kind::Investment;
    // The flag is the index: page 0 has the structures, page 1 the investments.
    const bool isOnPage = upgrades.pages[isInvestment]->IsActive();
    if (!isOnPage && !Press(isInvestment ? "UpgradePanel/investmentsTab" : "UpgradePanel/structuresTab")) return false;

    const size_t before = Belongings(purchase);
    const std::string card = fmt::format("UpgradePanel/{}{}", isInvestment ? "" : "card", purchase.uid);
    // A card that is out of sight does not follow the wallet.
    hand.Reach(driver.Find(card));
    // A manager takes two taps: the one on the card opens a window, and the button in there pays.
    const bool isPressed = purchase.kind == Kind::Manager
                               ? Press(card + "/btnUpgradeManager") && Press("Structure_Manager/btnEnough")
                               : Press(card + (isInvestment ? "/purcahseButton" : "/upgradeButton"));
    if (!isPressed) return false;
    // The save decides whether the tap sold something, not the look of the window.
    if (Belongings(purchase) == before) {
        NoteFault(fmt::format("{} sold nothing", card));
        return false;
    }

    if (purchase.kind == Kind::Build) driver.Step(kAdmiringSeconds);
    if (purchase.kind != Kind::Level) {
        report.acquired.push_back({Elapsed(), purchase.uid + (purchase.kind == Kind::Manager ? "'s manager" : "")});
        return true;
    }
    // Found once for the whole row of taps. The reference is tested before each one, in case the
    // button has gone.
    const engine::Ref<engine::Object> button = driver.Find(card + "/upgradeButton");
    // Starts at 1 because the first level is already bought. The cost stays that of the first
    // level while the wallet shrinks: a cost of 90 passes with 910 coins left (0.099) and stops at
    // 820 (0.11).
    for (int level = 1; level < kLevelsInARow && purchase.ShareOfWallet() <= kTreatShare; ++level) {
        if (!button || !hand.TapInPlace(*button)) break;
    }
    // Counted from the save, so a tap that bought nothing is not included.
    report.levels += static_cast<int>(Belongings(purchase) - before);
    return true;
}

void Visit::ClaimQuest() {
    // A copy, because claiming may put another quest in its place, and the uid is still needed for
    // the report.
    const QuestInventory::Data current = Saved().questInventory.currentQuest;
    const auto quest = QuestPanel::GetQuestData(current.uid);
    if (!quest || current.progress < QuestPanel::TargetOf(*quest)) return;
    if (Open("btnQuest", "QuestPanel") && Press("QuestPanel/claim")) report.questsClaimed.push_back(current.uid);
}

void Visit::TakeFreeBooster() {
    if (Saved().coinBoosterInventory.GetData(boosters::kFree) || !Open("btnCoinBooster", "CoinBoosterPanel")) return;
    if (!Press(fmt::format("CoinBoosterPanel/{}/shopButton", boosters::kFree))) return;
    // Sits through the video, so that its reward can be looked for in the save.
    ReturnToPark();
    if (!Saved().coinBoosterInventory.GetData(boosters::kFree)) NoteFault("the free booster's video paid nothing");
}

void Visit::TakeFreeChest() {
    const auto* left = Saved().iapAmountInventory.GetData(uids::kVideoChest);
    // No entry means that nothing has been used up yet. With an entry, there has to be some left.
    if ((left && left->amount <= 0) || !Open("btnIAP", "IAPPanel")) return;
    Press(fmt::format("IAPPanel/{}/buy", uids::kVideoChest));
}

void Visit::PromoteStaff() {
    for (const auto& member : std::vector(Saved().staffInventory.datas)) {
        if (!CanPromote(*member)) continue;
        const int before = member->lv;
        if (!Open("btnStaff", "StaffPanel") || !Press("StaffPanel/card" + member->uid)) return;
        if (!Press("StaffSpecificPanel/btnUpgrade")) return;
        if (member->lv == before) NoteFault(member->uid + " was not promoted");
        // One promotion is tried for each member in a turn, and what is counted is the change in
        // level.
        report.staffLevels += member->lv - before;
        // The next member starts from the park again, with the promotion's windows out of the way.
        ReturnToPark();
    }
}

}  // namespace velmora::bot
