#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
struct AudioClip;
class Image;
class Sprite;
struct VideoClip;
}  // namespace engine

namespace velmora {

// Where the game asks for things by key. An answer comes in a later frame, in request order, and only while both the
// scene that asked and the `owner` of the callback are still there.
//
// `isUnload` hands the loaded thing back as soon as it is asked for: the answer still comes, and the caller then holds
// the only copy. Only clips are kept between loads, so for the other kinds it changes nothing.
class AssetLoader : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::VideoClip>;

    static inline engine::Ref<AssetLoader> Instance;

    // Without a callback the template is instantiated in the scene. An empty address is ignored.
    static void LoadTemplate(std::string_view address, engine::Referable* owner,
                             std::function<void(const engine::Template&)> callback, bool isUnload = false);
    static void LoadTemplate(std::string_view address, bool isUnload = false);

    // A design row may have no picture: an empty key answers at once with no sprite, and so clears the image.
    static void LoadSprite(std::string_view key, engine::Referable* owner,
                           std::function<void(const engine::Sprite&)> callback, bool isUnload = false);
    static void LoadSprite(std::string_view key, engine::Image& image, bool isUnload = false);

    // An address that names no clip is never answered.
    static void LoadAudioClip(std::string_view address, engine::Referable* owner,
                              std::function<void(const engine::AudioClip&)> callback, bool isUnload = false);

    // A key that names no clip, an empty one too, answers at once with no clip, so that the caller can show something
    // else in its place.
    static void LoadVideoClip(std::string_view key, engine::Referable* owner, std::function<void(Clip)> callback,
                              bool isUnload = false);

    // Artists place a model under `parent` by hand while they dress a skin; the game never does, so this does nothing.
    static void InstantiateTemplateForArtists(std::string_view assetReference, engine::Object& parent);

private:
    void Awake() override { Instance = this; }
};

}  // namespace velmora
