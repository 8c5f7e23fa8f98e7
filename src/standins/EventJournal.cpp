#include "standins/EventJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace velmora {

using engine::Files;
using engine::Json;

void EventJournal::Write(std::string_view service, std::string_view event, const engine::EventParams& params) {
    Json line{{"time", engine::Clock::UnixNow()}, {"service", service}, {"event", event}, {"params", Json::object()}};
    for (const engine::EventParam& param : params) {
        std::visit([&](const auto& value) { line["params"][param.name] = value; }, param.value);
    }

    const std::filesystem::path file = Files::DataPath(kFile);
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size >= kMaxBytes) {
        std::filesystem::rename(file, Files::DataPath(kOlderFile), failure);
        if (failure) return engine::Log::Warning("Could not set {} aside: {}", file.string(), failure.message());
    }
    std::ofstream out(file, std::ios::app);
    out << engine::JsonText(line) << '\n' << std::flush;
    if (!out) engine::Log::Warning("Could not write to {}.", file.string());
}

}  // namespace velmora
