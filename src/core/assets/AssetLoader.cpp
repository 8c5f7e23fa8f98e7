/*
 * Hands out templates, sprites, sounds and video clips through callbacks. Templates and clips are
 * requested from Assets, and loader and owner are checked again on arrival; sprites and sounds are
 * looked up at once and their callbacks deferred. Without an Instance a request is dropped and its
 * callback does not run.
 */
#include "core/assets/AssetLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoClip.h"

namespace velmora {

void AssetLoader::LoadTemplate(std::string_view address, engine::Referable* owner,
                               std::function<void(const engine::Template&)> callback, bool /*isUnload*/) {
    if (!Instance || address.empty()) return;
    engine::Assets::Load(address, [loader = Instance, owner = engine::Ref(owner),
                                   callback = std::move(callback)](const engine::Template& loaded) {
        // Either may have been destroyed while the load was under way.
        if (loader && owner) callback(loaded);
    });
}

void AssetLoader::LoadTemplate(std::string_view address, bool isUnload) {
    LoadTemplate(
        address, Instance.Get(),
        [](const engine::Template& loaded) { engine::Instantiate(loaded, Instance->GetObject().Top()); }, isUnload);
}

void AssetLoader::LoadSprite(std::string_view key, engine::Referable* owner,
                             std::function<void(const engine::Sprite&)> callback, bool /*isUnload*/) {
    if (!Instance) return;
    // An empty key calls back at once, inside this call, with an empty sprite; other keys call
    // back later.
    if (key.empty()) return callback({});
    engine::Stage::Defer(owner, [sprite = engine::Sprite(key), callback = std::move(callback)] { callback(sprite); });
}

void AssetLoader::LoadSprite(std::string_view key, engine::Image& image, bool isUnload) {
    // The callback holds a bare reference, so the image itself must be the owner of the deferred
    // call.
    LoadSprite(key, &image, [&image](const engine::Sprite& sprite) { image.sprite = sprite; }, isUnload);
}

void AssetLoader::LoadAudioClip(std::string_view address, engine::Referable* owner,
                                std::function<void(const engine::AudioClip&)> callback, bool /*isUnload*/) {
    const engine::AudioClip* clip = engine::AudioClip::Find(address);
    // An unknown address gets no callback, unlike an unknown video clip, which yields null.
    if (Instance && clip) engine::Stage::Defer(owner, [clip, callback = std::move(callback)] { callback(*clip); });
}

void AssetLoader::LoadVideoClip(std::string_view key, engine::Referable* owner, std::function<void(Clip)> callback,
                                bool isUnload) {
    if (!Instance) return;
    if (!engine::Assets::HasClip(key)) return callback(nullptr);
    engine::Assets::LoadClip(key, [loader = Instance, owner = engine::Ref(owner),
                                   callback = std::move(callback)](std::shared_ptr<const engine::VideoClip> loaded) {
        if (loader && owner) callback(std::move(loaded));
    });
    // The callback receives a shared pointer, so whoever keeps it keeps the clip alive after this
    // release.
    if (isUnload) engine::Assets::ReleaseClip(key);
}

void AssetLoader::InstantiateTemplateForArtists(std::string_view /*assetReference*/, engine::Object& /*parent*/) {}

}  // namespace velmora
