/*
 * Keeps a price tag in step with the wallet and sorts taps by whether the price can be met.
 * SetPrice stores the price and currency, CanAfford compares them with the saved balance, and
 * RefreshFaces turns the answer into one of two faces. No money is taken here; OnTap only raises
 * events.
 */
#include "world/structures/PurchaseMe.h"

#include "core/Data.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinsPanel.h"
#include "world/taps/Tap.h"

namespace velmora {

void PurchaseMe::Awake() {
    SkinsPanel::onPause.Add(this, [this] { SetOffered(isOffered); });
    Tap::onPurchaseTap.Add(this, &PurchaseMe::OnTap);
}

void PurchaseMe::SetPrice(const SuperBigFloat& newPrice, Payment newPayment, const std::string& icon) {
    price = newPrice;
    payment = newPayment;

    priceText->SetText(AmountText(newPrice));
    priceFreeObject->SetActive(payment == Payment::free);
    priceNotFreeObject->SetActive(payment != Payment::free);
    coinIcon->SetActive(payment == Payment::coins);
    gemIcon->SetActive(payment == Payment::gems);
    if (imgIcon) imgIcon->sprite = icon;
    RefreshFaces();
}

void PurchaseMe::SetPositionY(float offset) {
    const engine::Vec3 position = GetObject().Position();
    GetObject().SetPosition({position.x, GetObject().Top().Position().y + offset, position.z});
}

void PurchaseMe::SetOffered(bool offered) {
    isOffered = offered;
    // The offer is remembered apart from visibility, so the picker's pause event can replay it and
    // bring the tag back.
    GetObject().SetActive(isOffered && !SkinsPanel::IsSkinsSelecting());
}

bool PurchaseMe::CanAfford() const {
    if (payment == Payment::free) return true;
    // A balance equal to the price is enough.
    return (payment == Payment::gems ? Saved().hardCurrency : Saved().softCurrency).IsGreaterOrEqual(price);
}

void PurchaseMe::RefreshFaces() {
    const bool isEnough = CanAfford();
    priceEnoughObject->SetActive(isEnough);
    priceNotEnoughObject->SetActive(!isEnough);
}

void PurchaseMe::OnTap(engine::Object* hit) {
    // The tap event is shared, so hits on other objects are dropped.
    if (hit != &GetObject()) return;
    if (CanAfford()) {
        onEnoughTap();
    } else {
        onNotEnoughCost(payment == Payment::gems, false);
        onNotEnoughTap();
    }
    // Raised after either outcome, so hearing it does not prove the price can be met.
    onPurchaseTap();
}

}  // namespace velmora
