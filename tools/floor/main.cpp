// velmora-floor: the least that the game's window stands on, for the benches to measure the game over. It opens the
// window and its OpenGL ES context as the game does, loads the fonts, and then only clears and shows a frame sixty
// times a second. It logs "ready" once the first frame has been shown.
//
//   velmora-floor [--size WIDTHxHEIGHT]    540x960 by default

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/host/Allocator.h"
#include "platform/host/GlWindow.h"
#include "platform/render/ui/Font.h"
#include "platform/scene/Log.h"

namespace {

constexpr Uint32 kFrameMs = 16;

glm::ivec2 SizeFrom(int argc, char** argv) {
    glm::ivec2 size{540, 960};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y) != 2) {
            throw std::invalid_argument("--size takes WIDTHxHEIGHT, as 540x960");
        }
    }
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepHeapSmall();
    try {
        const engine::GlWindow window(engine::GlWindow::Kind::OnScreen, "Velmora floor", SizeFrom(argc, argv));
        engine::font::Load();
        for (bool shown = false;;) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) return 0;
            }
            glClearColor(0.2f, 0.6f, 0.8f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.Present();
            if (!std::exchange(shown, true)) engine::Log::Info("ready");
            SDL_Delay(kFrameMs);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
