#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/design/ObjectData.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace velmora {

class CanvasUIFollowObject;
class Island_Skin;
class Structures;
struct StructuresSkinsData;

// The button in the skin picker that stands for one structure, or for the islands. It shows a look only where there is
// a choice of skins, and tapping it marks them all as seen.
class SkinsSelect : public engine::Component {
public:
    engine::Wired<engine::Object> lockObj{this, "lockObj"}, unlockObj{this, "unlockObj"},
        notificationObj{this, "notificationObj"};
    engine::Wired<engine::Button> tapButton{this, "tapButton"};
    engine::Ref<CanvasUIFollowObject> uiFollowObj;  // the islands' selector has none

    void Initialize(Structures& structure, engine::UiRect& canvas, std::function<void()> onTap);
    void Initialize(const Island_Skin& island_Skin, std::function<void()> onTap);

private:
    void Awake() override;
    void Present(const Rows<StructuresSkinsData>& skins, bool hasChoice, bool isLocked);
    void OnTap();

    engine::Ref<Structures> structures;
    std::vector<std::string> skinUIDs;
    std::function<void()> tapCallback;
};

}  // namespace velmora
