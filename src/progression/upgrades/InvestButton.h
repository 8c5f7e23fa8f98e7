#pragma once

#include "platform/scene/Component.h"
#include "progression/investments/StructureInvestmentData.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

// One investment's card in the upgrade window. It is filled again with another row whenever the offers change.
class InvestButton : public engine::Component {
public:
    // After a purchase: the picture's key, the name and the description, as the card showed them.
    static inline engine::Event<const std::string&, const std::string&, const std::string&> onInvestUpgrade;
    // The bought row; a listener checks it, as the event may be raised without one.
    static inline engine::Event<const StructureInvestmentData::Data*> onInvestUpgradeAnalytic;

    engine::Wired<engine::Image> icon{this, "icon"};
    std::vector<engine::Ref<engine::Object>> typeIcons;  // income, seats, queue
    engine::Ref<engine::Label> nameText, descText;
    std::vector<engine::Ref<engine::Label>> priceTexts;
    engine::Wired<engine::Object> enoughButton{this, "enoughButton"}, notEnoughButton{this, "notEnoughButton"},
        maxButton{this, "maxButton"};
    engine::Wired<engine::Button> purcahseButton{this, "purcahseButton"};

    // With `max` the card shows that the tier is the last, in place of its price.
    void Initialize(std::shared_ptr<StructureInvestmentData::Data> investData, bool max = false);
    void OnClickUpgrade();

private:
    void Awake() override;
    void ShowTarget();
    void ShowEffect();
    void RefreshLooks();

    std::shared_ptr<StructureInvestmentData::Data> data;
    bool isMax = false;
};

}  // namespace velmora
