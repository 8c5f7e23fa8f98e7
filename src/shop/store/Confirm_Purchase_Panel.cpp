/*
 * Shows a catalogue row with its icon, name and price, and holds the caller's callback until the
 * confirm button is tapped. ShowConfirm replaces a callback left over from an earlier question
 * that was not confirmed.
 */
#include "shop/store/Confirm_Purchase_Panel.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Confirm_Purchase_Panel::Awake() {
    Instance = this;
    btnConfirm->onClick.Add(this, &Confirm_Purchase_Panel::OnConfirmButtonTap);
}

void Confirm_Purchase_Panel::ShowConfirm(const IAPContentData& row, std::function<void()> onConfirmed) {
    onCallToSpawnIAPContent(row.UID);
    confirmCallback = std::move(onConfirmed);
    imgProduct->sprite = Design().GetIAPRewardIcon(row.UID);
    txtProduct->SetText(row.m_Name());
    txtPrice->SetText(row.PurchaseCost);
    uiPanel->Show();
}

void Confirm_Purchase_Panel::OnConfirmButtonTap() {
    uiPanel->Hide();
    // The member is emptied before the call, so a second tap does nothing and a callback that
    // opens the window again keeps its new one.
    if (const auto callback = std::exchange(confirmCallback, {})) callback();
}

}  // namespace velmora
