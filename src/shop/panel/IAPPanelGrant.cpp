/*
 * Takes a purchase from its arrival to the granted reward. WaitForThankYou appends it to a waiting
 * list in the save and announces it; Collect later takes the front entry, and OnIAPBoughtCallback
 * grants it. If the row brings a loot box, a box-only entry takes its place at the front until
 * OpenLootBox hands the box over. Restored purchases skip the list and go straight to
 * OnIAPBoughtCallback, which then leaves out consumables. The list is updated before a reward is
 * given, and the save is written at the end of the frame.
 */
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "devtools/cheats/DebugPanel.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/scene/Log.h"
#include "progression/quests/QuestPanel.h"
#include "rewards/lootbox/LootBoxInfoPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/catalogue/Products.h"
#include "shop/flow/IAPFlowPanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/records/UncollectedPurchases.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "world/World.h"

namespace velmora {
namespace {

namespace Log = engine::Log;
using products::BundleType;
using products::PurchaseType;
using products::StoreType;

// A daily deal pays its gems day by day.
float GemRewardOf(const IAPContentData& row) {
    // Zero here stops both the grant and the flying gems; GrantConsumables books the daily
    // payments through AddIAPDailyRewards.
    return products::IsDailyDeal(row) ? 0 : row.GemReward;
}

// Gives the row under which the box is opened: a chest itself, or for a bundle the catalogue row
// found by the same ChestReward. Null means that the row brings no box.
std::shared_ptr<IAPContentData> ChestOf(const std::shared_ptr<IAPContentData>& row) {
    if (row->ChestReward.empty()) return nullptr;
    if (row->StoreType == StoreType::Chest) return row;
    return Design().data.iapData.GetIAPContentDataByLootBoxReward(row->ChestReward);
}

}  // namespace

void IAPPanel::ListenForPurchases() {
    IAPContent::onBought.Add(this, [this](const IAPContentData& row, engine::Vec3, IAPContent*, bool isAds) {
        // Marked as coming from a tile, which is what lets ReportTilePurchase report it once it is
        // collected.
        WaitForThankYou(row, true, isAds);
    });
    IAPInfoPanel::onBought.Add(this, [this](const IAPContentData& row, engine::Vec3) { WaitForThankYou(row, false); });
    Mail_Box_Panel::onGotIAP.Add(this, &IAPPanel::Mail_Box_Panel_onGotIAP);
    QuestPanel::onLootBoxGained.Add(this, &IAPPanel::OnLootBoxGained);
    DebugPanel::onCheatLootBoxCheat.Add(this, &IAPPanel::OnLootBoxGained);
    LootBoxPanel::onOpenLootBoxAgain.Add(this, &IAPPanel::OnRepurchase);
    LootBoxInfoPanel::onOpenLootBoxAgain.Add(this, &IAPPanel::OnRepurchase);
    IAPController::onSuccessRestoreArgs.Add(this, &IAPPanel::OnSuccessRestoreArgs);

    IAPFlowPanel::onThankYouTap.Add(this, &IAPPanel::Collect);
    IAPFlowPanel::onTriggerLootBox.Add(this, &IAPPanel::OpenLootBox);
    IAPFlowPanel::onFinalizeRewardFlyEffect.Add(this, [this](engine::Vec3 position, bool) { FlyRewards(position); });
    IAPFlowPanel::onCheatRestore.Add(this, &IAPPanel::OnCheatRestore);
}

// Only at the end of the frame has the giver (a quest, a mail) also recorded that it gave.
engine::Routine IAPPanel::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    Save().Save(true);
}

// Arriving

void IAPPanel::OnIAPTap(const IAPContentData& row) {
    // Special offers have their own try event and do not raise onUserTry; other tiles raise it
    // just when sold for real money.
    if (row.BundleType == BundleType::SpecialOffers) return onStarterPackUserTry(row.UID);
    if (row.PurchaseType == PurchaseType::IAP) onUserTry(row.UID);
}

