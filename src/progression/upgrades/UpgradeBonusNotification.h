#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class StructuresData;

// The toast for a bonus just gained: a milestone that raises a ticket price, or an investment. A new bonus restarts
// it; going away again is up to its root.
class UpgradeBonusNotification : public engine::Component {
public:
    engine::Wired<engine::Object> root{this, "root"};
    engine::Wired<engine::Image> icon{this, "icon"};
    engine::Wired<engine::Label> title{this, "title"}, description{this, "description"};

    void OpenPage();

private:
    void Awake() override;
    void OnStructureLevelChanged(const StructuresData& data);
    void OnInvestUpgrade(const std::string& sprite, const std::string& displayName, const std::string& desc);
};

}  // namespace velmora
