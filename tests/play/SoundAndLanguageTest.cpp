/*
 * Checks what the player hears and reads: sound is measured from the game's own output while one
 * mixer at a time is muted, and the language window is used both to make clicks and to change the
 * texts.
 */
#include "social/settings/SettingPanel.h"
#include "support/Loudness.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

using engine::Audio;
using engine::Mixer;

void OpenLanguageWindow(Player& player) {
    // Closes other windows first, so the language buttons are not covered, and opens the window
    // without going through the settings.
    UI_Panel::HideAll();
    SettingPanel::onLanguageBtnTap();
    player.Step(1s);
}

TEST(Sound, MusicAndClicksAreHeardEachThroughItsOwnMixer) {
    // The output must be opened before the game starts, so that its sound can be measured from the
    // beginning.
    Player player = Player::From("full-park", {.beforeBoot = [] { Audio::Open(Audio::Output::Loopback); }});
    OpenLanguageWindow(player);
    Audio::SetVolume(Mixer::Effects, -100);
    EXPECT_GT(Loudness(2), 0.05f) << "the music";

    Audio::SetVolume(Mixer::Music, -100);
    player.Tap("LanguagePanel/English");
    EXPECT_LT(Loudness(2), kSilence);

    Audio::SetVolume(Mixer::Effects, 0);
    player.Tap("LanguagePanel/English");
    EXPECT_GT(Loudness(), 0.01f) << "the click";

    Audio::SetVolume(Mixer::Effects, -100);
    Audio::SetVolume(Mixer::Music, 0);
    Audio::Capture(60);
    // Demands silence first, so that the sound measured after a minute must be newly started
    // music.
    ASSERT_LT(Loudness(), kSilence);
    player.Step(60s);
    EXPECT_GT(Loudness(2), 0.05f) << "the music has begun again";
}

TEST(Language, AChoiceShowsAtOnceAndOutlastsTheDevicesLanguage) {
    Player player = Player::From("full-park", {.deviceLanguage = "es"});
    OpenLanguageWindow(player);
    EXPECT_TRUE(player.Sees("Idioma"));
    EXPECT_TRUE(player.IsVisible("Spanish/objTick"));

    player.Tap("LanguagePanel/English");
    EXPECT_TRUE(player.Sees("Language"));
    EXPECT_TRUE(player.IsVisible("English/objTick"));
    EXPECT_FALSE(player.IsVisible("Spanish/objTick"));

    // The device is still set to Spanish, so English can only come from the saved choice.
    player.Restart();
    OpenLanguageWindow(player);
    EXPECT_TRUE(player.Sees("Language"));
}

}  // namespace
}  // namespace velmora
