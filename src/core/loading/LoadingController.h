#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {
class Image;
class Label;
class SceneLoad;
}  // namespace engine

namespace velmora {

// The loading screen. It settles the language, brings the next scene in, and stays on top of it until the world has
// spawned and the windows are warmed up; then it announces the end of loading and removes itself.
class LoadingController : public engine::Component {
public:
    static inline engine::Event<> onLoadingCompleted;

    engine::Ref<engine::Image> loadingProgressFill;
    engine::Ref<engine::Label> loadingProgressText;

    void GoToScene(const std::string& sceneName);

private:
    void Awake() override;
    void Update() override { RefreshLoadingText(); }

    engine::Routine Loading(std::shared_ptr<engine::SceneLoad> load);
    void OnPrewarmCompleted();
    engine::Routine DoneLoading();

    float CalculateProgress() const;
    void RefreshLoadingText();
    void ShowPercent(int percent);

    float tempProgress = 0;
    int progressCached = 0;
    bool iapInited = false;
};

}  // namespace velmora
