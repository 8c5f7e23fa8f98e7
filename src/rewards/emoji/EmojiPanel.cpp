/*
 * Handles taps on the guests' bubbles. Hearts and VIP tokens are paid on the spot, while a video
 * bubble passes through OnShowConfirm, which picks `offered` by the saved sequence index and works
 * out the coins. Collected then marks the reward as owed in the save, and GiveReward pays it and
 * has EndOffer move the sequence on. While the saved isVideoEmojiCollectable flag is set, the next
 * video bubble opens on the collect page with the saved coins.
 */
#include "rewards/emoji/EmojiPanel.h"

#include "core/design/Database.h"
#include "core/design/EnumNames.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "guests/emoji/Emoji.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/SpanTerm.h"
#include "rewards/ads/AdManager.h"
#include "rewards/boosters/Boosters.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"
#include "world/World.h"

namespace velmora {
namespace {

using Reward = EmojiOrder::Reward;

// The uid must have a row in the booster table, since the result is dereferenced at once.
const BoosterContentData::Data& BoosterRow(std::string_view uid) {
    return Design().data.boosterData.GetData(uid)->data;
}

std::string DescribeBooster(std::string_view termFamily, float seconds, float multiplier) {
    const SpanTerm span(seconds);
    return engine::Term(span.KeyFromHours(termFamily), span.Params(multiplier));
}

}  // namespace

void EmojiPanel::Awake() {
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    Emoji::onShowConfirm.Add(this, &EmojiPanel::OnShowConfirm);
    Emoji::onHeartTap.Add(this, &EmojiPanel::OnHeartTap);
    Emoji::onVIPTap.Add(this, &EmojiPanel::OnVIPTap);

    freeButton->onClick.Add(this, &EmojiPanel::OnFreeTap);
    watchAdsButton->onClick.Add(this, &EmojiPanel::OnWatchAdsTap);
    noThanksButton->onClick.Add(this, &EmojiPanel::OnNoThanksTap);
    continueCollectButton->onClick.Add(this, [this] { GiveReward(continueCollectButton->GetObject().Position()); });
    xCollectButton->onClick.Add(this, [this] { uiPanel->Hide(); });
}

void EmojiPanel::OnHeartTap(Emoji& bubble) {
    Save().GiveMeHeartCurrency(1, true);
    onRewardSendPosition(bubble.GetVisitorPosition(), 1, CurrencyType::heart, false, 1);
    bubble.OnHeartTap();
}

void EmojiPanel::OnVIPTap(Emoji& bubble) {
    const float tokens = Tuning().eventEmojiReward;
    Save().GiveMeEventCurrency(tokens, true);
    // The last argument is a whole number, so a tuned reward of 2.5 gives 2.5 tokens but passes 2
    // here.
    onRewardSendPosition(bubble.GetVisitorPosition(), tokens, CurrencyType::_event, false, static_cast<int>(tokens));
    onVIPSuccess();
}

// The offer

void EmojiPanel::OnShowConfirm(Emoji& bubble) {
    emoji = bubble;
    const auto& sequence = Design().data.emojiOrder.rewardOrder;
    // A reference into the save, so the wrap is stored too: with 5 entries, an index of 5 becomes
    // 0. This also catches a saved index left over from a longer sequence. The sequence needs at
    // least one entry, as index 0 is read after the reset.
    int& index = Saved().emojiRewardOrder;
    if (index < 0 || index >= std::ssize(sequence)) index = 0;
    offered = sequence.at(index);

    const bool isWatched = Saved().isVideoEmojiCollectable;
    // An owed reward keeps the coins that were on offer when it was earned; working them out again
    // would follow the present idle earning.
    currentIdleEarning = isWatched ? Saved().saveIdleEarningForVideoEmojiCollectable : CoinsOnOffer();

    // The enum value is used as an array index, so EmojiOrder::Reward must run from 0 to
    // kKindCount - 1 in the order of the arrays.
    const auto offeredKind = static_cast<size_t>(offered.reward);
    for (size_t kind = 0; kind < kKindCount; ++kind) {
        rewards[kind]->SetActive(kind == offeredKind);
        rewardsCollect[kind]->SetActive(kind == offeredKind);
    }
    rewardTexts[offeredKind]->SetText(DescribeReward());
    rewardCollectTexts[offeredKind]->SetText(DescribeReward());

    freeButton->GetObject().SetActive(false);
    ShowPage(isWatched);
    // Reopening an owed reward is not reported as another impression.
    if (!isWatched) onImpression(KindName());
    uiPanel->Show();
}

SuperBigFloat EmojiPanel::CoinsOnOffer() const {
    // The amount is a multiplier, and 0 or less counts as 1: idle earnings of 500 with an amount
    // of 3 give 1500. The staff increase then applies to soft currency alone. `world` must have
    // been set by onWorldSpawned.
    const SuperBigFloat coins = world->GetIdleEarning(true).Multiply(offered.amount > 0 ? offered.amount : 1);
    return offered.reward == Reward::softCurrency ? Design().GetCurrentStaffIncreaseVideoRewardPercent(coins) : coins;
}

// Without the staff's bonus, which each kind of booster adds as it starts.
float EmojiPanel::BoosterSeconds() const {
    // An amount of 2 and a duration of 300 give 600 seconds. Every kind but coinBooster falls to
    // the speed row, so ask only for the two boosters, as the callers do.
    const char* uid = offered.reward == Reward::coinBooster ? boosters::kEmoji : boosters::kEmojiSpeed;
    return offered.amount * BoosterRow(uid).Booster_Duration;
}

std::string EmojiPanel::DescribeReward() const {
    switch (offered.reward) {
        case Reward::softCurrency: return AmountText(currentIdleEarning);
        case Reward::hardCurrency: return engine::FormatNumber(offered.amount);
        case Reward::coinBooster:
            return DescribeBooster("txt_panel_video_emoji_coin_booster",
                                   Design().GetCurrentStaffIncreaseCoinBoosterDurationPercent(BoosterSeconds()),
                                   BoosterRow(boosters::kEmoji).Booster_Multiplier);
        // The staff bonus is added for the text only. With 600 seconds and a bonus of 30 the
        // window says 630, while GiveReward sends 600.
        case Reward::speedBooster:
            return DescribeBooster("txt_panel_video_emoji_speed_booster",
                                   BoosterSeconds() + Design().GetSecondCurrentStaffIncreaseFireworksDurationPercent(),
                                   BoosterRow(boosters::kEmojiSpeed).Booster_Multiplier);
    }
    return {};
}

std::string EmojiPanel::KindName() const {
    return std::string(NameOf(offered.reward));
}

void EmojiPanel::ShowPage(bool isCollectPage) {
    SetAllActive(promptObj, !isCollectPage);
    SetAllActive(collectObj, isCollectPage);
}

// Taking it: the bubble runs the video and keeps what to do when it has been watched.

void EmojiPanel::OnFreeTap() {
    emoji->OnConfirmedWatchRewardedVideo(true, [this] { Collected(true); });
}

void EmojiPanel::OnWatchAdsTap() {
    // Returns before onWatch, so a tap during a pending video is not reported either.
    if (AdManager::Instance->IsPending()) return;
    onWatch(KindName());
    emoji->OnConfirmedWatchRewardedVideo(false, [panel = engine::Ref(this)] {
        if (panel) panel->Collected(false);
    });
}

void EmojiPanel::OnNoThanksTap() {
    // Refusing still uses up this entry of the sequence, so the next bubble offers the one after
    // it.
    emoji->OnConfirmedWatchRewardedVideo(true, [this] { EndOffer(); });
}

void EmojiPanel::Collected(bool isFreeTap) {
    // Must be set before GiveReward, which does nothing while it is clear. If the player closes
    // the collect page instead, the flag stays and the next video bubble offers the reward again.
    Saved().isVideoEmojiCollectable = true;
    Saved().saveIdleEarningForVideoEmojiCollectable = currentIdleEarning;
    isFreeTap ? GiveReward(freeButton->GetObject().Position()) : ShowPage(true);
    onRewarded(KindName());
}

void EmojiPanel::GiveReward(engine::Vec3 position) {
    // Tests and clears the flag in one step, so a second tap can neither pay again nor skip an
    // entry.
    if (!std::exchange(Saved().isVideoEmojiCollectable, false)) return;

    switch (offered.reward) {
        case Reward::softCurrency:
            Save().GiveMeSoftCurrency(currentIdleEarning, true);
            onRewardSendPosition(position, currentIdleEarning, CurrencyType::soft, false, 0);
            break;
        case Reward::hardCurrency:
            Save().GiveMeHardCurrency(offered.amount, true);
            onRewardSendPosition(position, offered.amount, CurrencyType::hard, false, 0);
            break;
        case Reward::coinBooster:
            // A booster changes no balance here: the event carries its seconds, and the reward
            // event gets an amount of 0 with the multiplier, cut to a whole number, as its last
            // argument.
            onCoinBoosterGet(BoosterSeconds());
            onRewardSendPosition(position, 0, CurrencyType::coinBooster, false,
                                 static_cast<int>(BoosterRow(boosters::kEmoji).Booster_Multiplier));
            break;
        case Reward::speedBooster: onBoosterGet(BoosterSeconds()); break;
    }
    EndOffer();
}

void EmojiPanel::EndOffer() {
    // May step one past the last entry; OnShowConfirm brings it back to 0.
    ++Saved().emojiRewardOrder;
    uiPanel->Hide();
    onSuccess();
}

}  // namespace velmora
