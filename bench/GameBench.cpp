// The whole game, from the save in which everything is built and managed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <exception>
#include <fstream>
#include <string>

#include "app/drive/Driver.h"
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Allocator.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// As the game's own start does, before any thread.
const bool kHeapKeptSmall = (engine::KeepHeapSmall(), true);

constexpr double kSecondsToFillThePark = 60;
constexpr std::array kRideInTheMiddleOfEachIsland{"ST01", "ST04", "ST09", "ST12"};

class FullPark {
public:
    FullPark() {
        engine::Log::SetEnabled(false);
        const auto save = engine::Files::BakedPath().parent_path() / "fixtures/saves/full-park.json";
        game.emplace(Options{.dataDir = folder, .save = save});
        game->Boot();
        PassTheGreetings();
    }
    ~FullPark() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Driver* operator->() { return &*game; }

private:
    // The save is a returning player's, greeted by windows over the park; what is measured is the park.
    void PassTheGreetings() {
        for (int round = 0; round < 4 && !game->Windows().empty(); ++round) {
            for (const std::string& window : game->Windows()) {
                try {
                    game->Tap(window + "/closeButton");
                } catch (const std::exception&) {
                    UI_Panel::HideAll();
                }
                game->Step(0.5);
            }
        }
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    std::optional<Driver> game;
};

double ResidentMegabytes() {
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// What the game itself holds, without the pages of code and read-only data that are mapped from files.
double AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "RssAnon:" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The work of a launch. In a window the loading bar also takes its time, which `barSeconds` gives.
void LaunchToFirstPicture(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        FullPark park;
        state.counters["barSeconds"] = engine::Time::Real();
        park->Draw(1);
    }
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void AnHourWithoutDrawing(benchmark::State& state) {
    constexpr double kHour = 3600;
    FullPark park;
    park->Step(10 * kSecondsToFillThePark);
    park->Draw(1);
    state.counters["megabytesBefore"] = ResidentMegabytes();
    state.counters["anonymousMegabytesBefore"] = AnonymousMegabytes();
    for ([[maybe_unused]] auto iteration : state) park->Step(kHour);
    state.counters["megabytesAfter"] = ResidentMegabytes();
    state.counters["anonymousMegabytesAfter"] = AnonymousMegabytes();
    state.counters["timesRealTime"] = benchmark::Counter(kHour, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(AnHourWithoutDrawing)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The median frame, and beside it the floors of the same run: the same game drawn with the UI alone, and with nothing
// but a clear and a finish. Processor time is that of every thread, the renderer's included.
void DrawnFrameOnIsland(benchmark::State& state) {
    constexpr int kFrames = 120;
    FullPark park;
    park->Step(kSecondsToFillThePark);
    park->Reveal(kRideInTheMiddleOfEachIsland.at(static_cast<size_t>(state.range(0) - 1)));
    park->Draw(kFrames / 4);
    for ([[maybe_unused]] auto iteration : state) {
        const double processorBefore = ProcessorSeconds();
        state.SetIterationTime(park->Draw(kFrames) / 1000);
        state.counters["processorMs"] = (ProcessorSeconds() - processorBefore) * 1000 / kFrames;
    }
    state.counters["uiAloneMs"] = park->Draw(kFrames, engine::Layers::UiOnly);
    state.counters["bareMs"] = park->Draw(kFrames, engine::Layers::Nothing);
    park->Draw(1);

    const Driver::Stats stats = park->GetStats();
    state.counters["guests"] = stats.guests;
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["megabytes"] = ResidentMegabytes();
}
BENCHMARK(DrawnFrameOnIsland)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void SaveToDisk(benchmark::State& state) {
    FullPark park;
    for ([[maybe_unused]] auto iteration : state) {
        Save().GiveMeHardCurrency(1, true);
        Save().Save();
    }
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
