#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace engine {

// A scene on its way in. A scene is built as it activates, so there is nothing to load before: progress is 0.9 from
// the next frame, and rests there for as long as activation is held back.
class SceneLoad {
public:
    static constexpr float kReadyProgress = 0.9f;

    bool allowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

private:
    friend class Scene;

    std::string name;
    float progress = 0;
};

// Scenes are templates known by name. Activating one destroys the current scene, except for the objects that
// Stage::KeepAcrossScenes has taken out of it, and wakes the new tree.
class Scene {
public:
    static void Register(std::string name, Template build);

    // The change happens in a later frame. Returns nothing when no scene has that name.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);

    static const std::string& ActiveName();

private:
    static void Advance(const std::shared_ptr<SceneLoad>& load);
};

}  // namespace engine
