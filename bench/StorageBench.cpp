// Reading stored JSON: the time taken should grow with the text, whatever shape a damaged or edited file has.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/save/PlayerData.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Record.h"

namespace velmora {
namespace {

// One object of that many members, as a preferences file of many keys is.
std::string WideObject(std::int64_t members) {
    std::string text = "{";
    for (std::int64_t i = 0; i < members; ++i) text += fmt::format("{}\"k{}\":{}", i == 0 ? "" : ",", i, i);
    return text + '}';
}

void ReadWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(engine::ParseJson(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadWideObject)->RangeMultiplier(4)->Range(1 << 10, 300'000)->Unit(benchmark::kMillisecond)->Complexity();

// The save of a full park, with that many keys that name no field.
void ReadSaveAmongUnknownKeys(benchmark::State& state) {
    std::string text = *engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/saves/full-park.json");
    const std::string unknown = WideObject(state.range(0));
    text.insert(text.rfind('}'), "," + unknown.substr(1, unknown.size() - 2));
    for ([[maybe_unused]] auto iteration : state) {
        PlayerData data;
        benchmark::DoNotOptimize(engine::FromJson(text, data));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadSaveAmongUnknownKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 300'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace velmora
