// The driver's commands, on a small scene made for them.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/drive/Commands.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Player.h"

namespace velmora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes what a finger lifted from in the park, and how two fingers lay.
class Witness : public Component {
public:
    std::vector<std::string> taps;
    // One entry for each frame with two touches, so front() and back() give the start and end of a
    // gesture.
    std::vector<Vec2> spans;

private:
    void Update() override {
        const auto touches = Input::Touches();
        if (touches.size() == 2) spans.push_back(touches[1].position - touches[0].position);
        if (touches.size() != 1 || !touches[0].IsLifted()) return;
        const auto hits = RaycastAll(Camera::Main()->ScreenToRay(touches[0].position));
        if (!hits.empty()) taps.push_back(hits[0].object->Path());
    }
    void OnAppPause(bool isPaused) override {
        // Counted in the preferences rather than in a member, so that the count can outlast this
        // scene when the player restarts.
        if (isPaused) Preferences::SetInt("pauses", Preferences::GetInt("pauses") + 1);
    }
};

Object& AddButton(Object& parent, const std::string& name, Vec2 corner, Witness& witness) {
    Object& button = AddRect(parent, name, {400, 200}).Anchor(corner).GetObject();
    button.Add<Image>();
    button.Add<Button>().onClick.Add([&] { witness.taps.push_back(button.Path()); });
    return button;
}

void AddRide(Object& scene, const std::string& name, Vec3 position) {
    Object& ride = scene.AddChild(name, position);
    // The sign has no tag and is added first; a tap on the ride is still expected to reach the
    // tagged area.
    ride.AddChild("sign", {-4, 0, 0}).Add<Collider>(1.0f);
    Object& area = ride.AddChild("area", {4, 0, 0});
    area.tag = "Boost";
    area.Add<Collider>(Vec3(3));
}

ObjectPtr BuildScene() {
    auto scene = Object::Make("scene");
    auto& witness = scene->Add<Witness>();
    Object& pivot = scene->AddChild("pivot");
    pivot.SetLocalRotation(glm::angleAxis(glm::radians(45.0f), kRight));
    // Turned 45 degrees about the x axis, the offset of -85 puts the eye near (0, 60, -60),
    // looking down at the ride at the origin; the other ride starts off screen.
    pivot.AddChild("eye", {0, 0, -85}).Add<Camera>();
    AddRide(*scene, "near", {0, 0, 0});
    AddRide(*scene, "far", {200, 0, 90});

    Object& ui = scene->AddChild("ui");
    ui.Add<Canvas>();
    Object& closed = AddRect(ui, "closed").Fill().GetObject();
    AddButton(closed, "ok", anchor::kTopRight, witness);
    // Its button shares the name ok with the one below, so a plain "tap ok" has to pass over the
    // hidden match.
    closed.SetActive(false);
    Object& open = AddRect(ui, "open").Fill().GetObject();
    Object& ok = AddButton(AddRect(open, "row").Fill().GetObject(), "ok", anchor::kTopLeft, witness);
    AddRect(ok, "caption").GetObject().Add<Label>("<color=red>Go</color>");
    AddButton(open, "under", anchor::kBottom, witness);
    // Same size and anchor as the button before it, and added later, so it covers that one
    // completely.
    AddButton(open, "lid", anchor::kBottom, witness);
    return scene;
}

class Driving : public testing::Test {
protected:
    Driving() { player.StepFrames(2); }

    Json Ask(std::string_view line) { return ParseJson(RunCommand(player.Drive(), line)); }
    std::string ErrorOf(std::string_view line) { return Ask(line).value("error", ""); }

    Player player = Player::New({.beforeBoot = [] { Scene::Register("LoadingScene", BuildScene); }, .boot = false});
};

