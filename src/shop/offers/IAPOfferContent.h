#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class SmallNotification;

// One offer's button beside the park. It is shown while the offer can be bought and the device is online.
class IAPOfferContent : public engine::Component {
public:
    static inline engine::Event<const std::string&> onRepairTap, onNoAdsOfferTap;
    static inline engine::Event<const std::string&> onUserImpression, onUserTry, onUserSuccess;
    static inline engine::Event<const std::string&> onForceShowIAPOfferWhenClosePiersBundle;

    std::string iapUID;
    engine::Wired<SmallNotification> smallNotification{this, "smallNotification"};
    engine::Wired<engine::Button> btnTap{this, "btnTap"};
    // A button may be laid out with no timer.
    engine::Ref<engine::Label> txtTimer;
    engine::Ref<engine::Object> objTimer;

    void Refresh();

private:
    void Awake() override;
    void OnTap();
    void OnCountDown(const std::string& uid, float sec);
};

// Keeps the offer buttons in step with the save and the connection.
class IAPOfferPanel : public engine::Component {
public:
    std::vector<engine::Ref<IAPOfferContent>> iapOfferContent;

    void RefreshIAPOfferContent();

private:
    void Awake() override;
};

}  // namespace velmora
