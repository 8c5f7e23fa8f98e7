/*
 * Drives one achievement card from guest activity to payment. ParseData binds the card to a design
 * row and subscribes it, after which the handlers pass steps to Advance. Advance stores them in
 * the saved event inventory and redraws. VisualizeProgress derives isClaimAble from the save, and
 * both Advance and the claim button rely on that flag. The handlers read the row unchecked, so
 * ParseData must come before any of them can run.
 */
#include "liveops/events/Event_Achievements_Content.h"

#include "core/design/Database.h"
#include "core/design/EnumNames.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "guests/visitors/Visitor.h"
#include "liveops/events/Event_Panel.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Children.h"
#include "world/structures/Structures.h"

namespace velmora {

using enum Event_Achievements_Data::EventType;

void Event_Achievements_Content::Awake() {
    btnClaim->onClick.Add(this, &Event_Achievements_Content::OnClaimButtonTap);
}

void Event_Achievements_Content::ParseData(std::shared_ptr<Event_Achievements_Data::Data> row) {
    data = std::move(row);
    GetObject().name = fmt::format("achievement{}", data->Group);
    VisualizeAll();

    Structures::onReceiveTicketPrice.Add(this, &Event_Achievements_Content::Structures_onReceiveTicketPrice);
    // Emoji taps concern one achievement type only, so the other cards do not subscribe. The
    // ticket handler is added for all types and sorts them itself.
    if (data->AchievementType == vip_Emoji_Click) Emoji::onVIPTap.Add(this, [this] { Advance(1); });
}

// Both events outlive the card, and their handlers use its row and labels. Removing by owner also
// takes out the lambda, which has no name to remove it by.
void Event_Achievements_Content::RemoveDelegate() {
    Structures::onReceiveTicketPrice.RemoveAll(this);
    Emoji::onVIPTap.RemoveAll(this);
}

void Event_Achievements_Content::Structures_onReceiveTicketPrice(const SuperBigFloat& amount, Structures& structure,
                                                                 Visitor& visitor) {
    if (!visitor.isVIPVisitor) return;
    const bool isWantedRide = data->Parameter2.empty() || data->Parameter2 == structure.Uid();
    switch (data->AchievementType) {
        case vip_Visitor_Ride_Structure:
            if (isWantedRide) Advance(1);
            break;
        case vip_Coin_Collect_Structure:
            // Counts the coins paid and not the ride: a ticket of 250 advances the progress by
            // 250.
            if (isWantedRide) Advance(amount);
            break;
        case vip_Visitor_Ride_General_InRow:
            // Only an exact match counts. With "3" in Parameter1 a guest advances the progress
            // when finishStructuresCount is 3, and not when it is 4.
            if (engine::ParseInt(data->Parameter1) == visitor.finishStructuresCount) Advance(1);
            break;
        case vip_Emoji_Click: break;
    }
}

// The step is saved first, because VisualizeProgress reads the save and sets the isClaimAble
// tested below.
void Event_Achievements_Content::Advance(const SuperBigFloat& step) {
    Event_Inventory& inventory = Saved().eventInventory;
    inventory.UpdateAchievementsProgress(data->Group, data->Lv, data->EventId, step);
    VisualizeProgress();
    if (!isClaimAble) return;

    // Further steps can still arrive while the reward waits to be claimed. Complete ignores a row
    // that is already complete, so its event is raised once.
    inventory.Complete(data->Group, data->Lv, data->EventId);
    Saved().unseenInventory.notificationEvent.Add(std::to_string(data->AchievementId), false);
    onClaimAble();
}

void Event_Achievements_Content::OnClaimButtonTap() {
    // The flag falls in the redraw below, once the row is marked claimed, so a second tap pays
    // nothing.
    if (!isClaimAble) return;
    const SuperBigFloat reward = static_cast<float>(Reward());
    Save().GiveMeEventCurrency(reward, true);
    onRewardSendPosition(GetObject().Position(), reward, CurrencyType::_event, false, 0);

    Saved().eventInventory.ClaimAchievements(data->Group, data->EventId);
    VisualizeProgress();
    onClaim();
}

// With the VIP bundle a reward of 50 becomes 100. The labels and the payment both take the amount
// from here.
int Event_Achievements_Content::Reward() const {
    return data->EventRewardAmount * (Event_Panel::HasVipBundle() ? 2 : 1);
}

void Event_Achievements_Content::VisualizeAll() {
    VisualizeTitle();
    // Levels count from 1, so the first marker belongs to level 1, and only the marker of the
    // row's own level is shown.
    for (int lv = 1; const auto& marker : objsLv) marker->SetActive(lv++ == data->Lv);
    for (const auto& text : txtsReward) text->SetText(std::to_string(Reward()));
    VisualizeAchievement();
    VisualizeProgress();
}

void Event_Achievements_Content::VisualizeTitle() {
    txtTitle->SetText(
        engine::Term(fmt::format("txt_evt_achievement_{}", NameOf(data->AchievementType)),
                     {{"STRUCTURE_UID", Design().GetStructuresName(data->Parameter2)}, {"TIMES", data->Parameter1}}));
}

void Event_Achievements_Content::VisualizeAchievement() {
    std::string icon;
    switch (data->AchievementType) {
        case vip_Visitor_Ride_Structure: icon = Design().GetStructuresIcon(data->Parameter2); break;
        case vip_Coin_Collect_Structure: icon = Design().GetCurrencyIcon(RewardData::RewardType::Coin); break;
        case vip_Emoji_Click: icon = "EventEmojiTap"; break;
        case vip_Visitor_Ride_General_InRow: break;
    }
    // Rides in a row have no icon of their own, and the image then keeps the sprite it has.
    if (!icon.empty()) imgAchievement->sprite = icon;
}

void Event_Achievements_Content::VisualizeProgress() {
    const auto* saved = Saved().eventInventory.GetAchievementsData(data->Group, data->EventId);
    const SuperBigFloat progress = saved ? saved->progress : 0;
    const SuperBigFloat& target = data->RequireAchievementAmount;
    const bool isClaimed = saved && saved->isClaim;
    // Without a saved row nothing can be claimed, since no step has been recorded yet.
    isClaimAble = saved && !isClaimed && progress >= target;

    txtProgress->SetText(isClaimed && saved->lv == data->Lv ? engine::Term("txt_panel_main_menu_park_exp_max_00")
                                                            : AmountText(progress) + "/" + AmountText(target));
    // Progress of 30 out of 40 fills 0.75 of the bar. Once the target is reached the bar is simply
    // full, so a surplus cannot push it past 1.
    imgProgress->fillAmount = isClaimed || isClaimAble ? 1 : SuperBigFloat::ToFloat(progress.Divide(target));
    // Exactly one of the three conditions holds, as isClaimAble already excludes a claimed row. An
    // object listed in two groups would follow the later call.
    SetAllActive(objsClaimed, isClaimed);
    SetAllActive(objsComplete, isClaimAble);
    SetAllActive(objsNotComplete, !isClaimed && !isClaimAble);
    // Raised on each redraw while the reward is waiting, so listeners must bear repeats.
    if (isClaimAble) onClaimAble();
}

}  // namespace velmora
