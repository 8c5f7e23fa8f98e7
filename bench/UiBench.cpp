/*
 * Times LayoutUi by itself, with no stage frame around it, on a tree where three texts change
 * before each pass. The closed windows are there to show what hidden rectangles cost: 60 windows
 * of 20 counters hold 3600 of them, against 120 in the HUD.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Makes three rectangles, the row, its icon and its amount, and returns the label, which belongs
// to the stage and is gone after Shutdown.
Label& AddCounter(Object& parent) {
    Object& row = AddRect(parent, "counter").GetObject();
    row.Add<Stack>(Stack::Direction::Row, 8.0f);
    AddRect(row, "icon", {64, 64}).GetObject().Add<Image>(Sprite("coin"));
    return AddRect(row, "amount").GetObject().Add<Label>("0");
}

// A HUD of 120 rectangles, three of whose figures change every frame, and 60 closed windows.
void HudLayout(benchmark::State& state) {
    Object& canvas = Stage::Root().AddChild("canvas").Add<Canvas>().GetObject();
    Object& hud = AddRect(canvas, "hud").GetObject();
    hud.Add<Stack>();
    std::vector<Label*> counters;
    for (int i = 0; i < 40; ++i) counters.push_back(&AddCounter(hud));
    for (int i = 0; i < 60; ++i) {
        Object& window = AddRect(AddRect(canvas, "holder").Fill().GetObject(), "window").GetObject();
        for (int row = 0; row < 20; ++row) AddCounter(window);
        window.SetActive(false);
    }

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The number rises with each label, not each pass: 1, 2, 3, then 4, 5, 6. So no label is
        // given the text it already has.
        for (size_t i = 0; i < 3; ++i) counters[i]->SetText(std::to_string(++frame));
        LayoutUi();
    }
    Stage::Shutdown();
}
BENCHMARK(HudLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
