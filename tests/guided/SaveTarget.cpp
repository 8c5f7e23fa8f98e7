// prefs.json as the game reads it at a start: the preferences, then the save document in them. Whatever is read
// must write back as the same document, and read back as the same again, with nothing it cannot keep.

#include <fstream>
#include <nlohmann/json.hpp>

#include "Guided.h"
#include "core/save/PlayerData.h"
#include "core/save/PlayerSave.h"
#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Record.h"
#include "support/TempFolder.h"

namespace velmora::guided {
namespace {

using namespace engine;

void RequireRoundTrip(std::string_view document) {
    PlayerData first;
    FromJson(document, first);
    const std::string written = ToJson(first);
    PlayerData second;
    Record::Damage damage;
    Require(FromJson(written, second, &damage), "the save's own document does not read back");
    Require(damage.count == 0, "the save's own document holds values that it cannot keep");
    Require(ToJson(second) == written, "the save does not write back as it was read");
}

}  // namespace
}  // namespace velmora::guided

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    static TempFolder folder;
    static DataFolder dataFolder(folder.path);
    static const bool quiet = (Log::SetEnabled(false), true);
    static_cast<void>(quiet);
    const std::string_view text = velmora::guided::AsText(data, size);

    // Not Files::Write, whose sync to disk would make this a hundred times slower.
    std::filesystem::remove(folder.path / "prefs.json");
    std::ofstream(folder.path / "prefs.json", std::ios::binary) << text;
    try {
        Preferences::Open();
    } catch (const StartupError&) {
        return 0;
    }
    // A damaged file was set aside; the document may still be fuzzed alone.
    if (Preferences::TakeSetAsideFile()) {
        for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
            if (file.path().filename().string().starts_with("prefs.json.damaged")) std::filesystem::remove(file.path());
        }
        velmora::guided::RequireRoundTrip(text);
        return 0;
    }
    velmora::guided::RequireRoundTrip(Preferences::GetString(velmora::PlayerSave::kSaveKey, text));
    return 0;
}
