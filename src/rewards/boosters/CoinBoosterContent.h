#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class SmallNotification;
struct BoosterContentData;

// One booster's card: running, cooling down, free for a video, found in the park or sold in the shop.
class CoinBoosterContent : public engine::Component {
public:
    static inline engine::Event<const std::string&> onWatch, onRewarded;  // the booster's uid
    static inline AdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;
    engine::Event<const BoosterContentData&, float> onGotCoinBooster;  // and its seconds
    engine::Event<> onIAPShopBoosterTap;

    std::shared_ptr<BoosterContentData> data;
    engine::Wired<engine::Object> freeObj{this, "freeObj"}, reallyFreeObj{this, "reallyFreeObj"},
        shopObj{this, "shopObj"};
    engine::Wired<engine::Object> timerActiveObj{this, "timerActiveObj"}, timerCooldownObj{this, "timerCooldownObj"},
        stateActiveObj{this, "stateActiveObj"}, stateAvailableObj{this, "stateAvailableObj"};
    std::vector<engine::Ref<engine::Object>> unavailableObjs;
    engine::Wired<engine::Button> shopButton{this, "shopButton"};
    engine::Wired<engine::Label> multiplierText{this, "multiplierText"};
    std::vector<engine::Ref<engine::Label>> timerTexts;
    engine::Wired<SmallNotification> smallNotification{this, "smallNotification"};

    // Binds the card to another row. The multiplier shown is always the row's own.
    void Initialize(std::shared_ptr<BoosterContentData> row);
    void RefreshData();
    void RefreshTimer();
    // It can be had without the shop, and is neither running nor cooling down.
    bool IsUnlocked() const { return state == State::Free || state == State::Found; }

private:
    enum class State { Unobtainable, Active, CoolingDown, Free, Found, Shop };

    void Awake() override;
    State CurrentState() const;
    void OnShopButtonTap();
    void GotThisCoinBooster();

    State state = State::Unobtainable;
    VideoOffer offer{*this, "FreeCoinBooster"};
};

}  // namespace velmora
