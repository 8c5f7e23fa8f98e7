#include <gtest/gtest.h>

#include "platform/host/GlWindow.h"
#include "platform/host/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/render/ui/SpriteSource.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);

class Viewing : public testing::Test {
protected:
    Viewing() {
        Screen::SetSize({180, 320});
        camera.GetObject().SetRotation(Euler(45, 0, 0));
        camera.GetObject().SetPosition(camera.GetObject().Forward() * -85.0f);
    }
    ~Viewing() override {
        Stage::Shutdown();
        Screen::Reset();
    }

    static void Step(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) Stage::RunFrame(1 / 60.0f);
    }

    Object& root = Stage::Root();
    Camera& camera = root.AddChild("camera").Add<Camera>();
};

TEST_F(Viewing, ScreenPointsAndRaysAgree) {
    EXPECT_LT(glm::distance(camera.WorldToScreen({0, 0, 0}), Vec3(90, 160, 85)), 0.01f);

    const Vec3 point(6, 3, 9);
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, 90);
    EXPECT_GT(onScreen.y, 160);
    const Ray ray = camera.ScreenToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01f);
}

TEST_F(Viewing, RaysHitEnabledCollidersNearestFirst) {
    Object& plank = root.AddChild("plank", {3, 0, 20});
    plank.Add<Collider>(Vec3(1, 1, 4));
    Object& ball = root.AddChild("ball", {0, -1, 10});
    ball.Add<Collider>(2.0f, Vec3(0, 1, 0));
    root.AddChild("behind", {0, 0, -10}).Add<Collider>(2.0f);
    root.AddChild("off", {0, 0, 5}).Add<Collider>(1.0f).SetEnabled(false);
    EXPECT_EQ(RaycastAll({}).size(), 1u);

    plank.SetRotation(Euler(0, 90, 0));
    plank.SetLocalScale(2);
    const std::vector<RaycastHit> hits = RaycastAll({});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name, "ball");
    EXPECT_NEAR(hits[0].distance, 8, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 19, 1e-3f);
    EXPECT_EQ(RaycastAll({}, 15).size(), 1u);
}

TEST_F(Viewing, ParticlesBurstFreezeAndDieOut) {
    auto& show = root.AddChild("show").Add<Particles>(ParticleStyle{.bursts = {{5}, {7, 0.5f}}, .life = 1});
    auto& sparks = show.GetObject().AddChild("sparks").Add<Particles>(ParticleStyle{.loops = true, .rate = 10});
    show.Play();
    Step(0.25f);
    EXPECT_EQ(show.Count(), 5);
    EXPECT_EQ(sparks.Count(), 2);

    show.simulationSpeed = 0;
    Step(3);
    EXPECT_EQ(show.Count(), 5);
    show.simulationSpeed = 1;
    Step(0.5f);
    EXPECT_EQ(show.Count(), 12);

    show.Stop();
    EXPECT_TRUE(sparks.IsPlaying());
    Step(1.1f);
    EXPECT_FALSE(show.IsPlaying() || sparks.IsPlaying());
}

class Drawing : public Viewing {
protected:
    glm::ivec3 ColorAt(Vec3 point) {
        renderer->Draw();
        const glm::ivec2 at(camera.WorldToScreen(point));
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const std::uint8_t* pixel = &pixels.at(4 * ((Screen::Height() - 1 - at.y) * Screen::Width() + at.x));
        return {pixel[0], pixel[1], pixel[2]};
    }
    bool IsRed(Vec3 point) {
        const glm::ivec3 color = ColorAt(point);
        return color.r > 150 && color.g < 30;
    }
    gl::Stats Cost() {
        renderer->Draw();
        return renderer->Stats();
    }

    GlWindow window{GlWindow::Kind::Offscreen, "test", Screen::Size()};
    std::optional<Renderer> renderer{std::in_place};
    const MeshPtr tower = MeshBuilder().Box({3, 8, 3}, kRed).Build();
    const MeshPtr tile = MeshBuilder().Disc(2, kRed).Build();
};

TEST_F(Drawing, ShowsFrontsOnlyAtAnyRenderScaleAndAfterARestart) {
    Object& part = AddPart(root, "tile", tile, {5, 0, 9});
    EXPECT_TRUE(IsRed({5, 0, 9}));

    part.SetLocalScale({-1, 1, 1});
    Screen::renderScale = 0.5f;
    renderer.emplace();
    EXPECT_TRUE(IsRed({5, 0, 9}));

    part.SetRotation(Euler(180, 0, 0));
    EXPECT_FALSE(IsRed({5, 0, 9}));
}

