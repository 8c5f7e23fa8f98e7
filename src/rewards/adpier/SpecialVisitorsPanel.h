#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Piers;
class UI_Panel;

// The ad pier's window: each video puts more guests on its boats, up to a cap, until the boost runs out.
// After a video the first boat sets off as the window closes.
class SpecialVisitorsPanel : public engine::Component {
public:
    static inline Delegates::StringArg onSkipAdPress;  // the no-ads pack's uid
    static inline AdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;

    engine::Ref<UI_Panel> panel;
    engine::Ref<engine::Label> descParam, numVisitors, addVisitors, xtraVisitors, timeleftText;
    engine::Ref<engine::Image> visitorProgress;
    std::vector<engine::Ref<engine::Object>> promptObj, succeedObj;
    engine::Ref<engine::Object> enoughObj, maxedObj, noAdObj;
    engine::Ref<engine::Button> promptBtn, skipAllAdBtn;

private:
    void Awake() override;
    void OnTapPier(Piers& tapped);
    void RefreshUI();
    void OnRewarded();
    void OnClose();
    void OnSkipAd();
    void OnAdPierTimerRefresh(std::int64_t secondsLeft);

    engine::Ref<Piers> pier;
    bool isSucceed = false;  // the thank-you page is showing
    VideoOffer offer{*this, "AdPier", VideoOffer::Order::RewardFirst};
};

}  // namespace velmora
