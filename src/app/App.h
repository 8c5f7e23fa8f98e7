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
    // The design data is read on a worker thread while the rest starts. `Awaited` returns once it is in; `Later`
    // returns before, so that the caller can open its window meanwhile and then call AwaitData.
    enum class DataReading { Awaited, Later };

    // Throws engine::StartupError when the game cannot run.
    // Given a scene, it shows that in place of the game.
    explicit App(const Options& options, const engine::Template& onlyScene = {},
                 DataReading reading = DataReading::Awaited);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Throws engine::StartupError when the design data is missing or damaged.
    void AwaitData() const;

private:
    void Start(const Options& options);
    void Stop();

    std::optional<engine::DataFolder> dataFolder;
};

}  // namespace velmora
