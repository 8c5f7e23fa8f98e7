#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
struct AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace velmora {

// Where the game asks for things by key. An answer comes in a later frame, in request order, and only while both the
// scene that asked and the `owner` of the callback are still there.
class AssetLoader : public engine::Component {
public:
    static inline engine::Ref<AssetLoader> Instance;

    // Without a callback the template is instantiated in the scene. An empty address is ignored.
    static void LoadTemplate(std::string_view address, engine::Referable* owner,
                             std::function<void(const engine::Template&)> callback);
    static void LoadTemplate(std::string_view address);

    // A design row may have no picture: an empty key answers at once with no sprite, and so clears the image.
    static void LoadSprite(std::string_view key, engine::Referable* owner,
                           std::function<void(const engine::Sprite&)> callback);
    static void LoadSprite(std::string_view key, engine::Image& image);

    // An address that names no clip is never answered.
    static void LoadAudioClip(std::string_view address, engine::Referable* owner,
                              std::function<void(const engine::AudioClip&)> callback);

private:
    void Awake() override { Instance = this; }
};

}  // namespace velmora
