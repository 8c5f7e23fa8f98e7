/*
 * Plays the whole game through a Driver on behalf of a test and turns what goes wrong into test
 * failures. New and From hand a save text, empty for a new game, to the constructor, which applies
 * any edit, writes the result to the player's temporary folder and calls Start. Kill and Restart
 * end the driver and start another on the same data folder, while the log watch lives on across
 * them and settles its expected errors when the player is destroyed.
 */
#include "support/Player.h"

#include <nlohmann/json.hpp>

#include "app/drive/Target.h"
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/Record.h"
#include "platform/text/Terms.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "support/Fixtures.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
using namespace engine;
namespace {

constexpr Player::Duration kPatience = 2s;

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A path that finds nothing counts as Hidden, so IsVisible and CanTap answer false and can be
// polled while a window is still to come.
target::Sight SightOf(std::string_view path) {
    const Object* object = target::Find(path);
    return object ? target::AimAt(*object).sight : target::Sight::Hidden;
}

std::string Edited(const std::string& saveText, const std::function<void(PlayerData&)>& edit) {
    PlayerData data;
    FromJson(saveText, data);
    edit(data);
    return ToJson(data);
}

// What the options name is written over the parsed settings: liveOps replaces any value given
// there, platform does so only when it is not empty. Other keys stay as they were.
std::string SettingsText(const PlayerOptions& options) {
    Json settings = options.settings.empty() ? Json::object() : ParseJson(options.settings);
    if (!settings.is_object()) throw DriveError("the settings are not one JSON object: " + options.settings);
    if (!options.platform.empty()) settings["app"]["platform"] = options.platform;
    settings["standIns"]["liveOps"] = options.liveOps;
    return JsonText(settings);
}

}  // namespace

// Keeps the log, and turns errors into failures of the running test.
class Player::LogWatch {
public:
    explicit LogWatch(std::vector<std::string> expected) : expected(std::move(expected)) {
        // The listener holds a pointer to this watch, so the watch must not move and has to detach
        // before its sets are destroyed.
        Log::SetListener([this](Log::Level level, std::string_view line) {
            lines.emplace(line);
            if (level == Log::Level::Error) OnError(line);
        });
    }

    ~LogWatch() {
        Log::SetListener({});
        for (const std::string& text : expected) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text))) << "An expected error never came";
        }
    }

    std::vector<std::string> expected;
    // Being a set, it keeps a repeated line once, and LinesLogged returns lines in sorted order,
    // not in the order they were logged.
    std::set<std::string> lines;

private:
    // A fault in an Update repeats every frame; it is reported once.
    void OnError(std::string_view line) {
        if (!errors.emplace(line).second) return;
        if (std::ranges::none_of(expected, [&](const std::string& text) { return Holds(line, text); })) {
            ADD_FAILURE() << "The game logged an error: " << line;
        }
    }

    // Expected errors are kept here too, since the destructor looks for them among these.
    std::set<std::string> errors;
};

Player Player::New(PlayerOptions options) {
    return Player({}, std::move(options));
}

Player Player::From(std::string_view fixture, PlayerOptions options) {
    const auto file = FixturePath(fixture);
    auto text = Files::Read(file);
    if (!text) throw DriveError("there is no fixture " + file.string());
    return Player(std::move(*text), std::move(options));
}

// The watch is made before the driver, so errors during boot are caught. It reads the member
// options because playerOptions has been moved from by then.
Player::Player(std::string saveText, PlayerOptions playerOptions)
    : options(std::move(playerOptions)), log(std::make_unique<LogWatch>(options.expectedErrors)) {
    // Editing a new player's empty text yields a JSON save, so such a player also starts from a
    // save file and is taken past the greetings below.
    if (options.editSave) saveText = Edited(saveText, options.editSave);
    Start(options.now, saveText.empty() ? std::filesystem::path() : folder.Write("save.json", saveText));
    if (saveText.empty() || !options.boot || options.isGreeted) return;
    // The start's sequence ends with the news: no offer or event window follows it.
    Start_Game_Sequence::isInit = true;
    PassOverNews();
}

Player::~Player() {
    End();
}

