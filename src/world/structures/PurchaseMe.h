#pragma once

#include <string>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

// The price tag over a structure that is for sale. It shows whether the paying wallet covers the price and passes
// every tap on its "Purchase" collider on to its structure, which does the paying.
class PurchaseMe : public engine::Component {
public:
    enum class Payment { free, coins, gems };

    // Is it gems, is it event tokens.
    static inline engine::Event<bool, bool> onNotEnoughCost;
    engine::Event<> onPurchaseTap, onEnoughTap, onNotEnoughTap;

    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Object> priceFreeObject, priceNotFreeObject;
    engine::Ref<engine::Object> priceEnoughObject, priceNotEnoughObject;
    engine::Ref<engine::Object> coinIcon, gemIcon;
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};

    void SetPrice(const SuperBigFloat& newPrice, Payment newPayment, const std::string& icon);
    // The tag shows while its structure is on offer and the skin picker is closed.
    void SetOffered(bool offered);
    // The height is measured from the park's root.
    void SetPositionY(float offset);

private:
    void Awake() override;
    // Rewards reach the wallets unannounced, and in a park without managers no ticket follows to announce them.
    void Update() override { RefreshFaces(); }
    void OnTap(engine::Object* hit);
    bool CanAfford() const;
    void RefreshFaces();

    SuperBigFloat price;
    Payment payment = Payment::coins;
    bool isOffered = false;
};

}  // namespace velmora
