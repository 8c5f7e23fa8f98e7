/*
 * Draws small interfaces with the real renderer and checks single pixels, draw counts and how
 * often sprites are painted. UiDrawing owns an offscreen window and a renderer; its Draw runs a
 * frame of the stage, renders it and keeps the pixels that At then looks up. Tests therefore build
 * widgets first, call Draw, and only then ask for colours. Two tests also read the window's own
 * framebuffer through GL, to compare what is shown with what was rendered.
 */
#include <GLES3/gl3.h>

#include "UiFixture.h"
#include "platform/host/GlWindow.h"
#include "platform/host/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);

class UiDrawing : public UiFixture {
protected:
    // The stage has to run first, because that frame lays out the widgets that the renderer draws.
    // At sees the picture of the latest call only.
    void Draw() {
        Frames();
        renderer.Draw();
        pixels = renderer.ReadPixels();
    }

    // 0xRRGGBB at a point measured from the middle of the screen, y up.
    int At(int x, int y) const {
        // Rows are stored from the top and hold 1080 pixels of four bytes, so y = 0 is row 959 and
        // y = -960 is row 1919. This fits only a frame of 1080 by 1920; tests that change the
        // screen size cannot use it.
        const uint8_t* pixel = &pixels.at(static_cast<size_t>((959 - y) * 1080 + 540 + x) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // The painter keeps a reference to the counter, so the counter must live as long as the sprite
    // may still be painted.
    static Sprite RegisterGreen(std::string key, int& timesPainted) {
        return RegisterSprite(std::move(key), [&timesPainted](int side) {
            ++timesPainted;
            SpritePixels picture{side, side, {}};
            for (int i = 0; i < side * side; ++i) picture.rgba.insert(picture.rgba.end(), {0, 255, 0, 255});
            return picture;
        });
    }

    // Declared before the renderer, so it is constructed first and destroyed last.
    GlWindow window{GlWindow::Kind::Offscreen, "test", {16, 16}};
    Renderer renderer;
    std::vector<uint8_t> pixels;
};

TEST_F(UiDrawing, ABoxHasRoundCornersABorderAndALipAndIsClipped) {
    auto& clip = Add<Clip>(canvas, {1000, 400});
    // The clip goes 400 left and the box inside it 400 right, which leaves the box centred while
    // the clip ends at x = 100. That is why x = 110 is empty although the box reaches 200.
    RectOf(clip).offset.x = -400;
    RectOf(
        Add<Image>(
            clip.GetObject(), {400, 400},
            BoxStyle{.radius = 80, .fill = kRed, .border = 10, .borderColor = kWhite, .lip = 30, .lipColor = kGreen}))
        .offset.x = 400;

    Draw();

    EXPECT_EQ(At(0, 0), 0xFF0000);
    EXPECT_EQ(At(0, 195), 0xFFFFFF);
    EXPECT_EQ(At(0, -175), 0x00FF00);
    // The corner's circle has its centre at (-120, 120). This point is 99 away from it, beyond the
    // radius of 80, so it lies outside the box.
    EXPECT_EQ(At(-190, 190), 0);
    EXPECT_EQ(At(110, 0), 0);
}

TEST_F(UiDrawing, ARadialFillRunsClockwiseFromTheTop) {
    auto& dial = Add<Image>(canvas, {200, 200});
    dial.fillMethod = Image::Fill::Radial;
    // 0.625 of a turn is 225 degrees. The lit points lie at 45, 135 and about 194 degrees, the
    // dark ones at about 256 and 315.
    dial.fillAmount = 0.625f;

    Draw();

    // The AND is full white only if all three points are; the OR below is zero only if both points
    // are empty.
    EXPECT_EQ(At(50, 50) & At(50, -50) & At(-20, -80), 0xFFFFFF);
    EXPECT_EQ(At(-80, -20) | At(-50, 50), 0);
}

TEST_F(UiDrawing, LettersAndSpritesShareOneDrawCallAndASpriteIsPaintedOnce) {
    int timesPainted = 0;
    auto& icon = Add<Image>(canvas, {100, 100}, RegisterGreen("green", timesPainted));
    RectOf(icon).offset.y = 400;
    auto& label = Add<Label>(canvas, {0, 0}, "<color=#F00>I", 300.0f);
    label.outline = 30;
    label.outlineColor = kWhite;

    // The icon is drawn at three sizes, yet the count below stays at one: a change of scale must
    // not paint the sprite anew.
    for (const float scale : {0.2f, 0.6f, 1.0f}) {
        icon.GetObject().SetLocalScale(scale);
        Draw();
    }

    EXPECT_EQ(At(0, 400), 0x00FF00);
    EXPECT_EQ(At(0, 0), 0xFF0000);
    EXPECT_EQ(At(-35, 0), 0xFFFFFF);
    EXPECT_EQ(At(-80, 0), 0);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(timesPainted, 1);
}

// The test's window is 16 pixels square: at the frame's size it shows the frame's lower left corner, texel for texel;
// at its own size, the whole frame.
TEST_F(UiDrawing, TheWindowShowsTheFrameAtEitherSize) {
    Add<Image>(canvas, {1080, 1920}, BoxStyle{.fill = kGreen});
    // Ten by six units in the lower left corner, so the 16 pixels compared below hold both colours
    // and a shifted or flipped picture would show.
    RectOf(Add<Image>(canvas, {10, 6}, BoxStyle{.fill = kRed})).offset = {-540 + 5, -960 + 3};
    Draw();
    const auto window = [] {
        std::vector<uint8_t> rgba(16 * 16 * 4);
        // Framebuffer 0 is the window itself. GL returns its rows from the bottom up, which
        // matches the y used in the loop below.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    const auto rgb = [](const uint8_t* pixel) { return pixel[0] << 16 | pixel[1] << 8 | pixel[2]; };

    renderer.Present(Screen::Size());
    const std::vector<uint8_t> corner = window();
    ASSERT_EQ(At(-540 + 2, -960 + 1), 0xFF0000);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int frame = At(-540 + x, -960 + y);
            ASSERT_EQ(rgb(&corner[(y * 16 + x) * 4]), frame) << x << ", " << y;
        }
    }

    renderer.Present({16, 16});
    EXPECT_EQ(rgb(&window()[(8 * 16 + 8) * 4]), 0x00FF00);
}

// At the window's own size the frame goes straight into it, and is read back from there.
TEST_F(UiDrawing, AFrameOfTheWindowsSizeIsDrawnIntoIt) {
    Screen::SetSize(window.SizeInPixels());
    Add<Image>(canvas, {1080, 1920}, BoxStyle{.fill = kGreen});
    Frames();
    renderer.Draw();
    const std::vector<uint8_t> drawn = renderer.ReadPixels();
    ASSERT_EQ(drawn.size(), 16u * 16 * 4);

    // Blue wipes out what the window held before, so green found afterwards can only come from
    // DrawIntoWindow.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.DrawIntoWindow(window.SizeInPixels());
    std::vector<uint8_t> shown(drawn.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    const std::vector<uint8_t> readBack = renderer.ReadPixels();
    for (size_t i = 0; i < drawn.size(); i += 4) {
        // Only the three colour bytes are compared; alpha is left out.
        ASSERT_EQ(std::vector(shown.begin() + i, shown.begin() + i + 3),
                  std::vector(drawn.begin() + i, drawn.begin() + i + 3))
            << i / 4;
        ASSERT_EQ(std::vector(readBack.begin() + i, readBack.begin() + i + 3),
                  std::vector(drawn.begin() + i, drawn.begin() + i + 3))
            << i / 4;
    }
    EXPECT_EQ(drawn[(8 * 16 + 8) * 4 + 1], 255);  // the green picture, not the blue underneath
}

// Letters new in a frame are made together, in batches: the last here comes in the second.
TEST_F(UiDrawing, AFrameOfManyNewLettersDrawsEachOfThem) {
    auto& line = Add<Label>(canvas, {1000, 100},
                            "ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?.,;:-+I", 20.0f);
    RectOf(line).offset.y = 400;
    auto& label = Add<Label>(canvas, {0, 0}, "<color=#F00>I", 300.0f);
    label.outline = 30;
    label.outlineColor = kWhite;

    Draw();

    EXPECT_EQ(At(0, 0), 0xFF0000);
    EXPECT_EQ(At(-35, 0), 0xFFFFFF);
    EXPECT_EQ(At(-80, 0), 0);
}

TEST_F(UiDrawing, AFullAtlasStartsOverWithoutLosingAFrame) {
    int timesPainted = 0;
    auto& poster = Add<Image>(canvas, {1000, 1000});
    for (int i = 0; i < 10; ++i) {
        // A key of its own for each poster means that none can take the place of another, and the
        // atlas has to find new room each time.
        poster.sprite = RegisterGreen("poster" + std::to_string(i), timesPainted);
        Draw();
        ASSERT_EQ(At(0, 0), 0x00FF00) << i;
    }
    EXPECT_EQ(timesPainted, 10);

    // The first poster went with the atlas that it was in.
    poster.sprite = RegisterGreen("poster0", timesPainted);
    Draw();
    EXPECT_EQ(timesPainted, 11) << "the atlas never filled up";
}

TEST_F(UiDrawing, AFrameTooRichForTheSmallAtlasGetsTheLargeOne) {
    // At half the width a unit is half a pixel, so each poster takes 500 pixels a side.
    Screen::SetSize({540, 960});
    int timesPainted = 0;
    for (int i = 0; i < 12; ++i) {
        Add<Image>(canvas, {1000, 1000}).sprite = RegisterGreen("poster" + std::to_string(i), timesPainted);
    }
    Draw();
    // Two triangles for each poster show that none of the twelve was dropped from the frame in
    // which the atlas grew.
    EXPECT_EQ(renderer.Stats().triangles, 12 * 2);
    EXPECT_EQ(timesPainted, 12) << "what was painted before the atlas grew was painted again";

    timesPainted = 0;
    Draw();
    EXPECT_EQ(timesPainted, 0);
}

TEST_F(UiDrawing, PicturesOfManyHeightsShareTheAtlasWithoutStartingItOver) {
    Screen::SetSize({540, 960});
    int timesPainted = 0;
    Add<Image>(canvas, {1000, 1000}).sprite = RegisterGreen("poster", timesPainted);
    Draw();

    // Beside the poster there is room for all of these, though each is of its own height.
    timesPainted = 0;
    for (const float side : {760.0f, 500.0f, 370.0f, 240.0f, 180.0f, 120.0f, 90.0f}) {
        auto& image = Add<Image>(canvas, {side, side});
        image.sprite = RegisterGreen("picture" + std::to_string(static_cast<int>(side)), timesPainted);
        // The left edge lies half a side right of the middle, at most 380 of the 540 units there,
        // so every picture still reaches the screen.
        RectOf(image).offset.x = side;
    }
    Draw();
    EXPECT_EQ(timesPainted, 7) << "the atlas started over";
    EXPECT_EQ(renderer.Stats().triangles, 8 * 2);
}

}  // namespace
}  // namespace engine
