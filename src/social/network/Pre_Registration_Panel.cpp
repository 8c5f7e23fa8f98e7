/*
 * Holds the pre-registration gift until the player collects it. `isPreRegister` in the save
 * carries the state: the store's event sets it, GetIAPPromotion opens the window only while it is
 * set, and OnCollect clears it as the gems are paid. The gift therefore survives a restart between
 * delivery and collection.
 */
#include "social/network/Pre_Registration_Panel.h"

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/catalogue/IAPData.h"
#include "shop/store/IAPController.h"
#include "social/network/SocialReward.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// The gift is free, so its row's price column holds the gems.
SuperBigFloat Gift() {
    const auto row = Design().data.iapData.GetIAPContentData(uids::kPreRegistration);
    // A missing row or a price that is not a number makes the gift 0; the window still opens and
    // shows that.
    return row ? SuperBigFloat::FromString(row->PurchaseCost).value_or(0) : 0;
}

}  // namespace

void Pre_Registration_Panel::Awake() {
    IAPController::onSuccessPreRegister.Add(this, [] { Saved().isPreRegister = true; });
    TutorialManager::onTuturialDone.Add(this, &Pre_Registration_Panel::GetIAPPromotion);
    DebugPanel::onCheatPreRegister.Add(this, [this] {
        // Must come before GetIAPPromotion, which returns at once while the flag is unset.
        Saved().isPreRegister = true;
        GetIAPPromotion();
    });
    btnCollectContinue->onClick.Add(this, [this] { OnCollect(*btnCollectContinue); });
    btnCollectClose->onClick.Add(this, [this] { OnCollect(*btnCollectClose); });
}

void Pre_Registration_Panel::GetIAPPromotion() {
    if (!Saved().isPreRegister) return;
    txtHardCurrencyReward->SetText(Gift().ToString());
    uiPanel->Show();
}

void Pre_Registration_Panel::OnCollect(const engine::Button& button) {
    // Reads and clears the flag in one step, so whichever button is tapped first pays; a further
    // tap only hides the window.
    if (std::exchange(Saved().isPreRegister, false)) PayGemsFrom(button, Gift(), onRewardSendPosition);
    uiPanel->Hide();
}

}  // namespace velmora
