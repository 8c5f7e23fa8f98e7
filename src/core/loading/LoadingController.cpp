/*
 * Drives the loading bar and the handover between scenes. GoToScene starts Loading, which holds
 * the new scene back until it is ready and then lets it activate; the prewarm event leads on to
 * DoneLoading, which announces the end and destroys the screen. Meanwhile Update moves the bar
 * towards a target made of tempProgress and the store's share.
 */
#include "core/loading/LoadingController.h"

#include <algorithm>

#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/text/Terms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/store/IAPController.h"
#include "social/games/GooglePlayGameServiceUtilities.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/text/LanguagePanel.h"

namespace velmora {

namespace {

constexpr float kStoreShare = 0.3f;
// Less than the 1.3 that scene and store add up to. Without the store the bar stops at 1 / 1.2, or
// 83%; with it, a scene progress of 0.9 already fills the bar.
constexpr float kWholeBar = 1.2f;
constexpr float kFinishSeconds = 0.4f;

// The device's language on the first run and the player's choice from then on; English where the game lacks either.
void ChooseLanguage() {
    LanguagePanel::CheckDefaultLangaugeFromDevice();
    if (!engine::Terms::SetLanguage(engine::Terms::StoredLanguage())) engine::Terms::SetLanguage("English");
}

}  // namespace

void LoadingController::Awake() {
    IAPController::onIAPInitializeForLoadingScene.Add(this, [this] { iapInited = true; });
    // Once the screen itself has gone, what loading used and freed goes back to the system.
    onLoadingCompleted.Add(this, [] { engine::Stage::Defer(&engine::Device::ReturnFreedMemory); });
}

void LoadingController::GoToScene(const std::string& sceneName) {
    ChooseLanguage();
    engine::Time::SetScale(1);
    // The routines run on this object and must outlive the scene change, hence the explicit
    // Destroy in DoneLoading.
    engine::Stage::KeepAcrossScenes(GetObject());
    tempProgress = loadingProgressFill->fillAmount = 0;
    ShowPercent(0);
    Run(Loading(engine::Scene::Load(sceneName)));
}

engine::Routine LoadingController::Loading(std::shared_ptr<engine::SceneLoad> load) {
    if (!load) {
        engine::Log::Error("No scene to load");
        co_return;
    }
    load->allowActivation = false;
    while ((tempProgress = load->Progress()) < engine::SceneLoad::kReadyProgress) co_await engine::NextFrame();
    // Subscribed before activation, so a prewarm that finishes soon after the scene comes up is
    // not missed.
    UI_Prewarm::onPrewarmCompleted.Add(this, &LoadingController::OnPrewarmCompleted);
    load->allowActivation = true;
}

void LoadingController::OnPrewarmCompleted() {
    UI_Prewarm::onPrewarmCompleted.Remove(this, &LoadingController::OnPrewarmCompleted);
    Run(DoneLoading());
}

engine::Routine LoadingController::DoneLoading() {
    tempProgress = 1;
    co_await engine::Seconds(kFinishSeconds);
    onLoadingCompleted();
    GooglePlayGameServiceUtilities::SignIn();
    GetObject().Destroy();
}

float LoadingController::CalculateProgress() const {
    return std::min((tempProgress + (iapInited ? kStoreShare : 0)) / kWholeBar, 1.0f);
}

void LoadingController::RefreshLoadingText() {
    float& fill = loadingProgressFill->fillAmount;
    // The bar gains at most the frame's time, so a 0.05 second frame adds no more than 5 points.
    fill = std::min(fill + engine::Time::Delta(), CalculateProgress());
    if (const int percent = static_cast<int>(fill * 100); percent != progressCached) ShowPercent(percent);
}

void LoadingController::ShowPercent(int percent) {
    progressCached = percent;
    loadingProgressText->SetParam("LOADING_PROGRESS", percent);
}

}  // namespace velmora
