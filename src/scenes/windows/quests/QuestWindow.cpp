/*
 * Builds the quest window and the toast for a completed quest, and adds the achievement
 * components. AddQuests creates one QuestPanel and passes it through a builder for each section,
 * which fills the fields that belong there. AddTask has to run before AddButtons, since it assigns
 * objsSideQuest and AddButtons appends to it. The toast has its own canvas and component, so it
 * does not depend on the quest window being open.
 */
#include "progression/achievements/AchievementsReSync.h"
#include "progression/achievements/Achievements_Controller.h"
#include "progression/quests/QuestCompletePanel.h"
#include "progression/quests/QuestPanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Screen.h"
#include "scenes/theme/Toast.h"
#include "ui/audio/SfxController.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

// The panel receives this function through pictureOf, which leaves the choice of picture with the
// window and not with the panel.
std::string PictureOf(QuestPanel::QuestType type) {
    using enum QuestPanel::QuestType;
    switch (type) {
        case structure_Upgrade_General: return "upgrade";
        case chest_Open: return "chest_wood_open";
        case visitor_Ride_General: return "ticket";
        case coin_Collect: return "coin_pile";
        case emoji_Click: return "emoji:😍";
        case structure_Tap_General: return "hand";
        // Quest types without a case of their own share the wheel, so a new type gets a picture
        // even before it is listed here.
        default: return "wheel";
    }
}

// Both kinds of chip are anchored to the same corner of the task and would overlap if shown
// together.
Widget AddKindChip(const Widget& task, std::string name, Tone tone, std::string_view term) {
    const Widget chip = task.Chip(std::move(name), tone).Anchor(anchor::kTopLeft, {20, -20}).Pad({12, 6, 22, 8});
    chip.Icon("star", 44);
    chip.Caption("caption", term, TextStyle::Tag);
    return chip;
}

void AddTask(QuestPanel& panel, const Widget& body) {
    const Widget task = body.Card("task", Tone::Blue).Gap(20).Pad({36, 44, 36, 44});
    panel.questImage = task.Showcase("questImage", {}, 260);
    panel.pictureOf = PictureOf;
    panel.questDescription = task.Caption("questDescription").FontSize(54).Wrap();

    const Widget fill = task.Bar("progress", Tone::Green, 72);
    panel.progress = fill;
    // The text is attached to the bar and not to its fill, so that its room does not change with
    // the progress.
    panel.progressText = fill.Parent().Value("progressText").Fill();

    panel.objsMainQuest = {AddKindChip(task, "mainQuest", Tone::Orange, "txt_quest_main")};
    panel.objsSideQuest = {AddKindChip(task, "sideQuest", Tone::Teal, "txt_quest_side")};
}

void AddReward(QuestPanel& panel, const Widget& body) {
    const Widget reward = body.Well("reward").AsRow(16).Pad({40, 14});
    reward.Text("heading", "txt_quest_reward", TextStyle::Heading).Left().Flex();
    panel.rewardImage = reward.Icon({}, 112).Named("rewardImage");
    panel.rewardText = reward.Value("rewardText", TextStyle::Big).FontSize(72);
}

void AddButtons(QuestPanel& panel, const Window& window) {
    const Widget buttons = window.Body().Row("buttons");

    const Widget skip = buttons.Overlay("skip");
    // The skip area joins the side quest's chip in this list, so both are switched together. The
    // overlay is listed and not the button, which leaves the button and the cooldown inside free
    // to be switched on their own.
    panel.objsSideQuest.push_back(skip);
    const Widget skipButton = skip.Button("btnSkip", Tone::Cream, "txt_quest_skip");
    panel.btnSkip = skipButton;
    panel.objSkipQuest = skipButton;
    const Widget cooldown = skip.Value("txtSkipCooldown", TextStyle::Small).Width(260).Hidden();
    panel.txtSkipCooldown = cooldown;
    panel.objSkipQuestUnavilable = cooldown;

    // Claiming starts hidden and the go button visible, which is the state of a quest still in
    // progress.
    const Widget ready = buttons.Overlay("claimAvailableObj").Width(500).Pulse().Hidden();
    panel.claimAvailableObj = ready;
    panel.claim = ready.PrimaryButton("claim", "txt_collect");
    // CloseWith makes the button close the window and gives it back, so the same widget can be
    // stored as the object to switch.
    panel.claimNotAvailableObj = window.CloseWith(buttons.Button("goButton", Tone::Orange, "txt_quest_go").Width(500));
}

void AddCompleteToast(Screen& screen) {
    // Under the windows: a quest may be completed at any moment, whatever the player is reading.
    const Widget canvas = screen.Canvas("QuestCompletePanel", order::kBaseWindows - 1);
    auto& notice = canvas.Add<QuestCompletePanel>();
    const Widget toast = AddToast(canvas, "showObj", Tone::Teal, 340).Width(700);
    notice.showObj = toast;
    // The sound sits on the object that is shown and hidden, so turning the toast on is enough to
    // play it.
    AddSound(toast.Object(), Sound::Reward).playOnEnable = true;

    toast.Icon("check", 96);
    const Widget texts = toast.Column("texts").Flex().Gap(2);
    texts.Caption("title", "txt_quest_complete").Left();
    notice.progressText = texts.Caption("progressText", {}, TextStyle::Tag).FontSize(38).Wrap().Left();
}

}  // namespace

void AddQuests(Screen& screen) {
    const auto window =
        screen.Window("QuestPanel", {.title = "txt_quest_title", .tone = Tone::Gold, .layer = Layer::Base});
    auto& panel = window.Add<QuestPanel>();
    panel.uiPanel = window.Panel();
    panel.mainObj = window.Root();
    AddTask(panel, window.Body());
    AddReward(panel, window.Body());
    AddButtons(panel, window);

    FlyRewardsFrom(screen, QuestPanel::onRewardSendPosition);
    AddCompleteToast(screen);
}

// Achievements get no widgets here, only the two components.
void AddAchievements(Screen& screen) {
    screen.Add<Achievements_Controller>("Achievements_Controller");
    screen.Add<AchievementsReSync>("AchievementsReSync");
}

}  // namespace velmora
