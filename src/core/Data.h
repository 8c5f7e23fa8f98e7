#pragma once

#include "core/design/GameData.h"

// The one way to the save and the design data. All four are valid from the app's start to its end.
// Include core/save/PlayerSave.h or core/design/Database.h to use what they return.

namespace velmora {

class Database;
class PlayerSave;
struct PlayerData;

PlayerSave& Save();
// The record being played. Loads and resets rewrite it in place, so its wallets keep their listeners.
PlayerData& Saved();
GameData::Data& Tuning();
Database& Design();

// Reads the baked design data and starts an empty save. The app calls these around everything else.
void LoadData();
void DropData();

// LoadData in two halves, so that a window can open while the data is read on a worker thread. The first use of the
// data waits for the read too, but only FinishLoadingData is a place where its failure can still stop the start: it
// throws engine::StartupError when the data is missing or damaged.
void StartLoadingData();
void FinishLoadingData();

}  // namespace velmora
