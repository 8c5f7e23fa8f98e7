#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

// Which build this is, beyond the version that players see.
struct GameVersionData {
    std::string bundleCode;
    std::string buildNumber;

    static GameVersionData FromSettings();
    // The fields are filled when the game is built; there is nothing to refresh while it runs.
    void RefreshGameVersion() {}
};

// Writes the version into a label: "v.1.0.0(1)".
class GameVersion : public engine::Component {
public:
    GameVersionData gameVersionData = GameVersionData::FromSettings();
    engine::Ref<engine::Label> gameVersionText;

private:
    void Start() override;
};

}  // namespace velmora
