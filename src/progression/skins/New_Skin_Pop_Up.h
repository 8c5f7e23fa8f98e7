#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Announces a skin that came by mail or from the event shop. It only listens: the giver records the ownership.
// Several at once take turns.
class New_Skin_Pop_Up : public engine::Component {
public:
    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Label> txtTitle, txtEffect;
    engine::Ref<engine::Image> imgDynamic;
    engine::Ref<engine::Object> objStuctures, objIsland;

    void OnGotNewSkin(const std::string& uid);

private:
    void Awake() override;
    void ShowNext();

    std::deque<std::pair<std::string, engine::Sprite>> waiting;  // uid and picture
};

}  // namespace velmora
