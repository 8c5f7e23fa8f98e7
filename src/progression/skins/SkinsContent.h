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

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> title, desc, descLocked, descEventLocked;
    std::vector<engine::Ref<engine::Label>> price;
    engine::Ref<engine::Object> inUseObj, readyToBuyObj, readyToBuyNotEnoughObj, readyToUseObj, lockedObj;
    engine::Ref<engine::Object> iconLock, eventLock;
    engine::Ref<engine::Button> buyButton, useButton;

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
