#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// The settings window. It owns the two sound switches, which take effect as it wakes; its other buttons raise an event
// that the feature concerned answers. It also decides which rating prompt is shown.
class SettingPanel : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    // The argument says whether the player asked for it.
    static inline engine::Event<bool> onRestoreIAPTap, onRateUsBtnTap;
    static inline engine::Event<> onLanguageBtnTap, onEmailUsBtnTap, onMailBoxBtnTap, onOtherGamesBtnTap,
        onKelvoraBtnTap;
    static inline engine::Event<> onFacebookLoginBtnTap, onFollowFacebookBtnTap, onFollowInstagramBtnTap,
        onFollowTwitterBtnTap;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnSfx{this, "btnSfx"}, btnBgm{this, "btnBgm"},
        btnAcheivement{this, "btnAcheivement"}, btnRestoreIAP{this, "btnRestoreIAP"},
        btnGPGSSignIn{this, "btnGPGSSignIn"}, btnLanguage{this, "btnLanguage"}, btnEmailUs{this, "btnEmailUs"},
        btnMailBox{this, "btnMailBox"}, btnRateUs{this, "btnRateUs"}, btnOtherGames{this, "btnOtherGames"},
        btnKelvora{this, "btnKelvora"}, btnFacebookLogin{this, "btnFacebookLogin"},
        btnFollowFacebook{this, "btnFollowFacebook"}, btnFollowInstagram{this, "btnFollowInstagram"},
        btnFollowTwitter{this, "btnFollowTwitter"};
    Objects objSfxOn, objSfxOff, objBgmOn, objBgmOff;
    engine::Wired<engine::Object> objGPGSSignIn{this, "objGPGSSignIn"};
    Objects objsFBConnected, objsFBNotConnected;

private:
    void Awake() override;
    void WireButtons();
    // The button hides the window, raises the event and then opens the link, if there is one.
    void Lead(engine::Button& button, engine::Event<>& event, std::string_view linkSetting = {});

    void OnPanelOpen();
    void Toggle(std::string_view preference);
    void OnRateUsBtnTap(bool isManual);
    void OnFollowInstagramBtnTap();
    void RefreshVisualize();
    void RefreshFacebookState();
};

}  // namespace velmora
