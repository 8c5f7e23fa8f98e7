/*
 * Builds the shop window from the catalogue and runs the offers' clocks. Initialize clears the
 * sections and adds a tile for each row that passes IsListed and IsOnOffer; events that change the
 * offer simply call it again. Building or opening the window leads to RefreshLayout, which updates
 * the tiles and leaves scrolling and impressions to a routine at the end of the frame. Nothing is
 * built and no clock runs before the world has spawned, and time away reported earlier is kept
 * until then.
 */
#include "shop/panel/IAPPanel.h"

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/network/No_Internet_Panel.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "devtools/cheats/DebugPanel.h"
#include "liveops/events/Event_Panel.h"
#include "platform/host/Device.h"
#include "platform/text/Terms.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiRect.h"
#include "progression/staff/StaffCannotUpgradePanel.h"
#include "progression/staff/StaffPanel.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/VideoOffer.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "shop/catalogue/Products.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPContentRow.h"
#include "shop/panel/IAPGroupContent.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UIExtensions.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "world/World.h"
#include "world/idle/IdleEarn.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

using products::BundleType;
using products::StoreType;

constexpr const char* kAdPlacement = "IAPPanel_LootBox";

// A special offer that passes here gets its badge entry in the save even if IsOnOffer then keeps
// its tile out of the shop.
bool IsListed(const IAPContentData& row) {
    if (!row.Use || row.UID == products::kPreRegistration || products::IsOwned(row)) return false;
    // Chests need both the loot box system and unlocked staff; among the other rows just the staff
    // pack waits for staff.
    if (row.StoreType == StoreType::Chest) return !Tuning().isNotUseLootBoxSystem && Save().IsStaffUnlocked();
    return row.UID != products::kStaffPack || Save().IsStaffUnlocked();
}

bool IsOnOffer(const IAPContentData& row) {
    if (products::IsExpired(row)) return false;
    // A no-ads row with a timer stays until it expires. One without a timer is held back while the
    // kTimedNoAds offer runs: with 600 seconds left it is hidden, at 0 it appears.
    if (row.StoreType == StoreType::NoAds)
        return row.ShowTimer > 0 || products::OfferTimeLeft(products::kTimedNoAds) <= 0;
    return row.BundleType != BundleType::EventSeason || Event_Panel::isInEventTime;
}

// Picks the larger template and also closes the row, so the next small tile in that section starts
// a new one.
bool IsBigInRow(const IAPContentData& row) {
    return row.UID == products::kBigChest || (row.StoreType == StoreType::Booster && !row.IsConsumable);
}

}  // namespace

void IAPPanel::Awake() {
    GameController::onWorldSpawned.Add(this, &IAPPanel::OnWorldSpawned);
    IAPInfoPanel::onCallToSpawnIAPContent.Add(this, &IAPPanel::OnCallToSpawnIAPContent);
    uiPanel->OnTurnOn.Add(this, &IAPPanel::OnOpened);
    CoinBoosterPanel::onIAPShopBoosterTap.Add(this, &IAPPanel::OnIAPShopBoosterTap);
    StaffCannotUpgradePanel::onIAPShopChestTap.Add(this, &IAPPanel::OnIAPShopChestTap);
    StaffPanel::onGoToIAPChestTap.Add(this, &IAPPanel::OnIAPShopChestTap);
    IdleEarn::onCalculateOfflineTimer.Add(this, &IAPPanel::OnTimeAway);

    IAPCooldownInventory::onCooldownFinish.Add(this, &IAPPanel::OnCooldownFinish);
    IAPCountdownInventory::onExpired.Add(this, &IAPPanel::Initialize);
    engine::Terms::onLanguageChanged.Add(this, &IAPPanel::Initialize);
    Event_Panel::onInitialized.Add(this, &IAPPanel::Initialize);
    DebugPanel::onDisableLootBoxChanged.Add(this, &IAPPanel::Initialize);
    Structures::onPurchaseSuccess.Add(this, [this](const std::string& uid) {
        if (uid == uids::kShopRide) Initialize();
    });
    ListenForPurchases();
}

void IAPPanel::OnWorldSpawned(World& spawned) {
    // The world must be set first: without it Initialize returns at once and OnTimeAway would
    // store the seconds again instead of applying them. The exchange empties timePass, so the
    // stored time counts once.
    world = spawned;
    Initialize();
    OnTimeAway(std::exchange(timePass, 0));
    OfferUncollected();
}

// Building

