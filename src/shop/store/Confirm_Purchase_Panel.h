#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;
struct IAPContentData;

// Asks before gems are spent, where the setting "shop.confirmGems" is on; otherwise a tap spends them at once.
// Closing the window is a refusal, which nobody is told of.
class Confirm_Purchase_Panel : public engine::Component {
public:
    static inline engine::Ref<Confirm_Purchase_Panel> Instance;
    static inline engine::Event<const std::string&> onCallToSpawnIAPContent;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnConfirm{this, "btnConfirm"};
    engine::Wired<engine::Image> imgProduct{this, "imgProduct"};
    engine::Wired<engine::Label> txtProduct{this, "txtProduct"}, txtPrice{this, "txtPrice"};

    void ShowConfirm(const IAPContentData& row, std::function<void()> onConfirmed);

private:
    void Awake() override;
    void OnConfirmButtonTap();

    std::function<void()> confirmCallback;
};

}  // namespace velmora