// However the edges are smoothed, a round tile must not have the stairs of one sample a pixel.
TEST_F(Drawing, EdgesAreSmoothed) {
    AddPart(root, "tile", MeshBuilder().Disc(12, kRed).Build());
    renderer->Draw();
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    const glm::ivec3 sea(pixels[0], pixels[1], pixels[2]);
    const glm::ivec2 middle = camera.WorldToScreen({0, 0, 0});
    const std::size_t at = 4 * ((Screen::Height() - 1 - middle.y) * Screen::Width() + middle.x);
    const glm::ivec3 tile(pixels[at], pixels[at + 1], pixels[at + 2]);

    int rim = 0, between = 0;
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int red = pixels[pixel];
        if (std::abs(red - sea.r) <= 4 || std::abs(red - tile.r) <= 4) continue;
        ++rim;
        between += red > std::min(sea.r, tile.r) && red < std::max(sea.r, tile.r);
    }
    EXPECT_GT(between, 60);
    EXPECT_EQ(between, rim) << "only the rim differs from the sea and the tile";
}

TEST_F(Drawing, CopiesShareOneCallAndWhatIsOutOfViewCostsNothing) {
    for (int i = 0; i < 40; ++i) {
        const Vec3 position(i < 30 ? 0 : 200, 0, i * 0.1f);
        AddPart(root, "copy", tower, position).Get<MeshRenderer>()->castsShadow = false;
    }
    EXPECT_EQ(Cost().drawCalls, 1);
    EXPECT_EQ(Cost().triangles, 30 * tower->TriangleCount());
}

TEST_F(Drawing, SceneryIsMergedAndFollowsChanges) {
    Object& first = AddScenery(root, "tower", tower, {3, 0, 3});
    Object& second = AddScenery(root, "tile", tile, {9, 0, 3});
    EXPECT_TRUE(IsRed({3, 8, 3}));
    EXPECT_EQ(Cost().drawCalls, 1);

    first.SetActive(false);
    EXPECT_FALSE(IsRed({3, 8, 3}));
    EXPECT_TRUE(IsRed({9, 0, 3}));

    second.SetPosition({-6, 0, -6});
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(IsRed({-6, 0, -6})) << frame;
    EXPECT_FALSE(IsRed({9, 0, 3}));
    EXPECT_EQ(Cost().drawCalls, 1);
}

// A program is compiled once for a data folder, then handed back at each launch, unless the stored one will not do.
TEST_F(Drawing, ProgramsAreKeptOnceCompiledAndCompiledAnewWhenWhatIsKeptWillNotDo) {
    const TempFolder folder;
    const DataFolder data(folder.path);
    AddPart(root, "tile", tile, {5, 0, 9});
    const auto launch = [&] {
        const gl::ProgramCounts before = gl::programs;
        renderer.emplace();
        EXPECT_TRUE(IsRed({5, 0, 9}));
        return gl::ProgramCounts{gl::programs.compiled - before.compiled, gl::programs.stored - before.stored};
    };
    const gl::ProgramCounts first = launch();
    EXPECT_GT(first.compiled, 0);
    EXPECT_EQ(first.stored, 0);
    const gl::ProgramCounts later = launch();
    EXPECT_EQ(later.compiled, 0);
    EXPECT_EQ(later.stored, first.compiled);

    // The first bytes are what the program was made from, the last are the driver's own.
    for (const bool atTheEnd : {false, true}) {
        for (const auto& stored : Files::List(folder.path / "programs", ".program")) {
            std::string bytes = Files::Read(stored).value();
            bytes[atTheEnd ? bytes.size() - 1 : 0] ^= 0x5a;
            ASSERT_TRUE(Files::Write(stored, bytes));
        }
        EXPECT_EQ(launch().compiled, first.compiled) << atTheEnd;
        EXPECT_EQ(launch().compiled, 0) << atTheEnd;
    }
}

TEST_F(Drawing, ShadowsComeAndGoWithTheirCasters) {
    AddScenery(root, "ground", MeshBuilder().Disc(20, Rgb(0xC0C0C0)).Build());
    const Vec3 beside(4, 0, 1.5f);
    const int sunny = ColorAt(beside).r;
    EXPECT_NEAR(sunny, 0xC0, 12);

    for (const auto add : {AddScenery, AddPart}) {
        Object& caster = add(root, "tower", tower, {});
        EXPECT_LT(ColorAt(beside).r, sunny - 40);
        caster.SetActive(false);
        EXPECT_EQ(ColorAt(beside).r, sunny);
    }
}

