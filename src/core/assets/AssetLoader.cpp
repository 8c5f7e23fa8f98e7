#include "core/assets/AssetLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"

namespace velmora {

void AssetLoader::LoadTemplate(std::string_view address, engine::Referable* owner,
                               std::function<void(const engine::Template&)> callback) {
    if (!Instance || address.empty()) return;
    engine::Assets::Load(address, [loader = Instance, owner = engine::Ref(owner),
                                   callback = std::move(callback)](const engine::Template& loaded) {
        if (loader && owner) callback(loaded);
    });
}

void AssetLoader::LoadTemplate(std::string_view address) {
    LoadTemplate(address, Instance.Get(),
                 [](const engine::Template& loaded) { engine::Instantiate(loaded, Instance->GetObject().Top()); });
}

void AssetLoader::LoadSprite(std::string_view key, engine::Referable* owner,
                             std::function<void(const engine::Sprite&)> callback) {
    if (!Instance) return;
    if (key.empty()) return callback({});
    engine::Stage::Defer(owner, [sprite = engine::Sprite(key), callback = std::move(callback)] { callback(sprite); });
}

void AssetLoader::LoadSprite(std::string_view key, engine::Image& image) {
    LoadSprite(key, &image, [&image](const engine::Sprite& sprite) { image.sprite = sprite; });
}

void AssetLoader::LoadAudioClip(std::string_view address, engine::Referable* owner,
                                std::function<void(const engine::AudioClip&)> callback) {
    const engine::AudioClip* clip = engine::AudioClip::Find(address);
    if (Instance && clip) engine::Stage::Defer(owner, [clip, callback = std::move(callback)] { callback(*clip); });
}

}  // namespace velmora