TEST_F(Driving, TapsLandOnlyOnWhatAPlayerCouldTouch) {
    // The path open/ok matches although row lies between, and the touch at 10, 10 falls within the
    // 200 by 100 pixels of the same button at the top left.
    for (const char* line : {"tap ok", "hold open/ok 0.5", "touch 10 10", "tap near"}) EXPECT_EQ(ErrorOf(line), "");
    EXPECT_THAT(ErrorOf("tap closed/ok"), HasSubstr("is hidden"));
    EXPECT_THAT(ErrorOf("tap under"), HasSubstr("is covered by scene/ui/open/lid"));
    EXPECT_THAT(ErrorOf("tap far"), HasSubstr("off screen"));
    EXPECT_THAT(ErrorOf("tap row/open"), HasSubstr("no object matches"));
    for (const char* line : {"reveal far", "tap far"}) EXPECT_EQ(ErrorOf(line), "");

    const char* ok = "scene/ui/open/row/ok";
    // Tap, hold and touch each give one ok; the four refused taps leave no entry.
    EXPECT_THAT(player.Find<Witness>().taps, ElementsAre(ok, ok, ok, "scene/near/area", "scene/far/area"));
}

TEST_F(Driving, ReportsTheScreenInScreenshotPixels) {
    const Json ui = Ask("ui");
    // The button measures 400 by 200 in the canvas but 200 by 100 in the picture, and the caption
    // loses its colour tags.
    EXPECT_THAT(ui["buttons"],
                testing::Contains(ParseJson(R"({"path":"scene/ui/open/row/ok","text":"Go","rect":[0,0,200,100]})")));
    EXPECT_EQ(ui["texts"].size(), 1u);

    const auto picture = player.DataFolder() / "a shot.png";
    EXPECT_EQ(ErrorOf("shot " + picture.string()), "");
    EXPECT_THAT(Files::Read(picture).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_NE(ErrorOf("shot /nowhere/shot.png"), "");
    EXPECT_GT(Ask("draw 3")["medianMs"], 0);
    EXPECT_GT(Ask("stats")["drawCalls"], 0);
}

TEST_F(Driving, TwoFingersPinchAndTwistByWhatWasAsked) {
    auto& spans = player.Find<Witness>().spans;
    Ask("pinch 2.5");
    EXPECT_NEAR(glm::length(spans.back()) / glm::length(spans.front()), 2.5, 1e-3);

    spans.clear();
    Ask("twist 30");
    // The angle is taken from the horizontal, so this holds only if the fingers start level, the
    // second to the right of the first.
    EXPECT_NEAR(glm::degrees(std::atan2(spans.back().y, spans.back().x)), 30, 1e-2);
}

TEST_F(Driving, ClocksMoveTogetherExceptWhileAway) {
    const DateTime start = Clock::UtcNow();
    const double framesAtStart = Time::Real();

    Ask("step 10");
    Ask("away -3600");

    EXPECT_NEAR(Time::Real() - framesAtStart, 10, 0.02);
    // The step moves both clocks by 10 s, the time away only this one: 10 - 3600 = -3590 s, so it
    // ends up before its start.
    EXPECT_NEAR(SecondsBetween(start, Clock::UtcNow()), 10 - 3600, 0.02);
    EXPECT_EQ(Preferences::GetInt("pauses"), 1);
}

TEST_F(Driving, ARestartPausesFirstAndAKillDoesNot) {
    player.Restart();
    player.StepFrames(2);
    // Set after the restart, so only a save during the kill could keep it; the count of 1 below is
    // the restart's pause alone.
    Preferences::SetInt("unsaved", 1);
    player.Kill();

    EXPECT_EQ(Preferences::GetInt("pauses"), 1);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(Driving, ABadCommandDoesNothing) {
    const auto frame = Time::Frame();
    for (const char* line : {"step", "step -1", "step nan", "step 1 2", "hold ok", "touch 5", "key home",
                             "online maybe", "ui now", "draw 0", "tap", "away 1e300"}) {
        EXPECT_THAT(ErrorOf(line), HasSubstr("usage: ")) << line;
    }
    // These must fail too, though not necessarily with a usage text; the byte ff is not valid
    // UTF-8, yet the answer must still parse as JSON.
    for (const char* line : {"pinch 0", "touch 9999 5", "jump", "tap \xff"}) EXPECT_EQ(Ask(line)["ok"], false) << line;
    // No refused command may have run a frame, not even "step 1 2", whose first argument is good
    // by itself.
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_TRUE(Device::IsOnline());
}

}  // namespace
}  // namespace velmora
