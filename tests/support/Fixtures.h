#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace velmora {

// The saves in tests/fixtures/saves/, each made by a recorded play of the game (tools/make-fixtures).

inline std::filesystem::path FixturePath(std::string_view name) {
    return engine::Files::BakedPath().parent_path() / "fixtures/saves" / (std::string(name) + ".json");
}

inline engine::Json FixtureSave(std::string_view name) {
    return engine::ParseJson(engine::Files::Read(FixturePath(name)).value_or(""));
}

// A fixture is a returning player's save, whose start opens windows over the park: the news, the offer to follow us
// and the event's. These velmora-drive lines see them off; a tap that finds its window gone just fails.
inline std::string PassTheGreetings() {
    std::string taps;
    for (int round = 0; round < 2; ++round) {
        for (const char* window : {"Whats_New_Panel", "Instagram_Connect_Panel", "Event_News_Panel",
                                   "Event_Tutorial_Panel", "Event_Panel"}) {
            taps += fmt::format("tap {}/closeButton\nstep 0.5\n", window);
        }
    }
    return taps;
}

}  // namespace velmora