void IAPPanel::OnRepurchase(const std::string& iapUID) {
    Log::Info("OnRepurchase >> iapUID: {}", iapUID);
    // Buying again runs the tile's own buy handler, so nothing happens if the current build has no
    // tile for the uid.
    if (IAPContent* tile = FindTile(iapUID)) tile->OnBuyTap();
}

void IAPPanel::Mail_Box_Panel_onGotIAP(const std::string& iapUID) {
    if (const auto row = products::Find(iapUID)) WaitForThankYou(*row, false);
}

void IAPPanel::OnLootBoxGained(const std::string& lootBoxUID) {
    const auto chest = Design().data.iapData.GetIAPContentDataByLootBoxReward(lootBoxUID);
    if (!chest || Tuning().isNotUseLootBoxSystem) return;
    if (IAPContent* tile = FindTile(chest->UID)) {
        tile->OnLootBoxGained();
    } else {
        IAPContent::onBought(*chest, {}, nullptr, false);
    }

    // This relies on onBought having been handled at once: WaitForThankYou has appended the box,
    // so the last entry is the one to mark. The mark keeps a gift from using up one of the chest's
    // purchases.
    auto waiting = UncollectedPurchases::Read();
    waiting.back().isGift = true;
    UncollectedPurchases::Write(waiting);
}

void IAPPanel::OnLateDelivery(const std::string& sku) {
    const auto row = FindRow(products::All(), &IAPContentData::Sku, sku);
    if (!row || row->UID == products::kPreRegistration) return;
    const bool isWaiting = Contains(UncollectedPurchases::Read(), UncollectedPurchases::Entry{row->UID});
    // Each delivery of a consumable is a further unit and is accepted. A lasting item is accepted
    // just when it is neither waiting nor owned, so a repeated delivery does not grant it twice.
    if (row->IsConsumable || !(isWaiting || products::IsOwned(*row))) WaitForThankYou(*row, false);
}

void IAPPanel::WaitForThankYou(const IAPContentData& row, bool isFromTile, bool isAds) {
    auto waiting = UncollectedPurchases::Read();
    // The entry is stored before onFinishBought is raised, so a Collect that follows from it finds
    // the purchase.
    waiting.push_back({row.UID});
    UncollectedPurchases::Write(waiting);
    Restart(saveRoutine, SaveAtEndOfFrame());

    // Kept in memory and not in the waiting list, so a purchase collected after a restart is not
    // reported as a tile purchase.
    if (isFromTile) boughtOnTiles.push_back(row.UID);
    onFinishBought(true, row.UID, isAds || row.PurchaseType == PurchaseType::Gem);
}

void IAPPanel::OfferUncollected() {
    auto waiting = UncollectedPurchases::Read();
    // Entries whose row has left the catalogue are dropped here, because Collect uses the row it
    // finds without a null check.
    std::erase_if(waiting, [](const auto& entry) { return !products::Find(entry.uid); });
    UncollectedPurchases::Write(waiting);
    for (const auto& entry : waiting) onFinishBought(true, entry.uid, false);
}

// Collecting

void IAPPanel::Collect() {
    auto waiting = UncollectedPurchases::Read();
    if (waiting.empty()) return;
    const UncollectedPurchases::Entry entry = waiting.front();
    collected = products::Find(entry.uid);
    // Buy-again stays available just for a chest collected in full; a bundle's box or a box left
    // over from before hides it.
    isHideBuyAgain = entry.isBoxOnly || collected->StoreType != StoreType::Chest;
    // The other rewards of this entry were granted earlier and just its box is due, for example
    // after a restart in between. The entry stays in front, where OpenLootBox expects it.
    if (entry.isBoxOnly) return onIAPBoughtCallbackFinish();

    waiting.erase(waiting.begin());
    // The box takes the place of the purchase: a list of bundle, gems becomes box, gems. Writing
    // this before the grant means that a second Collect cannot grant the same purchase again.
    if (const auto chest = ChestOf(collected)) waiting.insert(waiting.begin(), {chest->UID, true});
    UncollectedPurchases::Write(waiting);
    OnIAPBoughtCallback(*collected, false, entry.isGift);
}

