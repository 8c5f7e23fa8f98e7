// The real window, on a virtual display, under a real mouse and keyboard.

#include <SDL.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <csignal>
#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "app/drive/Target.h"
#include "core/Data.h"
#include "core/loading/LoadingController.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/host/Screen.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/text/Terms.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Process.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([&] { return display.Output().ends_with('\n'); })) << display.Errors();
        setenv("DISPLAY", (':' + std::to_string(std::stoi(display.Output()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", std::string(kNoSessionBus).c_str(), 1);
    }
    void TearDown() override {
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DBUS_SESSION_BUS_ADDRESS"})
            unsetenv(name);
    }

    static std::string OnTheWindow(const std::string& actions) {
        return "timeout 120 xdotool search --sync --onlyvisible --name '^Velmora$' windowfocus %1 " + actions;
    }

    Process display{"Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset"};
    TempFolder folder;
};

// Notes what reaches the game, and quits on the back key.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& heard) : heard(heard) {}

private:
    void Update() override {
        if (Input::Wheel() > 0) heard.push_back("wheel");
        if (Input::WasPressed(Key::Back) || Time::Real() > 120) Device::Quit();
    }
    void OnAppPause(bool isPaused) override { heard.push_back(isPaused ? "pause" : "resume"); }
    void OnAppQuit() override { heard.push_back("quit"); }

    std::vector<std::string>& heard;
};

TEST_F(RealWindow, AnswersTheMouseAndTheBackKey) {
    std::vector<std::string> heard;
    const App app({.dataDir = folder.path});
    Scene::Register("LoadingScene", [&] {
        auto scene = Object::Make("scene");
        scene->Add<Canvas>();
        scene->Add<Witness>(heard);
        for (const auto& [name, corner] : {std::pair("top", anchor::kTopLeft), {"bottom", anchor::kBottomLeft}}) {
            Object& button = AddRect(*scene, name, {200, 200}).Anchor(corner).GetObject();
            button.Add<Image>();
            button.Add<Button>().onClick.Add([&] { heard.push_back(button.name); });
        }
        return scene;
    });
    WindowHost host;

    const Process hand(
        OnTheWindow("sleep 1 mousemove --window %1 50 50 click 1 sleep 0.5 click 4 sleep 0.5 key Escape"));
    host.Run();

    EXPECT_THAT(heard, testing::UnorderedElementsAre("top", "wheel", "pause", "quit")) << hand.Errors();
}

// Clicks on the park's settings button with the real mouse once it can be touched, and quits when its window is open.
class Clicker : public Component {
public:
    Clicker(std::string onTheWindow, std::vector<std::string>& opened)
        : onTheWindow(std::move(onTheWindow)), opened(opened) {}

private:
    void Update() override {
        if (hand) {
            for (const auto& panel : UI_Panel::allActivePanels) {
                if (panel) opened.push_back(panel->GetObject().name);
            }
        } else if (UI_Panel::IsNoPanelOpen()) {
            // Each greeting brings on the next a moment after it closes.
            if (Time::Real() > nextBackKey + 1) Click();
        } else if (Time::Real() > nextBackKey) {
            // A returning player is greeted by the news and what follows it: the back key sees each off first.
            backKeys.emplace_back(onTheWindow + "key Escape");
            nextBackKey = Time::Real() + 1;
        }
        if (!opened.empty() || Time::Real() > 120) Device::Quit();
    }

    void Click() {
        const Object* button = velmora::target::Find("btnSetting");
        if (!button) return;
        const auto aim = velmora::target::AimAt(*button);
        if (aim.sight != velmora::target::Sight::Touchable) return;
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        const Vec2 share = aim.point / Vec2(Screen::Size());
        hand.emplace(onTheWindow + fmt::format("mousemove --window %1 {} {} click 1",
                                               static_cast<int>(share.x * static_cast<float>(width)),
                                               static_cast<int>((1 - share.y) * static_cast<float>(height))));
    }

    std::string onTheWindow;
    std::vector<std::string>& opened;
    std::optional<Process> hand;
    std::deque<Process> backKeys;
    double nextBackKey = 0;
};

TEST_F(RealWindow, TheParkOpensAWindowAtAClick) {
    const App app({.dataDir = folder.path,
                   .save = Files::BakedPath().parent_path() / "fixtures/saves/tutorial-done.json",
                   .size = {270, 480}});
    WindowHost host;
    std::vector<std::string> opened;
    Referable listener;
    LoadingController::onLoadingCompleted.Add(
        &listener, [&] { Stage::Root().AddChild("clicker").Add<Clicker>(OnTheWindow(""), opened); });
    host.Run();

    EXPECT_THAT(opened, testing::ElementsAre("SettingPanel"));
}

// Reads every text on screen a second after the park has come, and quits.
class Reader : public Component {
public:
    explicit Reader(std::vector<std::string>& texts) : texts(texts) {}

private:
    void Update() override {
        if ((waited += Time::RealDelta()) < 1) return;
        for (const Label* label : Stage::Root().GetAllInChildren<Label>()) texts.push_back(label->Text());
        Device::Quit();
    }

    std::vector<std::string>& texts;
    float waited = 0;
};

TEST_F(RealWindow, AFirstStartSpeaksTheDesktopsLanguage) {
    setenv("LANG", "es_ES.UTF-8", 1);
    unsetenv("LANGUAGE");
    const App app({.dataDir = folder.path, .size = {270, 480}});
    WindowHost host;
    std::vector<std::string> texts;
    Referable listener;
    LoadingController::onLoadingCompleted.Add(&listener, [&] { Stage::Root().AddChild("reader").Add<Reader>(texts); });
    host.Run();
    setenv("LANG", "C.UTF-8", 1);

    EXPECT_EQ(Terms::Current().name, "Spanish");
    EXPECT_THAT(texts, testing::Contains(engine::Term("txt_tutorial_welcome")));
}

TEST_F(RealWindow, ClosingItLosesNothing) {
    {
        const App app({.dataDir = folder.path, .size = {270, 480}});
        WindowHost host;
        Referable listener;  // or the gift would come again in every later game of this process
        LoadingController::onLoadingCompleted.Add(&listener, [] {
            Save().GiveMeHardCurrency(77);
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        });
        host.Run();
    }
    const App nextStart({.dataDir = folder.path});
    ASSERT_TRUE(Save().Load());
    EXPECT_GE(Saved().hardCurrency.value, 77);
}

TEST_F(RealWindow, TheGameLoadsAndSavesWhenItIsTerminated) {
    const auto prefs = [&] { return Files::Read(folder.path / "prefs.json").value_or(""); };
    const auto isTrouble = testing::ContainsRegex(" error: |velmora: ");
    Process game(ProgramPath("velmora") + " --size 270x480 --data-dir " + folder.path.string());

    // The back key saves, but only once the park is there.
    ASSERT_TRUE(Eventually([&] {
        Process(OnTheWindow("key Escape sleep 0.5")).Finish();
        return prefs().find(PlayerSave::kSaveKey) != std::string::npos || testing::Value(game.Errors(), isTrouble);
    })) << game.Errors();
    ASSERT_THAT(game.Errors(), testing::Not(isTrouble));
    const std::string savedByKey = prefs();

    Process("sleep 2").Finish();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
    EXPECT_NE(prefs(), savedByKey);
}

// The programs that the driver linked are kept in the data folder and handed back to it at the next launch.
class StoredPrograms : public RealWindow {
protected:
    // One launch of the game in the window, ended as a player would once its park can be played: what it logged. None
    // when it never got there: it died, or it hung and was killed after `limit`.
    std::optional<std::string> Launch(std::chrono::milliseconds limit = 2min) const {
        Process game(ProgramPath("velmora") + " --size 270x480 --data-dir " + folder.path.string());
        const auto plays = [&] { return game.Errors().find(kPlayable) != std::string::npos; };
        if (!Eventually([&] { return plays() || game.HasEnded(); }, limit) || !plays()) {
            game.Signal(SIGKILL);  // a driver that hangs does not hear SIGTERM
            game.Finish();
            return std::nullopt;
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.FinishWithin(30s), 0) << game.Errors();
        return game.Errors();
    }

    // Changes a program past the game's own fingerprint, and makes the length and checksum that the driver keeps in
    // its part of the file right again, so that only the driver's own reading can tell.
    static void Damage(const std::filesystem::path& file) {
        std::string bytes = Files::Read(file).value();
        ASSERT_GT(bytes.size(), 78U);
        for (std::size_t at = 60; at <= 78; ++at) bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        const auto put = [&](std::size_t at, std::uint32_t value) {
            for (std::size_t byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(value >> (8 * byte));
        };
        const std::string_view rest = std::string_view(bytes).substr(48);
        put(40, static_cast<std::uint32_t>(rest.size()));
        put(44, crc32(0, reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(rest.size())) ^ 0xffffffff);
        ASSERT_TRUE(Files::Write(file, bytes));
    }

    static long LinesHolding(const std::string& log, std::string_view text) {
        std::istringstream lines(log);
        long count = 0;
        for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::filesystem::path Store() const { return folder.path / "programs"; }

    static constexpr std::string_view kPlayable = "signInStatus";
    static constexpr std::string_view kDropped = "so they are dropped and linked anew";
};

TEST_F(StoredPrograms, DamagedOnesCostOneLaunchAtMost) {
    ASSERT_TRUE(Launch());
    const auto stored = Files::List(Store(), ".program");
    ASSERT_FALSE(stored.empty());
    for (const auto& file : stored) Damage(file);

    ASSERT_FALSE(Launch(30s)) << "the damage no longer reaches the driver";
    const auto next = Launch();
    ASSERT_TRUE(next);
    EXPECT_EQ(LinesHolding(*next, kDropped), 1) << *next;
    EXPECT_THAT(Files::List(Store(), ".program"), testing::IsSupersetOf(stored));

    const auto later = Launch();
    ASSERT_TRUE(later);
    EXPECT_EQ(LinesHolding(*later, kDropped), 0) << *later;
    EXPECT_EQ(LinesHolding(*later, Store().string()), 0) << *later;
}

TEST_F(StoredPrograms, AFileInTheFoldersPlaceIsNamedOnce) {
    folder.Write("programs", "a note");
    const auto log = Launch();
    ASSERT_TRUE(log);
    EXPECT_EQ(LinesHolding(*log, Store().string()), 1) << *log;
    EXPECT_EQ(Files::Read(Store()), "a note");
}

}  // namespace
}  // namespace velmora
