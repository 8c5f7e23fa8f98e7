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

    engine::Wired<engine::Label> txtTitle{this, "txtTitle"}, txtProgress{this, "txtProgress"};
    std::vector<engine::Ref<engine::Label>> txtsReward;
    engine::Wired<engine::Image> imgProgress{this, "imgProgress"}, imgAchievement{this, "imgAchievement"};
    std::vector<engine::Ref<engine::Object>> objsLv, objsNotComplete, objsComplete, objsClaimed;
    engine::Wired<engine::Button> btnClaim{this, "btnClaim"};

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