void IAPPanel::OnIAPBoughtCallback(const IAPContentData& row, bool isRestoreIAP, bool isGift) {
    Restart(saveRoutine, SaveAtEndOfFrame());
    // A restore brings back lasting things, so among boosters just the permanent one is given
    // again.
    const bool givesBooster = !isRestoreIAP || row.UID == products::kPermanentBooster;
    // A catalogue amount of 0 still gives one booster.
    if (givesBooster && Design().data.boosterData.GetData(row.BoosterReward))
        onBoosterMultiplerBought(row.BoosterReward, std::max(row.BoosterRewardAmount, 1));
    if (!isRestoreIAP) GrantConsumables(row);
    const bool hasOwnershipChanged = GrantPossessions(row);
    if (!isGift) UseUpOnePurchase(row);

    if (!isRestoreIAP) ReportTilePurchase(row);
    if (row.PurchaseType == PurchaseType::IAP) onIAPBoughtSuccess(row, *iapController);
    if (hasOwnershipChanged) {
        // Set before Initialize, whose layout routine reads the flag to skip the impressions. The
        // rebuild is needed because owned rows leave the shop.
        isStillOnPanel = true;
        Initialize();
    }
    if (!isRestoreIAP) onIAPBoughtCallbackFinish();
}

SuperBigFloat IAPPanel::CoinRewardOf(const IAPContentData& row) const {
    if (!row.UID.starts_with(products::kCoinPackPrefix)) return row.CoinReward;
    // With an idle earning of 50, a pack whose CoinReward is 3600 grants 180000 coins. This needs
    // the world, while other rows pay their CoinReward as it stands.
    return world->GetIdleEarning(true).Multiply(row.CoinReward);
}

// The wallets change quietly: their counters catch up as the rewards fly in.
void IAPPanel::GrantConsumables(const IAPContentData& row) {
    if (GemRewardOf(row) > 0) Save().GiveMeHardCurrency(GemRewardOf(row), true);
    if (row.CoinReward > 0) Save().GiveMeSoftCurrency(CoinRewardOf(row), true);
    if (row.HeartReward > 0) Save().GiveMeHeartCurrency(row.HeartReward, true);
    if (products::IsDailyDeal(row)) Save().AddIAPDailyRewards(row.UID, products::kDailyDealDays);
}

bool IAPPanel::GrantPossessions(const IAPContentData& row) {
    auto& bought = Saved().iapBundleBoughtInventory;
    const bool isNoAds = row.StoreType == StoreType::NoAds;
    // A daily deal is also a bundle pack but is not recorded as bought here, so it does not count
    // as a one-time item.
    const bool isOneTime = (row.StoreType == StoreType::BundlePack && !products::IsDailyDeal(row)) ||
                           row.UID == products::kPermanentBooster;
    if (isNoAds) Saved().isNoAds = true;
    if (isOneTime) bought.AddBoughtBundle(row.UID);

    if (!row.StructureReward.empty()) {
        Save().AddAttaction(row.StructureReward, 1);
        // Offers with the same structure are marked as bought together, so that a second one does
        // not sell it again. This walks the present tiles, before a rebuild replaces them.
        for (const auto& tile : iapContents) {
            const IAPContentData& sibling = *tile->GetIAPContentData();
            if (sibling.StructureReward == row.StructureReward) bought.AddBoughtBundle(sibling.UID);
        }
    }
    if (!row.StaffReward.empty()) Saved().staffInventory.Add(row.StaffReward, 1);
    return isNoAds || isOneTime;
}

void IAPPanel::UseUpOnePurchase(const IAPContentData& row) {
    auto* left = Saved().iapAmountInventory.GetData(row.UID);
    // A row without an amount entry is used up by one purchase. With an amount of 3, the third
    // purchase brings it to 0 and starts the cooldown, if the row has one.
    const bool isUsedUp = !left || --left->amount <= 0;
    if (isUsedUp && row.CooldownTimer > 0) Saved().iapCooldownInventory.Add(row.UID, row.CooldownTimer);
}

