#pragma once

#include <array>
#include <string>
#include <vector>

#include "guests/emoji/EmojiOrder.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class Emoji;
class UI_Panel;
class World;

// Pays for the special bubbles over guests. Hearts and VIP tokens come at once; a video bubble opens a window with the
// next reward of a sequence. A reward whose video was watched waits in the save until it is taken.
class EmojiPanel : public engine::Component {
public:
    static constexpr size_t kKindCount = 4;

    static inline RewardEvent onRewardSendPosition;
    static inline engine::Event<float> onCoinBoosterGet, onBoosterGet;  // seconds
    // A video bubble's offer ended, taken or refused.
    static inline engine::Event<> onSuccess;
    static inline engine::Event<> onVIPSuccess;
    static inline engine::Event<const std::string&> onImpression, onWatch, onRewarded;  // the kind's name

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    // Each page has an object and a text for every kind of reward, in the order of EmojiOrder::Reward.
    std::array<engine::Ref<engine::Object>, kKindCount> rewards, rewardsCollect;
    std::array<engine::Ref<engine::Label>, kKindCount> rewardTexts, rewardCollectTexts;
    std::vector<engine::Ref<engine::Object>> promptObj, collectObj;
    engine::Wired<engine::Button> freeButton{this, "freeButton"}, watchAdsButton{this, "watchAdsButton"},
        noThanksButton{this, "noThanksButton"}, continueCollectButton{this, "continueCollectButton"},
        xCollectButton{this, "xCollectButton"};

private:
    void Awake() override;
    void OnHeartTap(Emoji& bubble);
    void OnVIPTap(Emoji& bubble);

    void OnShowConfirm(Emoji& bubble);
    SuperBigFloat CoinsOnOffer() const;
    float BoosterSeconds() const;
    std::string DescribeReward() const;
    std::string KindName() const;
    void ShowPage(bool isCollectPage);

    void OnFreeTap();
    void OnWatchAdsTap();
    void OnNoThanksTap();
    void EndOffer();
    void Collected(bool isFreeTap);
    void GiveReward(engine::Vec3 position);

    engine::Ref<World> world;
    engine::Ref<Emoji> emoji;
    EmojiOrder::Data offered;
    SuperBigFloat currentIdleEarning;
};

}  // namespace velmora
