#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> story;

std::vector<std::string> Told() {
    return std::exchange(story, {});
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) Stage::RunFrame(1.0f / 60);
}

class Witness : public Component {
public:
    void Hear() { Tell("heard"); }

private:
    void Tell(const char* what) const { story.push_back(GetObject().name + ' ' + what); }
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enabled"); }
    void Start() override { Tell("started"); }
    void OnDisable() override { Tell("disabled"); }
    void OnDestroy() override { Tell("destroyed"); }
};

class Runner : public Component {
public:
    Routine Say(std::string word, Wait wait) {
        co_await wait;
        story.push_back(word);
    }

    Routine Replace(int generation) {
        story.push_back("begin " + std::to_string(generation));
        if (generation == 0) Restart(handle, Replace(1));
        if (generation == 1) {
            co_await NextFrame();
            Stop(handle);
        }
        story.push_back("runs on " + std::to_string(generation));
        co_await NextFrame();
        story.emplace_back("too far");
    }

    Routine Steps(bool fail) {
        co_await Say("first", NextFrame());
        if (fail) co_await Fail();
        story.emplace_back("last");
    }

    Routine Fail() {
        co_await NextFrame();
        Ref<Runner>()->StopAllRoutines();
    }

    RoutineHandle handle;
};

class Jar : public Component {
public:
    Wired<Object> lid{this, "lid"};

private:
    void Awake() override { story.push_back(GetObject().name + " awake"); }
};

class SceneTest : public testing::Test {
protected:
    void TearDown() override {
        Stage::Shutdown();
        Log::SetListener({});
        story.clear();
    }

    template <class T>
    static T& Spawn(std::string name) {
        T& component = Stage::Root().AddChild(std::move(name)).Add<T>();
        Frames(1);
        story.clear();
        return component;
    }
};

