/*
 * Holds the one copy of the design data and the save. StartLoadingData drops the old copy and
 * reads the design on a worker thread; FinishLoadingData, or the first accessor used, waits for it
 * and builds both. References from the accessors end with DropData, which each new start calls
 * too.
 */
#include "core/Data.h"

#include <future>
#include <memory>
#include <stdexcept>

#include "core/design/DesignData.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

struct LoadedData {
    DesignData design;
    PlayerSave save;
};

std::unique_ptr<LoadedData> loaded;
std::future<DesignData> reading;  // only ever touched on the main thread

LoadedData& Loaded() {
    FinishLoadingData();
    if (!loaded) throw std::logic_error("The game's data is not loaded: call LoadData() first");
    return *loaded;
}

}  // namespace

PlayerSave& Save() {
    return Loaded().save;
}

PlayerData& Saved() {
    return Save().data;
}

GameData::Data& Tuning() {
    return Loaded().design.gameData.data;
}

Database& Design() {
    return Loaded().design.database;
}

void LoadData() {
    StartLoadingData();
    FinishLoadingData();
}

void StartLoadingData() {
    DropData();
    reading = std::async(std::launch::async, &DesignData::Read, engine::Files::BakedPath());
}

void FinishLoadingData() {
    if (!reading.valid()) return;
    std::future<DesignData> done = std::move(reading);
    // A failed read is rethrown here. `reading` is empty by then, so later accessors throw
    // logic_error.
    loaded = std::make_unique<LoadedData>(done.get());
}

void DropData() {
    if (reading.valid()) reading.wait();
    reading = {};
    loaded.reset();
}

}  // namespace velmora
