/*
 * Draws one shop item at the level the player can buy next, and carries out the purchase.
 * VisualizeAll works out isMaxLv and shopData from the save, and the other methods rely on these
 * cached values, so it must run after each change of level. A video level pays out through the
 * offer's callback; a token level raises onBuying and is paid for when the thank-you event comes
 * back with the item's id. Both end in GiveReward, which pays, records the level and raises
 * onClaim, on which Event_Panel redraws the cards.
 */
#include "liveops/events/Event_Shop_Content.h"

#include "core/design/Database.h"
#include "core/design/EnumNames.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "liveops/events/Event_Panel.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/flow/IAPFlowPanel.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"
#include "world/World.h"

namespace velmora {
namespace {

using engine::Term;
using enum Event_Shop_Level_Data::ShopRewardType;

const Event_Shop_Level_Data& Levels() {
    return Design().data.event_Shop_Level_Data;
}

bool IsSpeedBooster(const std::string& uid) {
    return uid.find("BS") != uid.npos;
}

const BoosterContentData::Data& BoosterRow(const std::string& uid) {
    return Design().data.boosterData.GetData(uid)->data;
}

std::string CooldownText() {
    return GetTimerTextBySecond::ToStringFullMin(Saved().eventFreeLolipopCooldown);
}

// A structure that shares its skins with another gives both the same look.
void GiveSkin(const std::string& uid) {
    if (const auto skin = Design().GetStructuresSkinData(uid)) {
        const std::string twin = Design().GetSharedSkinsStructureUID(skin->data.Target_Structure);
        // The twin's skin is named by the twin's uid followed by the last two characters of this
        // one: a uid ending in "01" and a twin "S7" give "S701". The uid must therefore have at
        // least two characters.
        if (!twin.empty()) Saved().skinsInventory.BoughtSkin(twin + uid.substr(uid.size() - 2));
    }
    Saved().skinsInventory.BoughtSkin(uid);
}

}  // namespace

void Event_Shop_Content::Awake() {
    btnClaim->onClick.Add(this, &Event_Shop_Content::OnClaimButtonTap);
}

// Listens from here and not from Awake: a card under a closed window has not woken, yet it feeds the HUD's badge.
void Event_Shop_Content::ParseData(std::shared_ptr<Event_Shop_Data::Data> item) {
    data = std::move(item);
    GetObject().name = fmt::format("item{}", data->RewardId);
    // Draws before subscribing, because the handlers below read shopData, which VisualizeAll sets.
    VisualizeAll();

    Saved().eventCurrency.onChangeValue.Add(this, &Event_Shop_Content::VisualizeProgress);
    IAPFlowPanel::onThankYouTapEvent.Add(this, &Event_Shop_Content::IAPFlowPanel_onThankYouTapEvent);
    World::onEventFreeLolipopCooldownCount.Add(this, &Event_Shop_Content::World_onEventFreeLolipopCooldownCount);
}

// A discarded card exists until the end of the frame, so without this it could still answer events
// and change badges beside its successor.
void Event_Shop_Content::RemoveDelegate() {
    Saved().eventCurrency.onChangeValue.RemoveAll(this);
    IAPFlowPanel::onThankYouTapEvent.RemoveAll(this);
    World::onEventFreeLolipopCooldownCount.RemoveAll(this);
}

// Buying

void Event_Shop_Content::OnClaimButtonTap() {
    if (isMaxLv) return;
    if (shopData->RequireAd) {
        // No event follows when a video level cannot be claimed; the not-enough events belong to
        // token levels.
        if (IsBuyAble()) offer.Play([this] { GiveReward(); });
    } else if (IsBuyAble()) {
        onBuying(data->RewardId, Title(), Picture());
    } else {
        (Event_Panel::HasVipBundle() ? onNotEnoughWithVIPPack : onNotEnough)();
    }
}

void Event_Shop_Content::IAPFlowPanel_onThankYouTapEvent(int id) {
    if (id != data->RewardId || isMaxLv) return;
    // The balance may have changed since the tap, so the reward depends on Spend's result and not
    // on the earlier check.
    if (Saved().eventCurrency.Spend(static_cast<float>(shopData->RequireEventToken))) GiveReward();
}

void Event_Shop_Content::GiveReward() {
    PayOut();
    Saved().eventInventory.ClaimShop(data->RewardId, shopData->RewardAmount);
    // Asks the save and not isMaxLv, which is stale until the next VisualizeAll. The cooldown must
    // be set before onClaim: the redraw would otherwise find every level bought with no rest left,
    // and ResetIfRested would put the item back on sale at once.
    if (shopData->RequireAd && HasBoughtEveryLevel()) {
        Saved().eventFreeLolipopCooldown = Tuning().eventFreeLolipopCooldown;
    }
    onClaim();
}

// A buff pays nothing here: the game's rules read it from the saved row.
void Event_Shop_Content::PayOut() const {
    const std::string& reward = shopData->RewardAmount;
    // RewardAmount is a number for tokens and gems but a uid for boosters and skins, where this
    // value goes unused.
    const SuperBigFloat amount = engine::ParseFloat(reward).value_or(0);
    const engine::Vec3 position = GetObject().Position();
    switch (shopData->RewardType) {
        case EventToken:
            Save().GiveMeEventCurrency(amount, true);
            return onRewardSendPosition(position, amount, CurrencyType::_event, false, 0);
        case Gem:
            Save().GiveMeHardCurrency(amount, true);
            return onRewardSendPosition(position, amount, CurrencyType::hard, false, 0);
        case Booster:
            onBoosterMultiplerBought(reward);
            return onRewardSendPosition(position, 0, CurrencyType::coinBooster, false, 1);
        case StructureSkins: onStructureSkinPurchase(reward); return GiveSkin(reward);
        default: return;
    }
}

void Event_Shop_Content::World_onEventFreeLolipopCooldownCount(int id, float secondsLeft) {
    if (id != data->RewardId) return;
    // Drawing calls ResetIfRested, which puts the item back on sale once the saved cooldown is at
    // zero too.
    if (secondsLeft <= 0) return VisualizeAll();
    txtCooldown->SetText(CooldownText());
}

void Event_Shop_Content::ResetIfRested() {
    // A cooldown of zero is also the normal state before the last level is bought, hence the
    // second test. An item whose last level needs no video is not reset here and stays bought.
    if (Saved().eventFreeLolipopCooldown > 0 || !HasBoughtEveryLevel()) return;
    if (Levels().GetLastLvData(data->RewardId)->RequireAd) Saved().eventInventory.ResetShop(data->RewardId);
}

int Event_Shop_Content::LevelsBought() const {
    const auto* saved = Saved().eventInventory.GetShopData(data->RewardId);
    return saved ? std::max(0, saved->lv) : 0;
}

bool Event_Shop_Content::HasBoughtEveryLevel() const {
    return LevelsBought() >= Levels().GetLastLvData(data->RewardId)->RewardLevel;
}

bool Event_Shop_Content::IsBuyAble() const {
    // The price test covers video levels too, whose RequireEventToken must also be within the
    // balance. A level with an empty RewardAmount is not for sale.
    return !isMaxLv && !shopData->RewardAmount.empty() &&
           Saved().eventCurrency.IsGreaterOrEqual(static_cast<float>(shopData->RequireEventToken));
}

std::string Event_Shop_Content::BadgeKey() const {
    // Item 100 at level 2 gives "1002"; including the level lets the next one raise a new badge.
    return fmt::format("{}{}", data->RewardId, shopData->RewardLevel);
}

// Drawing

void Event_Shop_Content::VisualizeAll() {
    // The reset comes first, since it changes the number of levels bought. With 3 levels and 2
    // bought, level 3 is on offer; with all 3 bought, shopData stays at level 3.
    ResetIfRested();
    isMaxLv = HasBoughtEveryLevel();
    shopData = isMaxLv ? Levels().GetLastLvData(data->RewardId) : Levels().GetData(data->RewardId, LevelsBought() + 1);

    txtTitle->SetText(Title());
    txtLv->SetText(fmt::format("{} {}", Term("txt_panel_staff_content_level_00"), LevelsBought() + 1));
    for (const auto& text : txtsReward) text->SetText(RewardLine());
    txtMax->SetText(Term(shopData->RewardType == StructureSkins ? "txt_panel_iap_content_purchased_00"
                                                                : "txt_panel_staff_specific_max_lv_00"));
    VisualizeImage();
    VisualizeProgress();
}

std::string Event_Shop_Content::Title() const {
    const std::string& reward = shopData->RewardAmount;
    const auto worded = [this](const std::string& figure) {
        return Term(fmt::format("txt_evt_shop_{}", NameOf(shopData->RewardType)), {{"REWARD", figure}});
    };
    switch (shopData->RewardType) {
        case StructureSkins: return Design().GetStructuresSkinName(reward);
        case Booster:
            if (IsSpeedBooster(reward)) return "x2 " + Term("txt_speed_booster");
            return fmt::format("x{} {}", engine::FormatNumber(BoosterRow(reward).Booster_Multiplier_Free),
                               Term("CC_05_NAME"));
        case AdditionalVipGuest:
        case EventToken:
        case Gem: return worded(reward);
        // The amount is a fraction on top of 100 percent: 0.5 gives 150.
        default: return worded(engine::FormatNumber(engine::ParseFloat(reward).value_or(0) * 100 + 100));
    }
}

// An item with no picture of its own in the design data wears the event's token.
std::string Event_Shop_Content::Picture() const {
    const auto type = shopData->RewardType;
    if (type == StructureSkins) return Design().GetStructuresSkinIcon(shopData->RewardAmount);
    if (const auto buff = Design().GetBuffData(NameOf(type))) return buff->icon;
    return Design().GetCurrencyIcon(type == Gem ? RewardData::RewardType::Gem : RewardData::RewardType::Event);
}

std::string Event_Shop_Content::RewardLine() const {
    const std::string& reward = shopData->RewardAmount;
    switch (shopData->RewardType) {
        case Gem: return reward + " " + Term("txt_panel_prestige_confirm_hint_keep_currency_02");
        case Booster: return GetTimerTextBySecond::ToStringFullWord(BoosterRow(reward).Booster_Duration);
        default: return {};
    }
}

void Event_Shop_Content::VisualizeImage() {
    const auto type = shopData->RewardType;
    const bool isBuff =
        type == StructureGiveVipCoinBuff || type == StructureGiveEventTokenBuff || type == VipGiveStructureSpeedBuff;
    SetAllActive(objsBuff, isBuff);
    SetAllActive(objsAdditionalVIPGuest, type == AdditionalVipGuest);
    SetAllActive(objsEventToken, type == EventToken);
    SetAllActive(objsGem, type == Gem);
    SetAllActive(objsBoost, type == Booster);
    SetAllActive(objsSkin, type == StructureSkins);
    objSpeedBooster->SetActive(IsSpeedBooster(shopData->RewardAmount));
    objCoinBooster->SetActive(!IsSpeedBooster(shopData->RewardAmount));

    for (const auto& image : imgsDynamic) image->sprite = Picture();
}

// Also runs alone when the token balance changes, which does not alter the level, so it uses the
// cached shopData and isMaxLv.
void Event_Shop_Content::VisualizeProgress() {
    const bool isVideo = shopData->RequireAd;
    const bool isResting = isVideo && isMaxLv;
    SetAllActive(objsClaimAble, !isVideo && !isMaxLv);
    SetAllActive(objsAds, isVideo && !isMaxLv);
    objsMax->SetActive(!isVideo && isMaxLv);
    SetAllActive(objsCooldown, isResting);
    txtProgressFinish->SetText(AmountText(static_cast<float>(shopData->RequireEventToken)));
    if (isVideo) {
        // Five levels with two bought leave 3 videos; the clamp below covers a save that is ahead
        // of the table.
        const int videosLeft = Levels().GetLastLvData(data->RewardId)->RewardLevel - LevelsBought();
        txtAdsAmount->SetText(std::to_string(std::max(0, videosLeft)));
    }

    auto& badges = Saved().unseenInventory.notificationEventShop;
    if (IsBuyAble()) {
        badges.Add(BadgeKey(), false);
        onClaimAble();
    } else {
        badges.SetToSeen(BadgeKey());
    }
    if (isResting) {
        txtCooldown->SetText(CooldownText());
        // Raised on each drawing during the rest, so listeners can hear it more than once.
        onStartCountTimer();
    }
}

}  // namespace velmora