void IAPPanel::Initialize() {
    if (!world) return;
    // The lists are emptied together with the sections, whose tiles are destroyed, so that
    // FindTile cannot return a tile of the previous build.
    iapContents.clear();
    iapContentRows.clear();
    for (IAPGroupContent* section : Sections()) section->Clear();

    for (const auto& row : products::All()) {
        if (!IsListed(*row)) continue;
        if (row->BundleType == BundleType::SpecialOffers) Saved().unseenInventory.notificationsIAP.Add(row->UID, false);
        if (IsOnOffer(*row)) AddTile(row);
    }

    for (IAPGroupContent* section : Sections()) section->ShowUnlessEmpty();
    RefreshLayout();
    // Raised last, so listeners find the new tiles in place.
    onInitialized(*iapController, *this);
}

void IAPPanel::AddTile(const std::shared_ptr<IAPContentData>& row) {
    IAPGroupContent& section = SectionFor(*row);
    const bool standsAlone = row->StoreType == StoreType::BundlePack || row->StoreType == StoreType::NoAds;
    IAPContentRow* tileRow = nullptr;
    if (!standsAlone) {
        bool opened = false;
        tileRow = &section.PlaceInRow(contentRow, IsBigInRow(*row), opened);
        if (opened) iapContentRows.emplace_back(tileRow);
    }
    engine::Object& parent = tileRow ? tileRow->GetObject() : section.PlaceAlone();

    auto& tile = engine::Instantiate<IAPContent>(TemplateFor(*row), parent);
    // PlaceInRow counts these entries to tell when a row is full, so a tile left out here would
    // let its row overfill.
    if (tileRow) tileRow->IAPContents().emplace_back(tile);
    tile.GetObject().name = row->UID;
    // The chest paid for with a video moves to the front of its row on screen; iapContents and the
    // row's own list keep the catalogue order.
    if (row->StoreType == StoreType::Chest && row->PurchaseType == products::PurchaseType::WatchVideo)
        tile.GetObject().SetSiblingIndex(0);
    tile.Initialize(row, iapController.Get(), world.Get());
    // The handler holds its own copy of the shared pointer, so the row stays valid as long as the
    // handler does.
    tile.onTap.Add(this, [this, row] { OnIAPTap(*row); });
    iapContents.emplace_back(tile);
}

std::array<IAPGroupContent*, 9> IAPPanel::Sections() const {
    return {groupPopularContent.Get(), groupEventSeasonContent.Get(), groupSpecialOffersContent.Get(),
            groupGemsContent.Get(),    groupDailyDealsContent.Get(),  groupBoosterContent.Get(),
            groupCoinsContent.Get(),   groupChestsContent.Get(),      groupNoAdsContent.Get()};
}

// StoreType decides first, and just bundle packs go on to BundleType. TemplateFor follows the same
// two steps, so a new type needs a case in both.
IAPGroupContent& IAPPanel::SectionFor(const IAPContentData& row) const {
    switch (row.StoreType) {
        case StoreType::Gem: return *groupGemsContent;
        case StoreType::Coin: return *groupCoinsContent;
        case StoreType::Booster: return *groupBoosterContent;
        case StoreType::Chest: return *groupChestsContent;
        case StoreType::NoAds: return *groupNoAdsContent;
        case StoreType::BundlePack: break;
    }
    switch (row.BundleType) {
        case BundleType::EventSeason: return *groupEventSeasonContent;
        case BundleType::SpecialOffers: return *groupSpecialOffersContent;
        case BundleType::DailyDeals: return *groupDailyDealsContent;
        case BundleType::Popular: break;
    }
    return *groupPopularContent;
}

void IAPPanel::OnCallToSpawnIAPContent(const std::string& iap_uid) {
    const auto row = Design().data.iapData.GetIAPContentData(iap_uid);
    if (!row) return;
    // The big chest is big only beside its neighbours in the shop: a pop-up shows it as the chest tile it is.
    const bool isChest = row->StoreType == StoreType::Chest;
    onFoundIAPContentToSpawn(isChest ? contentSmallChests : TemplateFor(*row), row->StoreType);
}

const engine::Template& IAPPanel::TemplateFor(const IAPContentData& row) const {
    switch (row.StoreType) {
        case StoreType::Gem: return contentSmallGems;
        case StoreType::Coin: return contentSmallCoins;
        case StoreType::Booster: return IsBigInRow(row) ? contentBigCoinBooster : contentSmallCoinBooster;
        case StoreType::Chest: return IsBigInRow(row) ? contentBigChests : contentSmallChests;
        case StoreType::NoAds: return contentBigNoAds;
        case StoreType::BundlePack: break;
    }
    switch (row.BundleType) {
        case BundleType::EventSeason: return contentBigEventSeason;
        case BundleType::SpecialOffers: return contentBigSpecialOffers;
        case BundleType::DailyDeals: return contentBigDailyDeals;
        case BundleType::Popular: break;
    }
    return contentBigPopular;
}