void IAPPanel::ReportTilePurchase(const IAPContentData& row) {
    // Purchases from pop-ups, mail and late deliveries were not noted as tile purchases, so they
    // end here.
    if (!Contains(boughtOnTiles, row.UID)) return;
    RemoveBy(boughtOnTiles, std::identity{}, row.UID);

    // Gem purchases of boosters and coins have their own events and return before
    // onIAPBoughtSuccessForAnalytic.
    if (row.PurchaseType == PurchaseType::Gem && row.StoreType == StoreType::Booster)
        return onCoinBoosterBought(row.UID);
    if (row.PurchaseType == PurchaseType::Gem && row.StoreType == StoreType::Coin) return onCoinBought(row.UID);
    (row.BundleType == BundleType::SpecialOffers ? onStarterPackUserSuccess : onUserSuccess)(row.UID);
    onIAPBoughtSuccessForAnalytic(row, *iapController);
}

void IAPPanel::OpenLootBox() {
    auto waiting = UncollectedPurchases::Read();
    // The trigger opens a box just when Collect has left a box-only entry in front.
    if (waiting.empty() || !waiting.front().isBoxOnly) return;
    const auto chest = products::Find(waiting.front().uid);
    // The entry is removed before the box is announced. From then on the list no longer offers it,
    // which is why listeners must roll the box at once.
    waiting.erase(waiting.begin());
    UncollectedPurchases::Write(waiting);
    Restart(saveRoutine, SaveAtEndOfFrame());

    // Collect must have run first, since it sets the row read here. After a bundle this is the
    // bundle, while chest is the row of its box.
    Log::Info("OnIAPBoughtCallbackOnlyLootBox >> iapContentData: IAPContentData >> iapContentData.Name: {}",
              collected->m_Name());
    if (chest != collected) Log::Info("Found");
    onLootBoxBought(*chest, IAPContent::PriceText(*chest, iapController.Get()), isHideBuyAgain);
}

// Shows the rewards of the collected row without granting them. Amounts are worked out afresh, so
// a coin pack follows the idle earning of this moment, and a zero amount sends nothing.
void IAPPanel::FlyRewards(engine::Vec3 position) {
    if (!collected) return;
    const auto fly = [position](const SuperBigFloat& amount, CurrencyType currency) {
        if (amount > 0) onRewardSendPosition(position, amount, currency, false, 0);
    };
    if (const auto booster = Design().data.boosterData.GetData(collected->BoosterReward))
        fly(booster->data.Booster_Multiplier, CurrencyType::coinBooster);
    fly(GemRewardOf(*collected), CurrencyType::hard);
    fly(CoinRewardOf(*collected), CurrencyType::soft);
    fly(collected->HeartReward, CurrencyType::heart);
}

// Restoring

void IAPPanel::OnSuccessRestoreArgs(const engine::StorePurchase& args, bool isManual) {
    Log::Info("IAPController_onSuccessRestoreArgs >> isManual: {}", isManual ? "True" : "False");
    // A delivery not marked as restored is a purchase that arrived late, so it joins the waiting
    // list like a new one. Automatic restores stop at the next check.
    if (!args.isRestored) return OnLateDelivery(args.product.id);
    if (!isManual) return;

    std::vector<std::string> restored;
    for (const auto& row : products::All()) {
        // Rows may share a Sku, so the walk goes on after a match and restores each of them.
        if (row->Sku != args.product.id) continue;
        OnIAPBoughtCallback(*row, true);
        restored.push_back(row->Sku);
    }
    if (!restored.empty()) Saved().isRestoreIAPSuccess = true;
    // Raised even with an empty list, so listeners also learn that nothing was found.
    onRestoreSuccess(restored);
}

void IAPPanel::OnCheatRestore(const std::string& sku) {
    // Skus pile up over several calls and the event reports them all; an empty sku starts the list
    // anew.
    if (sku.empty()) return sku_restored.clear();
    Log::Info("Cheat sku: {}", sku);
    if (const auto row = FindRow(products::All(), &IAPContentData::Sku, sku)) {
        OnIAPBoughtCallback(*row, true);
        sku_restored.push_back(sku);
    }
    if (!sku_restored.empty()) onRestoreSuccess(sku_restored);
}

}  // namespace velmora
