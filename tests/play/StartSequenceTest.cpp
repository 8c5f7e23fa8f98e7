/*
 * Plays a return to the game and checks the order in which Start_Game_Sequence raises its four
 * triggers. The fixture edits a saved game, hangs a listener on the triggers before boot and
 * collects their names. A test then closes the current pop-up through that panel's static event
 * and reads which name came next. The triggers and isInit are static, so they are shared by all
 * the players a test makes.
 */
#include "core/save/PlayerSave.h"
#include "liveops/events/Event_End_Panel.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "rewards/offline/OfflinePanel.h"
#include "social/network/Instagram_Connect_Panel.h"
#include "social/news/Whats_New_Panel.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr const char* kTwoHoursAgo = "2025/06/16 10:00:00";

class StartSequence : public testing::Test, public engine::Referable {
protected:
    // Somebody who was away for two hours and has never seen the social invite.
    Player Return(const std::function<void(PlayerData&)>& edit) {
        PlayerOptions options;
        // The test's own edit runs last, so it can override these values. It is held by reference
        // and must not be called once Return is over.
        options.editSave = [&edit](PlayerData& save) {
            save.enterGameCount = 1;
            save.isStartGameInstagramShow = false;
            save.dtOnQuit = kTwoHoursAgo;
            save.eventCurrency.Clone(30);
            edit(save);
        };
        // The first trigger is raised during the boot itself, so the listeners must be in place
        // before it.
        options.beforeBoot = [this] {
            Note(Start_Game_Sequence::onEventEndTrigger, "event end");
            Note(Start_Game_Sequence::onNewsTrigger, "news");
            Note(Start_Game_Sequence::onOfflineTrigger, "offline");
            Note(Start_Game_Sequence::onInstagramTrigger, "invite");
        };
        return Player::From("mid-game", options);
    }

    // Empties the list as it hands it over, so a check sees just what was raised since the last
    // one.
    std::vector<std::string> Raised() { return std::exchange(raised, {}); }

private:
    void Note(engine::Event<>& trigger, std::string name) {
        // One fixture may call Return several times; dropping its earlier listener keeps a trigger
        // from being noted twice.
        trigger.RemoveAll(this);
        trigger.Add(this, [this, name] { raised.push_back(name); });
    }

    std::vector<std::string> raised;
};

TEST_F(StartSequence, BringsOnePopUpAfterTheOther) {
    const Player player = Return([](PlayerData& save) { save.dtEventEnd = "2025-06-15 10_00_00"; });

    EXPECT_THAT(Raised(), ElementsAre("event end"));
    Event_End_Panel::onEventEndPanelClose();
    EXPECT_THAT(Raised(), ElementsAre("news"));
    Whats_New_Panel::onWhatsNewsCloseButtonTap();
    EXPECT_THAT(Raised(), ElementsAre("offline"));
    EXPECT_FALSE(Start_Game_Sequence::isInit);
    OfflinePanel::onCollected();
    EXPECT_THAT(Raised(), ElementsAre("invite"));
    EXPECT_TRUE(Start_Game_Sequence::isInit);
    EXPECT_TRUE(Saved().isStartGameInstagramShow);

    Instagram_Connect_Panel::onInstagramClosed();
    Whats_New_Panel::onWhatsNewsCloseButtonTap();
    EXPECT_THAT(Raised(), ElementsAre()) << "closing the news again offers nothing twice";
}

TEST_F(StartSequence, GoesOnWhenNoEventHasEnded) {
    // No date, a date years after the quit and text that is no date are all passed over, and the
    // news comes first.
    for (const char* stamp : {"", "2030/01/01 00:00:00", "the day before yesterday"}) {
        const Player player = Return([stamp](PlayerData& save) { save.dtEventEnd = stamp; });
        EXPECT_THAT(Raised(), ElementsAre("news")) << stamp;
    }
}

TEST_F(StartSequence, SparesAFirstVisitTheNewsAndTheInvite) {
    // This zero replaces the fixture's 1, and the boot then counts it up to the 1 expected below.
    const Player player = Return([](PlayerData& save) { save.enterGameCount = 0; });
    OfflinePanel::onCollected();

    EXPECT_THAT(Raised(), ElementsAre("offline"));
    EXPECT_EQ(Saved().enterGameCount, 1);
    EXPECT_TRUE(Start_Game_Sequence::isInit);
}

}  // namespace
}  // namespace velmora
