#pragma once

#include "liveops/events/Event_Achievements_Data.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Structures;
class Visitor;

// One event achievement's card. It counts what the VIP guests do from ParseData to RemoveDelegate, shown or not, and
// pays event tokens when it is claimed.
class Event_Achievements_Content : public engine::Component {
public:
    static inline engine::Event<> onClaimAble;
    static inline engine::Event<> onClaim;
    static inline RewardEvent onRewardSendPosition;

    engine::Ref<engine::Label> txtTitle, txtProgress;
    std::vector<engine::Ref<engine::Label>> txtsReward;
    engine::Ref<engine::Image> imgProgress, imgAchievement;
    std::vector<engine::Ref<engine::Object>> objsLv, objsNotComplete, objsComplete, objsClaimed;
    engine::Ref<engine::Button> btnClaim;

    void ParseData(std::shared_ptr<Event_Achievements_Data::Data> row);
    void RemoveDelegate();
    bool IsClaimAble() const { return isClaimAble; }

private:
    void Awake() override;
    void Structures_onReceiveTicketPrice(const SuperBigFloat& amount, Structures& structure, Visitor& visitor);
    void Advance(const SuperBigFloat& step);
    void OnClaimButtonTap();
    int Reward() const;

    void VisualizeAll();
    void VisualizeTitle();
    void VisualizeAchievement();
    void VisualizeProgress();

    std::shared_ptr<Event_Achievements_Data::Data> data;
    bool isClaimAble = false;
};

}  // namespace velmora
