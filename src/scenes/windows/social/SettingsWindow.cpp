/*
 * Builds the settings window: two sound switches, the card for signing in to the network, a menu
 * of buttons and the links to the game's pages. The widgets are stored in SettingPanel. Where
 * something has two looks, both are built here and handed over as lists of objects, so that the
 * panel changes a look by showing one list and hiding the other. AddSoundSwitch and AddNetworkCard
 * follow this pattern.
 */
#include "scenes/Features.h"
#include "scenes/windows/social/SocialWidgets.h"
#include "social/settings/SettingPanel.h"

namespace velmora {
namespace {

// The whole card is the button; its two looks lie on top of each other.
Widget AddSoundSwitch(const Widget& parent, std::string name, engine::Sprite icon, std::string_view term,
                      SettingPanel::Objects& onLook, SettingPanel::Objects& offLook) {
    // Returns the card as the button, and appends its looks to the two lists passed by reference.
    // The lists must belong to this switch alone, or two switches would change together.
    const Widget card = parent.Card(std::move(name)).AsButton().Gap(8);
    const Widget heading = card.Row("heading").Gap(14);
    heading.Icon(std::move(icon), 64);
    heading.Text("caption", term, TextStyle::Heading);

    const Widget looks = card.Row("switch").Overlay("looks").Size(210, 76);
    const auto addLook = [&](bool isOn) {
        const Widget track = looks.Chip(isOn ? "on" : "off", isOn ? Tone::Green : Tone::Grey).Pad(9);
        // The knob fills the track's height inside its padding, 76 - 2 * 9 = 58, and a radius of
        // 29, half of that, makes it round.
        const Widget knob = track.Child("knob").Size(58, 58).Ground({.radius = 29, .fill = engine::kWhite});
        track.Caption("state", isOn ? "txt_settings_on" : "txt_settings_off", TextStyle::Tag).Flex();
        // The knob is added first and so stands left of the caption. For the "on" look it moves to
        // index 1, behind the caption, which works because the caption has been added by then.
        if (isOn) knob.Object().SetSiblingIndex(1);
        return track;
    };
    onLook.push_back(addLook(true));
    offLook.push_back(addLook(false));
    return card;
}

void AddNetworkCard(const Widget& parent, SettingPanel& settings) {
    const Widget card = parent.Well("network").AsRow(16).Pad({20, 18});
    card.Icon("friends", 120);
    const Widget words = card.Column("words").Flex().Gap(0);
    words.Text("heading", "txt_settings_network", TextStyle::Heading).Left();

    // It stays a button when connected, in case the reward has not been collected yet.
    const Widget button = card.Overlay("btnFacebookLogin").AsButton().Size(270, theme::kTapSize);
    settings.btnFacebookLogin = button;
    // Each state is a pair: a face on the button and a line among the words on the left. They
    // share one name and are returned together, so that the button and the text cannot disagree.
    // The name is copied into the first call because the second still needs it.
    const auto addState = [&](std::string name, Tone tone, std::string_view caption, std::string_view line) {
        const Widget face = AddButtonFace(button, name, tone, caption);
        return SettingPanel::Objects{face, words.Text(name, line, TextStyle::Small).Left()};
    };
    settings.objsFBNotConnected =
        addState("signedOut", Tone::Green, "txt_social_sign_in", "txt_settings_network_pitch");
    settings.objsFBConnected = addState("signedIn", Tone::Grey, "txt_social_connected", "txt_settings_network_done");
}

}  // namespace

void AddSettingsWindow(Screen& screen) {
    auto window = screen.Window("SettingPanel", {.title = "txt_settings_title", .layer = Layer::Base});
    auto& settings = window.Add<SettingPanel>();
    settings.uiPanel = window.Panel();
    const Widget body = window.Body().Gap(16).Pad({36, 92, 36, 48});

    const Widget sound = body.Grid("sound", 2);
    settings.btnSfx =
        AddSoundSwitch(sound, "btnSfx", "emoji:🔊", "txt_settings_sfx", settings.objSfxOn, settings.objSfxOff);
    settings.btnBgm =
        AddSoundSwitch(sound, "btnBgm", "emoji:🎵", "txt_settings_bgm", settings.objBgmOn, settings.objBgmOff);
    AddNetworkCard(body, settings);

    const Widget menu = body.Grid("menu", 2).Gap(theme::kSmallGap);
    settings.btnLanguage = AddMenuButton(menu, "btnLanguage", "emoji:🌍", "txt_settings_language");
    settings.btnMailBox = AddMenuButton(menu, "btnMailBox", "emoji:📬", "txt_settings_mail");
    settings.btnAcheivement = AddMenuButton(menu, "btnAcheivement", "emoji:🏆", "txt_settings_achievements");
    const Widget signIn = AddMenuButton(menu, "btnGPGSSignIn", "emoji:🎮", "txt_settings_games_sign_in");
    settings.btnGPGSSignIn = signIn;
    // Stored twice, as the button to tap and as the object to show or hide.
    settings.objGPGSSignIn = signIn;
    settings.btnRateUs = AddMenuButton(menu, "btnRateUs", "star", "txt_settings_rate");
    settings.btnEmailUs = AddMenuButton(menu, "btnEmailUs", "emoji:✉️", "txt_social_email");
    settings.btnOtherGames = AddMenuButton(menu, "btnOtherGames", "emoji:🎲", "txt_social_other_games");
    settings.btnKelvora = AddMenuButton(menu, "btnKelvora", "emoji:🏠", "txt_settings_maker");
    // Goes into the body and not into the grid, so it takes a full row below the menu. Its height
    // replaces the one that AddMenuButton sets.
    settings.btnRestoreIAP =
        AddMenuButton(body, "btnRestoreIAP", "emoji:🛍️", "txt_settings_restore").Height(theme::kTapSize);

    // The prefix gives btnFollowFacebook and its like, which keeps these names apart from those in
    // the news window.
    const PageButtons pages = AddPageButtons(body, "btnFollow");
    settings.btnFollowFacebook = pages.social;
    settings.btnFollowInstagram = pages.photos;
    settings.btnFollowTwitter = pages.microblog;
}

}  // namespace velmora
