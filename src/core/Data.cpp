#include "core/Data.h"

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

LoadedData& Loaded() {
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
    loaded = std::make_unique<LoadedData>(DesignData::Read(engine::Files::BakedPath()));
}

void DropData() {
    loaded.reset();
}

}  // namespace velmora
