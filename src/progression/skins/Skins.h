#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace velmora {

class Skin_Force_Use;
class SkinsData;
class Structures;
struct StructuresSkinsData;

// Shows the model of a structure's skin. A swap keeps the riders aboard: they are lifted off the old model, and the
// structure seats them again when it takes over the new one.
class Skins : public engine::Component {
public:
    using Callback = std::function<void(const std::string& structureUID)>;

    static inline engine::Event<const std::string&> onSkinChangeForTutorial;
    // The new model, and how far the old one's animation had come.
    engine::Event<const SkinsData&, float> onSkinChange;

    engine::Ref<Structures> structures;
    engine::Ref<engine::Object> modelParentTo;
    engine::Ref<Skin_Force_Use> skin_Force_Use;
    bool isNoSkin = false;

    // The model arrives in a later frame.
    void ChangeSkin(const StructuresSkinsData& data, Callback callback = {});
    engine::Object* Model() const { return model.Get(); }

private:
    void OnSkinLoaded(const engine::Template& loaded, const Callback& callback);

    engine::Ref<engine::Object> model;
};

}  // namespace velmora
