/*
 * Runs the settings window and applies the saved sound switches. A switch lives only in the
 * preferences: Toggle writes it, then RefreshVisualize reads it back and sets both the look and
 * the mixer, so the two cannot drift apart. Most other buttons are wired through Lead, which
 * closes the window and leaves the work to whoever listens to the event. Rating triggers from the
 * button and from RateUsDelay meet in OnRateUsBtnTap, which picks the platform's dialog or the
 * game's own window.
 */
#include "social/settings/SettingPanel.h"

#include "core/design/GameData.h"
#include "core/save/PlayerSave.h"
#include "platform/audio/Audio.h"
#include "platform/services/RateDialog.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "social/games/GooglePlayGameServiceUtilities.h"
#include "social/links/Links.h"
#include "social/network/FacebookController.h"
#include "social/news/Other_Games_Panel.h"
#include "social/rating/RateUsDelay.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

using engine::Preferences;

// These preferences record that a sound is off: 1 mutes it, 0 lets it play.
constexpr std::string_view kSfxOff = "isSfxOff";
constexpr std::string_view kBgmOff = "isBgmOff";
// Decibels are logarithmic and have no value for silence. At -100 the amplitude is 10^(-100/20), a
// hundred-thousandth, while 0 leaves the sound at its own level.
constexpr float kSilentDecibels = -100;

void RefreshSwitch(std::string_view preference, engine::Mixer mixer, const SettingPanel::Objects& onLook,
                   const SettingPanel::Objects& offLook) {
    const bool isOff = Preferences::GetInt(preference) == 1;
    SetAllActive(onLook, !isOff);
    SetAllActive(offLook, isOff);
    engine::Audio::SetVolume(mixer, isOff ? kSilentDecibels : 0);
}

}  // namespace

void SettingPanel::Awake() {
    UI_MainMenu::onSettingBtnTap.Add(this, &SettingPanel::OnPanelOpen);
    Other_Games_Panel::onOtherGamesPanelClosedFromSetting.Add(this, &SettingPanel::OnPanelOpen);
    // The login button does not hide this window, so the connected look must change when the
    // sign-in succeeds, not only at the next opening.
    FacebookController::onLoginSuccess.Add(this, &SettingPanel::RefreshFacebookState);
    // Passes false, so that the trigger is counted and rationed as an automatic one.
    RateUsDelay::onShowRateUs.Add(this, [this] { OnRateUsBtnTap(false); });
    WireButtons();
    // Needed at wake as well as on opening, since it sets the mixer volumes; otherwise a muted
    // sound would play until the player opened the settings.
    RefreshVisualize();
}

void SettingPanel::WireButtons() {
    btnSfx->onClick.Add(this, [this] { Toggle(kSfxOff); });
    btnBgm->onClick.Add(this, [this] { Toggle(kBgmOff); });
    btnAcheivement->onClick.Add(this, &GooglePlayGameServiceUtilities::ShowAchievements);
    btnGPGSSignIn->onClick.Add(this, &GooglePlayGameServiceUtilities::SignIn);
    btnRestoreIAP->onClick.Add(this, [] { onRestoreIAPTap(true); });
    btnFacebookLogin->onClick.Add(this, [] { onFacebookLoginBtnTap(); });
    btnRateUs->onClick.Add(this, [this] { OnRateUsBtnTap(true); });
    btnFollowInstagram->onClick.Add(this, &SettingPanel::OnFollowInstagramBtnTap);

    Lead(*btnLanguage, onLanguageBtnTap);
    Lead(*btnEmailUs, onEmailUsBtnTap);
    Lead(*btnMailBox, onMailBoxBtnTap);
    Lead(*btnOtherGames, onOtherGamesBtnTap);
    Lead(*btnKelvora, onKelvoraBtnTap, link::kMaker);
    Lead(*btnFollowFacebook, onFollowFacebookBtnTap, link::kSocialPage);
    Lead(*btnFollowTwitter, onFollowTwitterBtnTap, link::kMicroblog);
}

// The handler keeps a reference to the event and a view of the link's name, so both must outlive
// the button's listener. The static events and the link constants passed in do.
void SettingPanel::Lead(engine::Button& button, engine::Event<>& event, std::string_view linkSetting) {
    button.onClick.Add(this, [this, &event, linkSetting] {
        // Hidden before the event is raised, so that a listener can open its own window after this
        // one has been told to go.
        uiPanel->Hide();
        event();
        if (!linkSetting.empty()) OpenLink(linkSetting);
    });
}

void SettingPanel::OnPanelOpen() {
    RefreshVisualize();
    uiPanel->Show();
}

void SettingPanel::Toggle(std::string_view preference) {
    // Turns 0 into 1 and 1 into 0; the refresh that follows makes the change heard and seen.
    Preferences::SetInt(preference, Preferences::GetInt(preference) == 0 ? 1 : 0);
    RefreshVisualize();
}

void SettingPanel::OnRateUsBtnTap(bool isManual) {
    // Hiding a closed window would tell the camera that the one which is open has gone.
    if (uiPanel->IsShown()) uiPanel->Hide();
    // The platform's dialog bypasses Rate_Us_Panel, so that panel's counts and limits do not apply
    // on this path.
    if (Tuning().isNotUseRateUsPanel) return engine::RateDialog::current->ShowPrompt();
    onRateUsBtnTap(isManual);
}

void SettingPanel::OnFollowInstagramBtnTap() {
    uiPanel->Hide();
    // Returns without raising the event, because Instagram_Connect_Panel answers it by opening the
    // same page once the reward is taken, and the page would open twice.
    if (Saved().isGetInstagramReward) return OpenLink(link::kPhotoPage);
    onFollowInstagramBtnTap();
}

void SettingPanel::RefreshVisualize() {
    RefreshSwitch(kSfxOff, engine::Mixer::Effects, objSfxOn, objSfxOff);
    RefreshSwitch(kBgmOff, engine::Mixer::Music, objBgmOn, objBgmOff);
    objGPGSSignIn->SetActive(true);
    RefreshFacebookState();
}

void SettingPanel::RefreshFacebookState() {
    SetAllActive(objsFBConnected, FacebookController::IsLogin());
    SetAllActive(objsFBNotConnected, !FacebookController::IsLogin());
}

}  // namespace velmora
