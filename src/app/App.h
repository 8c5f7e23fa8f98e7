#pragma once

#include <optional>

#include "app/Options.h"
#include "platform/scene/Object.h"
#include "platform/storage/Files.h"

namespace velmora {

// One start of the game: settings, data folder, services and scenes, ready for a host to run frames. Destroying it
// saves nothing (pausing does) and leaves the process fit for another start. There is one at a time.
class App {
public:
    // Throws engine::StartupError when the game cannot run.
    // Given a scene, it shows that in place of the game.
    explicit App(const Options& options, const engine::Template& onlyScene = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

private:
    void Start(const Options& options);
    void Stop();

    std::optional<engine::DataFolder> dataFolder;
};

}  // namespace velmora