void Player::Start(std::int64_t now, const std::filesystem::path& save) {
    driver = std::make_unique<Driver>(Options{.dataDir = DataFolder(),
                                              .assets = options.assets,
                                              .settings = folder.Write("settings.json", SettingsText(options)),
                                              .save = save,
                                              .seed = options.seed,
                                              .now = now,
                                              .size = options.size,
                                              .debug = options.debug});
    // Set at each start, once the driver exists and before Boot, so the first frame already runs
    // with this language and network state.
    Device::languageCode = options.deviceLanguage;
    driver->SetOnline(options.online);
    if (options.beforeBoot) options.beforeBoot();
    if (options.boot) driver->Boot();
}

// Runs at the end of each session, so a term missed before a Kill is reported as well. The driver
// goes while the log watch still listens, so errors logged during shutdown count too.
void Player::End() {
    for (const std::string& key : Terms::Missing()) {
        if (std::ranges::count(allowedMissingTerms, key) > 0) continue;
        ADD_FAILURE() << "The game asked for a term that does not exist: " << key;
    }
    driver.reset();
}

void Player::Restart(Duration later) {
    driver->Quit();
    Kill(later);
}

// The clock and the network state are read before End destroys the session, then carried over: at
// 12:00:00 game time, Kill(1h) starts the next one at 13:00:00. Start gets no save path here, so
// neither the fixture nor editSave is applied again.
void Player::Kill(Duration later) {
    const std::int64_t now = ToUnixSeconds(AddSeconds(Clock::UtcNow(), later.count()));
    options.online = Device::IsOnline();
    End();
    Start(now);
    PassOverNews();
}

// Few stories are about the greetings of a later start, so the news and the offer to follow us are passed over.
void Player::PassOverNews() {
    if (!IsOpen("Whats_New_Panel")) return;
    Saved().isStartGameInstagramShow = true;
    Find<UI_Panel>("Whats_New_Panel").Hide();
    StepFrames();
}

// Running out of patience is not an error by itself: the driver is still asked to hold, and that
// call throws if a player could not do it.
void Player::Hold(std::string_view path, Duration time) {
    driver->StepUntil([&] { return CanTap(path); }, kPatience.count());
    driver->Hold(path, time.count());
}

testing::AssertionResult Player::Sees(std::string_view text) const {
    std::string others;
    for (const Driver::Widget& label : driver->Texts()) {
        if (Holds(label.text, text)) return testing::AssertionSuccess() << label.path << " says " << label.text;
        others += " [" + label.text + ']';
    }
    return testing::AssertionFailure() << "the screen says:" << others;
}

// Prefers a label found by the default search; the fallback also takes inactive ones, and throws
// DriveError if there is none.
std::string Player::TextOf(std::string_view path) const {
    const Label* shown = driver->Find(path).GetInChildren<Label>();
    return (shown ? *shown : Find<Label>(path)).PlainText();
}

bool Player::IsOpen(std::string_view window) const {
    return std::ranges::count(driver->Windows(), window) > 0;
}

// Relies on the order of the Sight values: Covered and whatever ranks above it count as on screen.
bool Player::IsVisible(std::string_view path) const {
    return SightOf(path) >= target::Sight::Covered;
}

bool Player::CanTap(std::string_view path) const {
    return SightOf(path) == target::Sight::Touchable;
}

SuperBigFloat Player::Coins() const {
    return Saved().softCurrency;
}

SuperBigFloat Player::Gems() const {
    return Saved().hardCurrency;
}

// Covers errors logged from here on; an unexpected one that came earlier has already failed the
// test.
void Player::ExpectError(std::string text) {
    log->expected.push_back(std::move(text));
}

bool Player::HasLogged(std::string_view text) const {
    return std::ranges::any_of(log->lines, [&](const std::string& line) { return Holds(line, text); });
}

std::vector<std::string> Player::LinesLogged(std::string_view text) const {
    std::vector<std::string> found;
    std::ranges::copy_if(log->lines, std::back_inserter(found),
                         [&](const std::string& line) { return Holds(line, text); });
    return found;
}

}  // namespace velmora
