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

    engine::Wired<UI_Panel> panel{this, "panel"};
    engine::Wired<engine::Label> descParam{this, "descParam"}, numVisitors{this, "numVisitors"},
        addVisitors{this, "addVisitors"}, xtraVisitors{this, "xtraVisitors"}, timeleftText{this, "timeleftText"};
    engine::Wired<engine::Image> visitorProgress{this, "visitorProgress"};
    std::vector<engine::Ref<engine::Object>> promptObj, succeedObj;
    engine::Wired<engine::Object> enoughObj{this, "enoughObj"}, maxedObj{this, "maxedObj"}, noAdObj{this, "noAdObj"};
    engine::Wired<engine::Button> promptBtn{this, "promptBtn"}, skipAllAdBtn{this, "skipAllAdBtn"};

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
