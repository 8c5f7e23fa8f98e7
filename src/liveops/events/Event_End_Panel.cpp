/*
 * Pays out leftover event tokens in coins. The end-of-event trigger works out the sum, shows it
 * and opens the panel; the continue button pays that same sum, clears the tokens and closes. The
 * world must have spawned before the trigger comes, since its income sets the rate.
 */
#include "liveops/events/Event_End_Panel.h"

#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"

namespace velmora {

void Event_End_Panel::Awake() {
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    Start_Game_Sequence::onEventEndTrigger.Add(this, &Event_End_Panel::OnEventEndWithReward);
    btnContinue->onClick.Add(this, &Event_End_Panel::OnContinueTap);
}

void Event_End_Panel::OnEventEndWithReward() {
    const SuperBigFloat perSecond = world->GetIdleEarning(true);
    const SuperBigFloat perToken = perSecond.Multiply(Tuning().eventEndConvertRate);
    // With an income of 200 a second, a rate of 5 and 30 tokens, this gives 200 x 5 x 30 = 30,000
    // coins. The sum is kept, so the player gets what the panel showed even if the income changes
    // meanwhile.
    currentIdleEarning = perToken.Multiply(Saved().eventCurrency);
    engine::Log::Info("Idle Earning Per Sec: {}", perSecond.ToString());
    engine::Log::Info("Idle Earning Per Sec x Value: {}", perToken.ToString());
    engine::Log::Info("Sum x Event Currency: {}", currentIdleEarning.ToString());

    txtEventCurrency->SetText(AmountText(Saved().eventCurrency));
    txtSoftCurrency->SetText(AmountText(currentIdleEarning));
    uiPanel->Show();
}

void Event_End_Panel::OnContinueTap() {
    Save().GiveMeSoftCurrency(currentIdleEarning, true);
    // Spent like any price, so that its counters and the shop's cards follow.
    Saved().eventCurrency.Spend(Saved().eventCurrency);
    Saved().dtEventEnd.clear();

    onRewardSendPosition(btnContinue->GetObject().Position(), currentIdleEarning, CurrencyType::soft, false, 0);
    uiPanel->Hide();
    // Raised last, when the coins are paid and the tokens are gone, so listeners see the final
    // balances.
    onEventEndPanelClose();
}

}  // namespace velmora
