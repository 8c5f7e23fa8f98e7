/*
 * Listens to the game's own output, captured through a loopback device, to check the sound
 * switches, the looping music and the loudness of the mix. Ticket sounds are counted through
 * events instead. The language tests read the texts on screen, and restarts show whether a choice
 * was saved. The loopback has to be opened before the game boots, so those tests do it in
 * beforeBoot.
 */
#include "core/save/PlayerData.h"
#include "platform/text/Terms.h"
#include "support/Loudness.h"
#include "support/Player.h"
#include "ui/audio/SfxController.h"
#include "ui/audio/SfxData.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

using engine::Audio;

TEST(Sound, EachSwitchSilencesItsOwnKindAndIsRemembered) {
    Player player = Player::From("full-park", {.beforeBoot = [] { Audio::Open(Audio::Output::Loopback); }});
    const auto loudnessOfATap = [&](std::string_view button) {
        player.Tap(button);
        return Loudness(2);
    };
    player.Tap("btnSetting");
    player.Tap("btnSfx");
    // Lets the click of the switch die away, so that the next measurement hears the music alone.
    Audio::Capture(2);
    EXPECT_GT(Loudness(2), 0.05f) << "the music";
    EXPECT_LT(loudnessOfATap("btnBgm"), kSilence);

    // The music is off by now, so any sound measured here has to be the click.
    player.Tap("btnSfx");
    EXPECT_GT(loudnessOfATap("btnLanguage"), 0.01f) << "the click";
    player.Back();
    player.Tap("btnSetting");
    player.Tap("btnSfx");

    player.Restart();
    EXPECT_LT(Loudness(2), kSilence);
    EXPECT_LT(loudnessOfATap("btnSetting"), kSilence);
}

TEST(Sound, TheMusicBeginsAgainWhenItEnds) {
    Player player = Player::From("full-park", {.beforeBoot = [] { Audio::Open(Audio::Output::Loopback); }});
    Audio::SetVolume(engine::Mixer::Effects, -100);
    // Plays a minute of sound without stepping the game, so the track runs out and nothing can
    // start it again. The silence checked next proves that it ended; after that the game gets its
    // frames and must restart it.
    Audio::Capture(60);
    ASSERT_LT(Loudness(), kSilence);
    player.Step(60s);
    EXPECT_GT(Loudness(2), 0.05f);
}

TEST(Sound, TheParksMixIsHeardAndNeverClips) {
    Player player = Player::From("full-park", {.beforeBoot = [] { Audio::Open(Audio::Output::Loopback); }});
    float peak = 0;
    for (int tenth = 0; tenth < 60; ++tenth) {
        if (tenth % 20 == 10) player.Tap("btnSetting");  // a click and a window over the music and the coins
        if (tenth % 20 == 15) player.Back();
        // The game and the capture advance by the same tenth of a second, which keeps sounds in
        // time with what causes them. Over six seconds the window opens at tenths 10, 30 and 50
        // and closes five tenths later.
        player.Step(100ms);
        for (float sample : Audio::Capture(0.1f)) peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.99f) << "the loudest moments are cut off";
}

// The coin sound is also the emoji's, but nobody taps one here: every coin heard is a ticket.
int TicketsHeardIn(Player& player, Player::Duration time) {
    int heard = 0;
    // Finds the controllers in the world as it is now, so a restarted world needs a new call.
    for (SfxController* sound : player.FindAll<SfxController>()) {
        if (sound->soundData->name == "Coin") sound->OnSfxStart.Add([&heard](SfxController&) { ++heard; });
    }
    player.Step(time);
    return heard;
}

TEST(Sound, ATicketSoldInViewIsHeardInEveryWorldSpawned) {
    Player player = Player::From("full-park");
    EXPECT_GT(TicketsHeardIn(player, 20s), 3);

    player.Restart();
    EXPECT_GT(TicketsHeardIn(player, 20s), 3);
}

// Each structure clears the ticket event as it initialises, which once silenced this sound without a word.
TEST(Sound, TheTicketEventRefusesAListenerUntilTheWorldHasSpawned) {
    const engine::Referable listener;
    EXPECT_THAT([&] { Structures::onReceiveTicketPrice.Add(&listener, [] {}); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("GameController::onWorldSpawned")));

    Player player = Player::From("full-park");
    int sold = 0;
    Structures::onReceiveTicketPrice.Add(&listener, [&sold] { ++sold; });
    player.Step(20s);
    EXPECT_GT(sold, 0);
}

TEST(Language, AChoiceShowsAtOnceAndOutlastsTheDevicesLanguage) {
    Player player = Player::From("full-park", {.deviceLanguage = "es"});
    player.Tap("btnSetting");
    player.Tap("btnLanguage");
    EXPECT_TRUE(player.Sees("Idioma"));
    EXPECT_TRUE(player.IsVisible("Spanish/objTick"));

    player.Tap("LanguagePanel/English");
    EXPECT_TRUE(player.Sees("Language"));
    EXPECT_TRUE(player.IsVisible("English/objTick"));
    EXPECT_FALSE(player.IsVisible("Spanish/objTick"));

    // The device is still set to Spanish, so English after a restart can come only from the saved
    // choice.
    player.Restart();
    EXPECT_TRUE(player.Sees("Upgrade"));
}

using Taps = std::vector<std::string>;

// The wording on screen a frame after the taps and a change to Spanish, in a game that began in `firstLanguage`.
std::multiset<std::string> SpanishTextsAfter(const Taps& taps, const char* firstLanguage) {
    // Marked as seen so that the event's tutorial does not come between the taps.
    const auto seenTheEvent = [](PlayerData& save) { save.isSeenEventTutorial = true; };
    Player player =
        Player::From("mid-game", {.deviceLanguage = firstLanguage, .liveOps = true, .editSave = seenTheEvent});
    player.Step(2s);
    for (const std::string& button : taps) {
        player.Tap(button);
        player.Step(1s);
    }
    engine::Terms::SetLanguage("Spanish");
    player.StepFrames();

    // Paths are kept with the wording, so that the same word elsewhere cannot hide a stale label,
    // and a multiset keeps repeated entries apart.
    std::multiset<std::string> texts;
    for (const auto& label : player.Drive().Texts()) {
        if (label.text != "!") texts.insert(label.path + ": " + label.text);
    }
    return texts;
}

TEST(Language, AChangeLeavesNothingOnScreenInTheOldOne) {
    const Taps ways[] = {{},
                         {"btnSetting"},
                         {"btnSetting", "btnLanguage"},
                         {"btnUpgrade"},
                         {"btnUpgrade", "investmentsTab"},
                         {"btnCoinBooster"},
                         {"btnQuest"},
                         {"btnIAP"},
                         {"starterOffer/btnTap"},
                         {"noAdsOffer/btnTap"},
                         {"btnStaff", "StaffPanel/cardSTF00"},
                         {"btnSkin"},
                         {"btnEvent"},
                         {"btnEvent", "btnEvtShop"}};
    for (const Taps& taps : ways) {
        std::vector<std::string> stale;
        // The game that began in Spanish is the reference, and whatever the other shows beyond it
        // is stale: a label still reading "Quests" has no match there. Multisets iterate in sorted
        // order, as set_difference requires. Texts missing from the first game are not reported.
        std::ranges::set_difference(SpanishTextsAfter(taps, "en"), SpanishTextsAfter(taps, "es"),
                                    std::back_inserter(stale));
        EXPECT_THAT(stale, testing::IsEmpty()) << testing::PrintToString(taps);
    }
}

}  // namespace
}  // namespace velmora
