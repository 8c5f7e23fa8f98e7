/*
 * Treats an inactive sound object as a free one: SpawnMore adds objects switched off, Fetch
 * switches one on, and a finished sound switches itself off, which is all it takes for a later
 * Fetch to find it.
 */
#include "ui/audio/SfxPooler.h"

#include "platform/scene/Stage.h"
#include "ui/audio/SfxObject.h"

namespace velmora {

void SfxPooler::Awake() {
    if (instance && dontDestroyOnLoad) return GetObject().Destroy();
    if (instance) instance->GetObject().Destroy();
    instance = this;
    if (dontDestroyOnLoad) engine::Stage::KeepAcrossScenes(GetObject());
    for (int i = 0; i < initialPoolSize; ++i) SpawnMore();
}

SfxObject& SfxPooler::SpawnMore() {
    SfxObject& sound = SfxObject::Make(GetObject());
    sound.GetObject().SetActive(false);
    readyList.emplace_back(sound);
    return sound;
}

SfxObject& SfxPooler::Fetch() {
    // A sound on its way to destruction is inactive too and would pass for a free one, so it is
    // dropped before the search.
    std::erase_if(readyList, [](const auto& sound) { return !sound || sound->GetObject().IsBeingDestroyed(); });
    const auto free =
        std::ranges::find_if(readyList, [](const auto& sound) { return !sound->GetObject().IsActiveSelf(); });
    SfxObject& sound = free == readyList.end() ? SpawnMore() : **free;
    sound.GetObject().SetActive(true);
    return sound;
}

}  // namespace velmora
