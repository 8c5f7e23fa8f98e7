#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Skins;
class Structures;
struct StructuresSkinsData;

// One skin's card in the picker. Buying a skin also puts it on; the card shows as in use once the model has arrived.
class SkinsContent : public engine::Component {
public:
    enum class State { inUse, readyToBuy, readyToUse, locked };

    engine::Event<SkinsContent&> onUsed;

    engine::Wired<engine::Image> icon{this, "icon"};
    engine::Wired<engine::Label> title{this, "title"}, desc{this, "desc"}, descLocked{this, "descLocked"},
        descEventLocked{this, "descEventLocked"};
    std::vector<engine::Ref<engine::Label>> price;
    engine::Wired<engine::Object> inUseObj{this, "inUseObj"}, readyToBuyObj{this, "readyToBuyObj"},
        readyToBuyNotEnoughObj{this, "readyToBuyNotEnoughObj"}, readyToUseObj{this, "readyToUseObj"},
        lockedObj{this, "lockedObj"};
    engine::Wired<engine::Object> iconLock{this, "iconLock"}, eventLock{this, "eventLock"};
    engine::Wired<engine::Button> buyButton{this, "buyButton"}, useButton{this, "useButton"};

    // An island skin has no `loader`.
    void Initialize(State initialState, std::shared_ptr<StructuresSkinsData> row, engine::Ref<Skins> loader);
    // Another skin has been put on.
    void SetToNoUse();
    // Null for an island skin.
    Structures* Structure() const;

private:
    void Awake() override;
    void SetState(State newState);
    void OnBuyTap();
    void OnUseTap();
    void OnChangeSkinCallback();

    State state = State::locked;
    std::shared_ptr<StructuresSkinsData> structuresSkinsData;
    engine::Ref<Skins> skins;
};

}  // namespace velmora
