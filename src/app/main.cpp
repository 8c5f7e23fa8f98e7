/*
 * Runs the game in a window. Reading of the app's data is put off, then awaited after the host
 * exists and before it runs.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/host/Allocator.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) {
    engine::KeepHeapSmall();
    return velmora::RunProgram(velmora::Program::Game, argc, argv, [](const velmora::Options& options) {
        const velmora::App app(options, {}, velmora::App::DataReading::Later);
        engine::WindowHost host;
        app.AwaitData();
        host.Run();
    });
}
