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
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtTitle{this, "txtTitle"}, txtEffect{this, "txtEffect"};
    engine::Wired<engine::Image> imgDynamic{this, "imgDynamic"};
    engine::Wired<engine::Object> objStuctures{this, "objStuctures"}, objIsland{this, "objIsland"};

    void OnGotNewSkin(const std::string& uid);

private:
    void Awake() override;
    void ShowNext();

    std::deque<std::pair<std::string, engine::Sprite>> waiting;  // uid and picture
};

}  // namespace velmora
