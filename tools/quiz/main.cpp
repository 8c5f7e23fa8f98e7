#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/host/WindowHost.h"
#include "scenes/devtools/QuizScene.h"

int main(int argc, char** argv) {
    return velmora::RunProgram(velmora::Program::Quiz, argc, argv, [](velmora::Options options) {
        // A folder of its own, so that it can run beside the game.
        if (options.dataDir.empty()) options.dataDir = engine::WindowHost::DefaultDataFolder() / "quiz";
        const velmora::App app(options, velmora::BuildQuizScene);
        engine::WindowHost().Run();
    });
}
