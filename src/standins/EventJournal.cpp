#include "standins/EventJournal.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace velmora {

using engine::Files;
using engine::Json;

namespace {

// The trouble last told. Events come many a minute, so a disk that stays full is told of once, as the save is, and
// again only once the journal has been written since, or for another reason.
std::optional<std::string> toldTrouble;

void Tell(std::optional<std::string> trouble) {
    if (trouble && trouble != toldTrouble) engine::Log::Warning(*trouble);
    toldTrouble = std::move(trouble);
}

}  // namespace

void EventJournal::Write(std::string_view service, std::string_view event, const engine::EventParams& params) {
    Json line{{"time", engine::Clock::UnixNow()}, {"service", service}, {"event", event}, {"params", Json::object()}};
    for (const engine::EventParam& param : params) {
        std::visit([&](const auto& value) { line["params"][param.name] = value; }, param.value);
    }

    const std::filesystem::path file = Files::DataPath(kFile);
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size >= kMaxBytes) {
        std::filesystem::rename(file, Files::DataPath(kOlderFile), failure);
        if (failure) return Tell(fmt::format("Could not set {} aside: {}.", file.string(), failure.message()));
    }
    if (const auto trouble = Files::Append(file, engine::JsonText(line) + '\n')) {
        return Tell(fmt::format("Could not write to {}: {}.", file.string(), *trouble));
    }
    Tell({});
}

}  // namespace velmora
