/*
 * Keeps scene templates by name and swaps the running one in deferred steps: Load queues Advance,
 * which queues itself again while activation is held back, then clears the old scene and builds
 * the new.
 */
#include "platform/scene/Scene.h"

#include <map>

#include "platform/scene/ResetOnShutdown.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

std::map<std::string, Template, std::less<>> scenes;
std::string activeName;
const ResetOnShutdown reset{scenes, activeName};

}  // namespace

void Scene::Register(std::string name, Template build) {
    scenes[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> Scene::Load(std::string_view name) {
    if (!scenes.contains(name)) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    Stage::Defer([load] { Advance(load); });
    return load;
}

void Scene::Advance(const std::shared_ptr<SceneLoad>& load) {
    if (!load->allowActivation) {
        load->progress = SceneLoad::kReadyProgress;
        Stage::Defer([load] { Advance(load); });
        return;
    }
    Stage::ClearScene();
    // Name and progress are set before the tree is built, so components that wake in it already
    // see the new scene as active and done.
    activeName = load->name;
    load->progress = 1;
    Instantiate(scenes.at(activeName), Stage::Root());
}

const std::string& Scene::ActiveName() {
    return activeName;
}

}  // namespace engine