// The shadows are drawn only round what the camera sees; going away and coming back, by a jump or by steps that share
// part of the way, shows them as they are then.
TEST_F(Drawing, ShadowsFollowTheCameraFromPlaceToPlace) {
    AddScenery(root, "ground", MeshBuilder().Disc(130, Rgb(0xC0C0C0)).Build());
    Object& here = AddScenery(root, "here", tower, {});
    AddScenery(root, "there", tower, {100, 0, 0});
    const Vec3 beside(4, 0, 1.5f);
    const Vec3 home = camera.GetObject().Position();
    const auto lookFrom = [&](float x) { camera.GetObject().SetPosition(home + Vec3(x, 0, 0)); };
    const int shade = ColorAt(beside).r;
    ASSERT_LT(shade, 0xC0 - 40);

    lookFrom(100);
    EXPECT_EQ(ColorAt(beside + Vec3(100, 0, 0)).r, shade);
    here.SetActive(false);
    for (const float x : {75.0f, 50.0f, 25.0f, 0.0f}) lookFrom(x), renderer->Draw();
    EXPECT_NEAR(ColorAt(beside).r, 0xC0, 12);
    here.SetActive(true);
    EXPECT_EQ(ColorAt(beside).r, shade);
    for (const float x : {25.0f, 50.0f, 75.0f, 100.0f}) lookFrom(x), renderer->Draw();
    EXPECT_EQ(ColorAt(beside + Vec3(100, 0, 0)).r, shade);
}

TEST_F(Drawing, TheSeaFoamsAtItsShoresAndShowsParticlesOverIt) {
    root.AddChild("sea").Add<Water>().shores = {outline::Ellipse({4, 4})};
    EXPECT_GT(ColorAt({0, 0, -4}).r, 220);
    EXPECT_LT(ColorAt({0, 0, -20}).r, 100);

    const ParticleStyle flare{.bursts = {{1}}, .speed = 0, .size = 3, .colors = {kRed}};
    root.AddChild("flare", {0, 4, -20}).Add<Particles>(flare).Play();
    Step(0.1f);
    EXPECT_TRUE(IsRed({0, 4, -20}));
}

TEST_F(Drawing, AModelsPictureIsFramedOnATransparentGround) {
    const ObjectPtr model = Object::Make("model");
    AddPart(*model, "tower", tower, {40, 0, 7});
    AddPart(*model, "hidden", tower).SetActive(false);

    const SpritePixels picture = DrawModelPicture(*model, 64);
    const auto alphaAt = [&](int x, int y) { return picture.rgba.at(4 * (y * 64 + x) + 3); };
    EXPECT_EQ(alphaAt(32, 6), 255);
    EXPECT_EQ(alphaAt(32, 57), 255);
    EXPECT_EQ(alphaAt(4, 32), 0);
}

TEST_F(Drawing, AModelSpriteIsPaintedInTheFrameThatFirstShowsIt) {
    Object& screen = root.AddChild("screen");
    screen.Add<UiRect>();
    screen.Add<Canvas>();
    AddRect(screen, "card", {400, 400}).GetObject().Add<Image>().sprite = RegisterModelSprite("tower", [mesh = tower] {
        ObjectPtr model = Object::Make("model");
        model->Add<MeshRenderer>(mesh);
        return model;
    });
    LayoutUi();
    EXPECT_TRUE(IsRed({0, 0, 0}));
}

// A tower that rises by its own height and comes back down.
TEST_F(Drawing, AClipOfAModelInMotionFramesEveryFrameByTheWholeLoop) {
    RegisterModelClip("clip:tower", [mesh = tower] {
        ObjectPtr model = Object::Make("model");
        AddPart(*model, "tower", mesh);
        model->Add<Animator>(AnimationClip{.name = "run", .loop = true, .pose = [](Object& object, float t) {
                                               object.FindChild("tower")->SetLocalPosition(
                                                   {0, 16 * std::min(t, 1 - t), 0});
                                           }});
        return model;
    });
    std::shared_ptr<const VideoClip> clip;
    Assets::LoadClip("clip:tower", [&clip](std::shared_ptr<const VideoClip> loaded) { clip = std::move(loaded); });
    Step(0.1f);
    ASSERT_TRUE(clip);

    const auto alphaAt = [](const SpritePixels& picture, int x, int y) {
        return picture.rgba.at(4 * (y * picture.width + x) + 3);
    };
    const SpritePixels resting = PaintSprite(clip->frames.front(), 64);
    const SpritePixels risen = PaintSprite(clip->frames.at(clip->frames.size() / 2), 64);
    EXPECT_EQ(resting.width, risen.width);
    EXPECT_EQ(alphaAt(resting, 32, 6), 0) << "room left above it for the rise";
    EXPECT_EQ(alphaAt(resting, 32, 57), 255);
    EXPECT_EQ(alphaAt(risen, 32, 6), 255);
    EXPECT_EQ(alphaAt(risen, 32, 57), 0);
}

}  // namespace
}  // namespace engine
