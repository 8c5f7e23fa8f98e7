/*
 * Runs the park's clocks as routines that wake about once a second to move or test values in the
 * save. The three emoji timers share ShowEmojiWhenDue and differ only in their EmojiKind; the
 * others have a routine each. The Initialize methods start them, and events such as a claimed
 * emoji call some of those methods again. CalculateOfflineTime adds the time spent away in one
 * step and leaves the routines running. Apart from the one-second clock, each routine first waits
 * for the tutorial to end.
 */
#include "world/World.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/GuestEmojiManager.h"
#include "guests/visitors/Visitor.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/host/Random.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/emoji/EmojiPanel.h"
#include "world/idle/IdleEarn.h"

namespace velmora {
namespace {

constexpr int kFreeLolipopId = 100;

engine::Wait TutorialOver() {
    return engine::Until([] { return !TutorialManager::inTutorial; });
}

// VIPs are left to the event emoji, so the heart and video timers never compete with it for a
// guest.
bool IsPlainGuest(const Visitor& guest) {
    return !guest.isAnyEmojiShow() && !guest.isVIPVisitor;
}

bool IsFreeVIP(const Visitor& guest) {
    return guest.isVIPVisitor && !guest.isRewardedVideoEmojiShow && !guest.isHeartEmojiShow;
}

// The whole time is added even past the threshold: 50 of 60 plus 3600 seconds away becomes 3650.
// That does no harm, as the timers only ask whether the threshold is reached, and a counter
// already due is not raised further.
void CountUp(float& passed, float threshold, float seconds) {
    if (passed < threshold) passed += seconds;
}

// The result may fall below zero, as 5 less 3600 gives -3595, so readers of such a counter must
// test for 0 or less and not for exactly 0.
void CountDown(float& left, float seconds) {
    if (left > 0) left -= seconds;
}

}  // namespace

// What tells the three special emojis apart.
struct World::EmojiKind {
    // Pointers to members let one routine find the right counter, limit and flag for each emoji.
    float PlayerData::* timePassed;
    float GameData::Data::* appearsAfter;
    bool Visitor::* isShown;
    bool (*suits)(const Visitor&);
    // May be null, in which case a guest is picked but nothing is shown.
    void (Visitor::*show)();
};

void World::SetUpTimers() {
    IdleEarn::onCalculateOfflineTimer.Add(this, &World::CalculateOfflineTime);
    Event_Shop_Content::onStartCountTimer.Add(this, &World::EventFreeLolipopInitialize);

    // An emoji that leaves unclaimed keeps its counter, so the next suitable guest gets it at once.
    Visitor::onHeartEmojiDisappear.Add(this, &World::HeartEmojiInitialize);
    Visitor::onRewardedVideoEmojiDisappear.Add(this, &World::RewardedVideoEmojiInitialize);
    Visitor::onEventEmojiDisappear.Add(this, &World::EventEmojiInitialize);

    GuestEmojiManager::onHeartSuccess.Add(this, [this] {
        // The reset must come before the restart: the new routine tests the counter before its
        // first wait, and a full one would bring the next emoji without any delay.
        Saved().heartEmojiTimePass = 0;
        HeartEmojiInitialize();
    });
    EmojiPanel::onSuccess.Add(this, [this] {
        Saved().rewardedVideoEmojiTimePass = 0;
        RewardedVideoEmojiInitialize();
    });
    EmojiPanel::onVIPSuccess.Add(this, [this] {
        Saved().eventEmojiTimePass = 0;
        EventEmojiInitialize();
    });
}

void World::OneSecondRoutineInitialize() {
    Restart(clockRoutine, OneSecondClock());
}

engine::Routine World::OneSecondClock() {
    for (;;) {
        co_await engine::Seconds(1);
        // The daily reward stands still during the tutorial, while the upgrade effects run on.
        if (!TutorialManager::inTutorial) Saved().dailyRewardInventory.Update(0);
        Saved().upgrade_Manager_Effect_Inventory.TimePass(1);
    }
}

void World::HeartEmojiInitialize() {
    // Static, because the routine keeps the pointer across its waits, long after this method has
    // returned.
    static constexpr EmojiKind kHeart{&PlayerData::heartEmojiTimePass, &GameData::Data::heartEmojiAppearTimer,
                                      &Visitor::isHeartEmojiShow, IsPlainGuest, &Visitor::AddHeart};
    Restart(heartTimer.routine, ShowEmojiWhenDue(&kHeart, &heartTimer));
}

void World::EventEmojiInitialize() {
    static constexpr EmojiKind kEvent{&PlayerData::eventEmojiTimePass, &GameData::Data::eventVisitorEmojiAppearTimer,
                                      &Visitor::isEventEmojiShow, IsFreeVIP, &Visitor::AddVIPEmoji};
    Restart(eventTimer.routine, ShowEmojiWhenDue(&kEvent, &eventTimer));
}

// A guest is picked, but video emojis are not offered, so nothing shows on it.
void World::RewardedVideoEmojiInitialize() {
    static constexpr EmojiKind kVideo{&PlayerData::rewardedVideoEmojiTimePass, &GameData::Data::videoEmojiAppearTimer,
                                      &Visitor::isRewardedVideoEmojiShow, IsPlainGuest, nullptr};
    Restart(videoTimer.routine, ShowEmojiWhenDue(&kVideo, &videoTimer));
}

// Works in two stages: the counter is filled first, then a guest is tried each second until one
// takes the emoji. The counter stays full afterwards; only a claim sets it back to 0.
engine::Routine World::ShowEmojiWhenDue(const EmojiKind* kind, EmojiTimer* timer) {
    co_await TutorialOver();
    // Both sides are read anew each second, so time added by CalculateOfflineTime can end the
    // count early.
    while (Saved().*kind->timePassed < Tuning().*kind->appearsAfter) {
        co_await engine::Seconds(1);
        Saved().*kind->timePassed += 1;
    }
    while (!TryShowEmoji(*kind, *timer)) co_await engine::Seconds(1);
}

bool World::TryShowEmoji(const EmojiKind& kind, EmojiTimer& timer) {
    // Only one guest at a time carries this timer's emoji. A guest destroyed in the meantime no
    // longer counts as showing it.
    const bool isStillShown = timer.current && (*timer.current).*kind.isShown;
    if (isStillShown || visitorAvailableToAddSpecialEmoji.empty()) return false;

    Visitor* guest = engine::Random::Pick(visitorAvailableToAddSpecialEmoji).Get();
    // One guest is drawn per attempt. If it does not suit, no other is drawn now; the false makes
    // the caller try again a second later.
    if (!guest || guest->isFacebookVisitor || guest->GetVisitorState() != Visitor::VisitorState::move) return false;
    if (!kind.suits(*guest)) return false;
    // Kept for the next run of this timer, which must not give out a second emoji while this one
    // still shows.
    timer.current = guest;
    if (kind.show) (guest->*kind.show)();
    return true;
}

void World::EventFreeLolipopInitialize() {
    // This is asked for at every token earned, and a restart would lose the second under way.
    if (!lolipopRoutine) Restart(lolipopRoutine, CountFreeLolipop());
}

engine::Routine World::CountFreeLolipop() {
    co_await TutorialOver();
    // The body runs at least once, so listeners hear the value even when nothing is left to count.
    // From 2 they hear 1 and then 0.
    do {
        if (Saved().eventFreeLolipopCooldown > 0) {
            co_await engine::Seconds(1);
            Saved().eventFreeLolipopCooldown -= 1;
        }
        onEventFreeLolipopCooldownCount(kFreeLolipopId, Saved().eventFreeLolipopCooldown);
    } while (Saved().eventFreeLolipopCooldown > 0);
}

void World::QuestDelayInitialize() {
    Restart(questDelayRoutine, CountQuestDelay());
}

engine::Routine World::CountQuestDelay() {
    co_await TutorialOver();
    // The announcement is repeated every second until isCollectReward is cleared. A new delay set
    // in the meantime is counted down before the next announcement.
    while (Saved().questInventory.isCollectReward) {
        while (Saved().questInventory.delayTimer > 0) {
            co_await engine::Seconds(1);
            Saved().questInventory.delayTimer -= 1;
        }
        onQuestDelayDone();
        co_await engine::Seconds(1);
    }
}

void World::InviteFriendsInitialize() {
    Restart(inviteRoutine, WatchInviteCooldown());
}

// Only time away runs this cooldown down.
engine::Routine World::WatchInviteCooldown() {
    co_await TutorialOver();
    // A cooldown that is already over when the watch begins is not announced here.
    if (Saved().inviteFriendsInventory.inviteFriendsCooldown <= 0) co_return;
    while (Saved().inviteFriendsInventory.inviteFriendsCooldown > 0) co_await engine::Seconds(1);
    onInviteFriendsCooldownFinished();
}

// Nothing is clamped or restarted: a running timer sees the new values at its next test.
void World::CalculateOfflineTime(float secPass) {
    PlayerData& saved = Saved();
    CountUp(saved.rewardedVideoEmojiTimePass, Tuning().videoEmojiAppearTimer, secPass);
    CountUp(saved.eventEmojiTimePass, Tuning().eventVisitorEmojiAppearTimer, secPass);
    CountUp(saved.heartEmojiTimePass, Tuning().heartEmojiAppearTimer, secPass);
    CountDown(saved.eventFreeLolipopCooldown, secPass);
    CountDown(saved.questInventory.delayTimer, secPass);
    CountDown(saved.skipQuestCooldown, secPass);
    saved.staffInventory.OfflineSecPass(secPass);

    // A chest that is still waiting keeps the time away from counting towards the next.
    if (saved.floatingChestBoxInventory.data.empty()) saved.floatingChestBoxTimePass += secPass;
    // However long the absence, it brings at most one chest: with a limit of 300, a counter of 200
    // and 3600 seconds away make 3800, and AppearNewBox drops the surplus by setting the counter
    // to 0.
    if (saved.floatingChestBoxTimePass >= Tuning().floatingBoxAppearTimer) AppearNewBox();

    CountDown(saved.inviteFriendsInventory.inviteFriendsCooldown, secPass);
    if (saved.inviteFriendsInventory.inviteFriendsCooldown <= 0) onInviteFriendsCooldownFinished();

    saved.upgrade_Manager_Effect_Inventory.TimePass(secPass);
}

}  // namespace velmora
