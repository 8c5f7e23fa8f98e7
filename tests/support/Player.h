#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/Driver.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Stage.h"
#include "support/TempFolder.h"

namespace velmora {

using namespace std::chrono_literals;

struct PlayerData;

struct PlayerOptions {
    std::uint64_t seed = 1;
    std::int64_t now = 1'750'075'200;  // Monday 2025/06/16 12:00:00 UTC
    glm::ivec2 size{540, 960};
    bool debug = false;
    std::string settings;  // a JSON object, laid over the default settings
    std::string platform;  // "iOS"; empty for the default
    std::string deviceLanguage = "en";
    std::filesystem::path assets;  // a folder of the game's own assets; empty for those beside the game
    bool online = true;
    bool liveOps = false;  // the stand-in services offer their event and their mail
    // Changes the stored save before the first start.
    std::function<void(PlayerData&)> editSave;
    // Runs at every start, when the services are there and no frame has run yet.
    std::function<void()> beforeBoot;
    // As ExpectError, for errors that come while booting.
    std::vector<std::string> expectedErrors;
    bool boot = true;  // false: stop before the first frame
    // A fixture is a returning player's save, whose start brings the news, the offer to follow us and the event's
    // announcement. Few stories are about those, so that start sequence is passed over unless this is set.
    bool isGreeted = false;
};

// Someone playing the whole game, for tests that read as a story. Each has a data folder of its own and starts with
// loading completed. An action that a player could not do throws, which fails the test; so does any error line that
// was not expected, and any missing term. There is one at a time. Paths are as in app/drive/Target.h.
class Player {
public:
    using Duration = std::chrono::duration<double>;

    static Player New(PlayerOptions options = {});
    // From one of tests/fixtures/saves/: "tutorial-done", "mid-game" or "full-park".
    static Player From(std::string_view fixture, PlayerOptions options = {});
    ~Player();

    // Like a player, these two give a window a moment to arrive before they give up on what is in it.
    void Tap(std::string_view path) { Hold(path, 0s); }
    void Hold(std::string_view path, Duration time);
    // In screenshot pixels, y down.
    void Touch(engine::Vec2 point) { driver->Touch(point); }
    void Drag(engine::Vec2 from, engine::Vec2 to, Duration time = 0.3s) { driver->Drag(from, to, time.count()); }
    void Back() { driver->Back(); }
    void Type(std::string_view text) { driver->Type(text); }
    void Reveal(std::string_view path) { driver->Reveal(path); }
    // Scrolls the list or moves the camera to it first.
    void RevealAndTap(std::string_view path) {
        Reveal(path);
        Tap(path);
    }
    void SetOnline(bool isOnline) { driver->SetOnline(isOnline); }

    void Step(Duration time) { driver->Step(time.count()); }
    void StepFrames(int count = 1) { driver->StepFrames(count); }
    // ASSERT_TRUE(player.StepUntil([&] { return ...; }, 30s));
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Duration limit = 60s) {
        return driver->StepUntil(condition, limit.count());
    }
    // Sends the game to the background for that long.
    void Away(Duration time) { driver->Away(time.count()); }
    // Quits, which saves, and starts again that much later, past the greetings. Everything found before is gone.
    void Restart(Duration later = 0s);
    // The same with no pause, so whatever was not saved is lost.
    void Kill(Duration later = 0s);

    // Whether a label on screen holds the text. On failure it lists the labels that are there.
    testing::AssertionResult Sees(std::string_view text) const;
    // The text, without tags, of the label at the path or of the first one below it.
    std::string TextOf(std::string_view path) const;
    bool IsOpen(std::string_view window) const;
    // On screen, though perhaps covered.
    bool IsVisible(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    void Shot(const std::filesystem::path& file) { driver->Shot(file); }

    SuperBigFloat Coins() const;
    SuperBigFloat Gems() const;

    // The first T in the scene, or at or below the path, active or not.
    template <class T>
    T& Find(std::string_view path = {}) const {
        T* found = (path.empty() ? engine::Stage::Root() : driver->Find(path)).template GetInChildren<T>(true);
        if (!found) throw DriveError("no " + testing::internal::GetTypeName<T>() + " in \"" + std::string(path) + '"');
        return *found;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        return engine::Stage::Root().GetAllInChildren<T>(includeInactive);
    }

    // Error lines that hold the text are allowed from now on, and the test fails unless one comes.
    void ExpectError(std::string text);
    // Whether any line of the log so far, of any level, holds the text.
    bool HasLogged(std::string_view text) const;
    // Those lines, as the log was given them.
    std::vector<std::string> LinesLogged(std::string_view text) const;
    void AllowMissingTerm(std::string key) { allowedMissingTerms.push_back(std::move(key)); }

    // For the rest: Pinch, Twist, Windows, Texts, Buttons, GetStats, Draw, HasQuit.
    Driver& Drive() { return *driver; }
    std::filesystem::path DataFolder() const { return folder.path / "data"; }

private:
    class LogWatch;

    Player(std::string saveText, PlayerOptions options);
    void Start(std::int64_t now, const std::filesystem::path& save = {});
    void PassOverNews();
    void End();

    PlayerOptions options;
    TempFolder folder;
    std::vector<std::string> allowedMissingTerms;
    std::unique_ptr<LogWatch> log;
    std::unique_ptr<Driver> driver;
};

}  // namespace velmora
