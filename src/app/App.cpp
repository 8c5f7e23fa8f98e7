/*
 * Brings up the game's process-wide services in order of need, and takes them down again. Settings
 * come first because the device description reads them, then the data folder, the preferences in
 * it and the save to store there. The seed and device id follow, then the design data, fonts,
 * terms and scenes. Most of this state is static, so Stop has to clear it by hand, after a full
 * start or a broken one.
 */
#include "app/App.h"

#include <fmt/format.h>

#include <random>

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/audio/Audio.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/host/Random.h"
#include "platform/host/Screen.h"
#include "platform/host/StartupError.h"
#include "platform/host/WindowHost.h"
#include "platform/input/Input.h"
#include "platform/render/ui/Font.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/services/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"
#include "scenes/Scenes.h"
#include "standins/StandIns.h"

namespace velmora {
using namespace engine;
namespace {

constexpr std::string_view kFirstScene = "LoadingScene";
constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr int kDeviceIdDigits = 32;

void LoadSettings(const Options& options) {
    Files::SetAssetFolder(options.assets);
    Settings::Load();
    // Laid over last, so that its values win over the defaults just loaded.
    if (!options.settings.empty()) Settings::Override(options.settings);
}

// Sets the fields afresh at each start, since an earlier App in the same process may have left
// opened addresses or a quit request behind.
void DescribeDevice(const Options& options) {
    Device::productName = Settings::Text("app.productName");
    Device::version = Settings::Text("app.version");
    Device::bundleId = Settings::Text("app.bundleId");
    Device::platform = Settings::Text("app.platform");
    Device::model = "Desktop";
    Device::operatingSystem = "Linux";
    Device::languageCode = "en";
    Device::isDebugBuild = options.debug;
    Device::reachability = Reachability::LocalNetwork;
    Device::openedUrls.clear();
    Device::isQuitRequested = false;
    Screen::SetSize(options.size);
    // Tests whether a time was given, not its value, so 0 is a valid simulated time.
    options.now ? Clock::Simulate(FromUnixSeconds(*options.now)) : Clock::FollowSystem();
}

// Flushes at once, so that a save that cannot be written stops the start instead of being lost
// later. The text is not parsed here.
void StoreSave(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw StartupError(fmt::format("Cannot read the save {}. Check the path.", file.string()));
    Preferences::SetString(PlayerSave::kSaveKey, *text);
    if (!Preferences::Flush()) {
        // The write has logged why: a full disk, a save beyond what a start reads, or something in the way.
        throw StartupError(
            fmt::format("Cannot store the save in {}, for the reason above. Mend that, or choose "
                        "another --data-dir.",
                        Files::DataPath("prefs.json").string()));
    }
}

// The id has a generator of its own, so that a first start and a later one draw the same numbers in the game.
std::string StoredDeviceId(std::uint64_t seed) {
    std::string id = Preferences::GetString(kDeviceIdKey);
    if (id.empty()) {
        // Each draw is padded to 16 hex digits, so two draws make the 32. A stored id wins over
        // the seed, which matters only on the first start in a data folder.
        std::mt19937_64 generator(seed);
        while (id.size() < kDeviceIdDigits) id += fmt::format("{:016x}", generator());
        Preferences::SetString(kDeviceIdKey, id);
    }
    return id;
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

App::App(const Options& options, const Template& onlyScene, DataReading reading) {
    try {
        Start(options);
        // Replaces the game's first scene under its own name. It has to follow Start, where
        // RegisterScenes would otherwise overwrite it, and relies on the Load there not having
        // built the scene yet.
        if (onlyScene) Scene::Register(std::string(kFirstScene), onlyScene);
        if (reading == DataReading::Awaited) AwaitData();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the undoing
        // happens here. Stop must therefore cope with a Start that got only part of the way.
        Stop();
        throw;
    }
}

App::~App() {
    Stop();
}

void App::AwaitData() const {
    FinishLoadingData();
}

void App::Start(const Options& options) {
    LoadSettings(options);
    DescribeDevice(options);

    // Must precede Preferences::Open, as prefs.json lies in this folder. Being a member, it is
    // released only after Stop has closed the preferences.
    dataFolder.emplace(options.dataDir.empty() ? WindowHost::DefaultDataFolder() : options.dataDir);
    Preferences::Open();
    if (!options.save.empty()) StoreSave(options.save);

    const std::uint64_t seed = options.seed.value_or(FreshSeed());
    Random::Seed(seed);
    Device::uniqueId = StoredDeviceId(seed);

    StartLoadingData();
    font::Load();
    Terms::Load();
    InstallStandIns();
    RegisterScenes();
    Scene::Load(kFirstScene);
}

void App::Stop() {
    // The stage goes first, while the services and data that its objects may use are still there.
    Stage::Shutdown();
    Http::Shutdown();
    Audio::Close();
    DropData();
    Preferences::Close();
    Input::Reset();
    Screen::Reset();
    Log::SetEnabled(true);
}

}  // namespace velmora
