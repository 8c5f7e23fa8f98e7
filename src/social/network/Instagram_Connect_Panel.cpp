/*
 * Makes the one-time offer of gems for following the photo page. The news window, the settings and
 * the start sequence all lead to Open, which shows the offer while the reward is unclaimed. The
 * connect button pays and opens the page. Both that button and the closing of the window end in
 * EndOffer, where `isOffering` keeps the closing event to one for each offer.
 */
#include "social/network/Instagram_Connect_Panel.h"

#include "core/design/GameData.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "social/links/Links.h"
#include "social/network/SocialReward.h"
#include "social/news/Whats_New_Panel.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Instagram_Connect_Panel::Awake() {
    Whats_New_Panel::onInstagramButtonTap.Add(this, &Instagram_Connect_Panel::Open);
    SettingPanel::onFollowInstagramBtnTap.Add(this, &Instagram_Connect_Panel::Open);
    // The player has asked for nothing here, so the browser stays shut.
    Start_Game_Sequence::onInstagramTrigger.Add(
        this, [this] { Saved().isGetInstagramReward ? onInstagramClosed() : Open(); });
    btnConnect->onClick.Add(this, &Instagram_Connect_Panel::OnConnectButtonTap);
    uiPanel->OnTurnOff.Add(this, &Instagram_Connect_Panel::EndOffer);
}

void Instagram_Connect_Panel::Open() {
    if (Saved().isGetInstagramReward) return OpenLink(link::kPhotoPage);
    txtReward->SetText(fmt::to_string(Tuning().instagramConnectGemReward));
    isOffering = true;
    uiPanel->Show();
}

void Instagram_Connect_Panel::OnConnectButtonTap() {
    // The flag is set before the gems are paid, so a second tap finds it true and pays nothing.
    if (std::exchange(Saved().isGetInstagramReward, true)) return;
    PayGemsFrom(*btnConnect, Tuning().instagramConnectGemReward, onRewardSendPosition, 1);
    onInstagramConnected();
    // Ends the offer here, so that the window's later OnTurnOff finds `isOffering` false and
    // raises nothing more.
    EndOffer();
    OpenLink(link::kPhotoPage);
}

void Instagram_Connect_Panel::EndOffer() {
    if (std::exchange(isOffering, false)) onInstagramClosed();
}

}  // namespace velmora