// Null means that the current build has no tile for the uid, as for an item that is owned or
// expired. Callers must check for it.
IAPContent* IAPPanel::FindTile(std::string_view uid) const {
    for (const auto& tile : iapContents) {
        if (tile->GetIAPContentData()->UID == uid) return tile.Get();
    }
    return nullptr;
}

// The window

void IAPPanel::OnOpened() {
    RefreshLayout();
    // A prewarm turns the window on too, and must not raise the connection notice or the video
    // prompt.
    if (UI_Prewarm::isPrewarming) return;
    if (!engine::Device::IsOnline()) No_Internet_Panel::Instance->OnNoInternet();
    // No entry means that no count is kept, so the video is offered; an entry at 0 stops the
    // prompt until OnCooldownFinish refills it.
    const auto* videosLeft = Saved().iapAmountInventory.GetData(products::kVideoChest);
    if (!videosLeft || videosLeft->amount > 0) VideoOffer(*this, kAdPlacement).Prompt();
}

void IAPPanel::OnIAPShopBoosterTap() {
    // Set before Show, because turning the window on starts the routine that reads the target.
    targetToSnap = groupBoosterContent;
    uiPanel->Show();
}

void IAPPanel::OnIAPShopChestTap() {
    targetToSnap = groupChestsContent;
    uiPanel->Show();
}

void IAPPanel::ShowNoConnectionNativeDialog() {
    uiPanel->Hide();
    AdManager::ShowNoConnectionNativeDialog();
}

void IAPPanel::RefreshLayout() {
    for (const auto& tile : iapContents) {
        tile->RefreshPrice();
        tile->RefreshAll();
    }
    // A build behind a closed window leaves the badge for the player to find.
    if (IsOnView()) Saved().unseenInventory.notificationsIAP.SeenAll();
    Restart(refreshLayoutCoroutine, RefreshLayoutCoroutine());
}

bool IAPPanel::IsOnView() const {
    return uiPanel->IsShown() && !UI_Prewarm::isPrewarming;
}

engine::Routine IAPPanel::RefreshLayoutCoroutine() {
    co_await engine::EndOfFrame();
    // Taken before the view check so that the flag is cleared even if the window has closed by
    // now. Left set, it would swallow the impressions of the next opening.
    const bool followsPurchase = std::exchange(isStillOnPanel, false);
    if (!IsOnView()) co_return;

    // The target is used once, so later refreshes leave the player's scroll position alone. With
    // the window closed the routine has already returned and the target is kept for the next
    // opening.
    if (const auto section = std::exchange(targetToSnap, nullptr)) {
        if (const auto* rect = engine::UiRect::Of(section->GetObject()))
            UIExtensions::ScrollToCeneter(*scrollRect, *rect);
    }
    // A rebuild after a purchase is not a new visit, so the special offers are not reported again.
    if (followsPurchase) co_return;
    for (const auto& tile : iapContents) {
        const IAPContentData& row = *tile->GetIAPContentData();
        if (row.BundleType == BundleType::SpecialOffers) onStarterPackUserImpression(row.UID);
    }
}

// The clocks

void IAPPanel::Update() {
    if (!world) return;
    // The clocks move in whole seconds and the rest is carried over: with 0.4 held and a frame of
    // 2 seconds, two ticks run and 0.4 remains.
    for (sinceTick += engine::Time::Delta(); sinceTick >= 1; sinceTick -= 1) {
        Saved().iapCountdownInventory.Countdown();
        Saved().iapCooldownInventory.Cooldown();
    }
}

void IAPPanel::OnTimeAway(float seconds) {
    if (!world) {
        // OnWorldSpawned applies this after the first build. A second report before then replaces
        // the first; it is not added to it.
        timePass = seconds;
        return;
    }
    Saved().iapCooldownInventory.TimePass(seconds);
    Saved().iapCountdownInventory.TimePass(seconds);
}

void IAPPanel::OnCooldownFinish(const std::string& uid) {
    const auto row = products::Find(uid);
    // Just rows that already have an amount entry are refilled. The refill comes before the
    // rebuild so that new tiles read the new amount, and onAmountRefill follows when those tiles
    // exist.
    if (row && Saved().iapAmountInventory.GetData(uid)) Saved().iapAmountInventory.Add(uid, row->Amount, false);
    Initialize();
    IAPContent::onAmountRefill(uid);
}

}  // namespace velmora
