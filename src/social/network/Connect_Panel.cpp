/*
 * Uses one window both to offer the login and to hand out its gems, with isShowCollectPanel
 * telling the buttons which of the two is on. A tap on the offer fires onFacebookLoginBtnTap, a
 * successful login comes back as Show(true), and the next tap pays and runs the stored callback.
 */
#include "social/network/Connect_Panel.h"

#include "core/design/GameData.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/invites/Invite_Friends_Panel.h"
#include "social/network/FacebookController.h"
#include "social/network/SocialReward.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void Connect_Panel::Awake() {
    SettingPanel::onFacebookLoginBtnTap.Add(this, [this] { Offer({}); });
    Invite_Friends_Panel::onNeedLogin.Add(this, &Connect_Panel::Offer);
    FacebookController::onLoginSuccess.Add(this, [this] { Show(true); });
    btnLogin->onClick.Add(this, &Connect_Panel::OnButtonTapCallback);
    btnClose->onClick.Add(this, &Connect_Panel::OnButtonTapCallback);
}

void Connect_Panel::Offer(std::function<void()> afterReward) {
    loginCallback = std::move(afterReward);
    // Someone who logged in and left without the gems cannot log in again, so goes straight to them.
    Show(FacebookController::IsLogin());
}

void Connect_Panel::Show(bool isCollecting) {
    isShowCollectPanel = isCollecting;
    if (Saved().isGetFacebookLoginReward) {
        // When a successful login leads back here, IsLogin is already true, so no second login
        // starts.
        if (!FacebookController::IsLogin()) onFacebookLoginBtnTap();
        return;
    }

    for (const auto& text : txtHardCurrencyReward)
        text->SetText(SuperBigFloat(Tuning().facebookLoginReward).ToString());
    SetAllActive(objCollect, isCollecting);
    SetAllActive(objConfirm, !isCollecting);
    uiPanel->Show();
}

void Connect_Panel::OnButtonTapCallback() {
    if (!isShowCollectPanel) return onFacebookLoginBtnTap();

    // The flag is set in the same step that tests it, before the payment, so a second tap cannot
    // pay again.
    if (!std::exchange(Saved().isGetFacebookLoginReward, true)) {
        PayGemsFrom(*btnLogin, Tuning().facebookLoginReward, onRewardSendPosition);
    }
    uiPanel->Hide();
    // Emptied before the call, so a callback that leads to a new offer does not wipe out the new
    // one.
    if (const auto callback = std::exchange(loginCallback, {})) callback();
}

}  // namespace velmora