TEST_F(SceneTest, ATreeSleepsUntilItEntersTheSceneAndWakesInOrder) {
    ObjectPtr tree = Object::Make("parent");
    tree->Add<Witness>();
    tree->AddChild("early").Add<Witness>().wakeOrder = -1;
    Object& hidden = tree->AddChild("hidden");
    hidden.Add<Witness>();
    hidden.SetActive(false);
    EXPECT_THAT(Told(), IsEmpty());

    Stage::Defer([] { story.emplace_back("loaded"); });
    Stage::Root().Adopt(std::move(tree));
    EXPECT_THAT(Told(), ElementsAre("early awake", "parent awake", "early enabled", "parent enabled"));

    Frames(1);
    EXPECT_THAT(Told(), ElementsAre("early started", "parent started", "loaded"));

    hidden.SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("hidden awake", "hidden enabled"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Witness> card = Spawn<Witness>("card");
    card->GetObject().Destroy();
    EXPECT_TRUE(card);

    Frames(1);
    EXPECT_FALSE(card);
    EXPECT_THAT(Told(), ElementsAre("card disabled", "card destroyed"));
}

TEST_F(SceneTest, ARaiseWalksTheListAsItStood) {
    Event<int> event;
    auto& removed = Spawn<Witness>("removed");
    auto& added = Spawn<Witness>("added");
    ObjectPtr dying = Object::Make("dying");
    event.Add([&](int round) {
        if (round > 0) return;
        event.Remove(&removed, &Witness::Hear);
        event.Add(&added, &Witness::Hear);
        dying.reset();
    });
    event.Add(&dying->Add<Witness>(), &Witness::Hear);
    event.Add(&removed, &Witness::Hear);

    event(0);
    EXPECT_THAT(Told(), ElementsAre("removed heard"));
    event(1);
    EXPECT_THAT(Told(), ElementsAre("added heard"));
}

TEST_F(SceneTest, ARoutineMayRestartAndStopItself) {
    auto& runner = Spawn<Runner>("runner");
    runner.Restart(runner.handle, runner.Replace(0));
    EXPECT_THAT(Told(), ElementsAre("begin 0", "begin 1", "runs on 0"));
    EXPECT_TRUE(runner.handle.IsRunning());

    Frames(3);
    EXPECT_THAT(Told(), ElementsAre("runs on 1"));
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
    auto& runner = Spawn<Runner>("runner");
    Time::SetScale(0.5f);
    runner.Run(runner.Say("game second", Seconds(1)));
    runner.Run(runner.Say("real second", RealSeconds(1)));
    runner.Run(runner.Say("end", EndOfFrame()));
    runner.Run(runner.Say("next", NextFrame()));
    runner.Run(runner.Say("condition", Until([] { return Time::Frame() > 70; })));

    Frames(59);
    EXPECT_THAT(Told(), ElementsAre("next", "end"));
    Frames(1);
    EXPECT_THAT(Told(), ElementsAre("real second"));
    Frames(60);
    EXPECT_THAT(Told(), ElementsAre("condition", "game second"));
}

TEST_F(SceneTest, DeactivationStopsRoutinesForGood) {
    auto& runner = Spawn<Runner>("runner");
    runner.Run(runner.Steps(false));
    runner.GetObject().SetActive(false);
    runner.GetObject().SetActive(true);
    Frames(3);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SceneTest, AFailureIsLoggedWithItsPathAndCostsOnlyItsOwnRoutine) {
    Log::SetListener([](Log::Level, std::string_view line) { story.emplace_back(line); });
    auto& runner = Spawn<Runner>("runner");
    runner.Run(runner.Steps(true));
    runner.Run(runner.Steps(false));
    Frames(4);
    EXPECT_THAT(Told(), ElementsAre("first", "first", "last", HasSubstr("Failure in runner")));
}

TEST_F(SceneTest, AComponentWithAFieldUnwiredNamesItAndItsLayoutLineAndDoesNotWake) {
    Log::SetListener([](Log::Level, std::string_view line) { story.emplace_back(line); });
    ObjectPtr shelf = Object::Make("shelf");
    const auto line = __LINE__ + 1;
    shelf->Add<Jar>();
    shelf->AddChild("closed").Add<Jar>().lid = *shelf;
    Stage::Root().Adopt(std::move(shelf));
    EXPECT_THAT(Told(), ElementsAre(HasSubstr(fmt::format("Failure in shelf: lid is not wired by the layout at "
                                                          "tests/platform/SceneTest.cpp:{}",
                                                          line)),
                                    "closed awake"));
}

TEST_F(SceneTest, AnEventThatIsClearedRefusesListenersUntilItOpens) {
    bool isOpen = false;
    Event<int> cleared(isOpen, "listen once it opens");
    auto& witness = Spawn<Witness>("witness");
    EXPECT_THAT([&] { cleared.Add(&witness, &Witness::Hear); },
                testing::ThrowsMessage<std::logic_error>("listen once it opens"));
    isOpen = true;
    cleared.Add(&witness, &Witness::Hear);
    cleared(1);
    EXPECT_THAT(Told(), ElementsAre("witness heard"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& seat = Stage::Root().AddChild("seat", {3, 4, 5});
    seat.SetLocalRotation(Euler(20, 90, 0));
    seat.SetLocalScale(2);
    Object& rider = Stage::Root().AddChild("rider", {1, 0, 0});

    rider.SetParent(seat);
    EXPECT_LT(glm::distance(rider.Position(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(rider.Forward(), kForward), 1e-5f);
    EXPECT_FLOAT_EQ(rider.Scale().x, 1);

    seat.SetLocalPosition({3, 14, 5});
    EXPECT_NEAR(rider.Position().y, 10, 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation(seat.Forward())), Vec3(20, 90, 0)), 1e-3f);
}

TEST_F(SceneTest, AHeldBackSceneReplacesAllButWhatIsKept) {
    const Ref<Witness> loader = Spawn<Witness>("loader");
    const Ref<Witness> backdrop = Spawn<Witness>("backdrop");
    Stage::KeepAcrossScenes(loader->GetObject());
    Scene::Register("park", [] { return Object::Make("park"); });
    EXPECT_EQ(Scene::Load("nowhere"), nullptr);

    const auto load = Scene::Load("park");
    load->allowActivation = false;
    Frames(1);
    EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress) << "it waits for nothing";
    Frames(20);
    EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);
    EXPECT_TRUE(backdrop);

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(loader && !backdrop && Stage::Root().FindChild("park"));
}

// A line that names an address leaves out what may be a secret: the user and password before its host, and its query
// or fragment. An address given without a scheme still has them before its host.
TEST(Log, NamesAnAddressWithoutWhatMayBeASecret) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://events.example/v1", "https://events.example/v1"},
        {"https://admin:hunter2@events.example:8443/v1?key=abc", "https://events.example:8443/v1"},
        {"admin:hunter2@events.example/v1", "events.example/v1"},
        {"https://events.example/by/a@b#key", "https://events.example/by/a@b"},
        {"mailto:help@velmora.example?subject=Hi", "mailto:help@velmora.example"},
    };
    for (const auto& [url, named] : cases) EXPECT_EQ(Log::Address(url), named) << url;
}

}  // namespace
}  // namespace engine
