#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

// One reward of any kind: its picture, its name, and either its amount or a "new" mark.
// A slot need only have the parts that its layout shows.
class LevelUpRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Image> icon, iconShadow;
    engine::Ref<engine::Label> amountText, nameText;
    engine::Ref<engine::Object> newGameObject, amountGameObject, wrapper;

    // Both show the slot. An amount of 0 leaves the amount text as it was.
    void SetData(std::string_view iconKey, bool isAmount, float amount, std::string_view name);
    void SetData(std::string_view iconKey, bool isAmount, std::string_view amount, std::string_view name);

    void TurnOff();
    void TurnOffNewObject();
    bool IsOn() const { return GetObject().IsActiveSelf(); }

private:
    void Show(std::string_view iconKey, bool isAmount, std::string_view name);
};

}  // namespace velmora
