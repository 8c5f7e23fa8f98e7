#include "scenes/models/Scenery.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"
#include "scenes/park/Lanes.h"

namespace velmora {

using namespace engine;

void AddParkScenery(Object& world) {
    constexpr float kBeach = 1.2f;
    auto& sea = world.AddChild("Sea", {0, park::kWaterLevel, 0}).Add<Water>();
    Object& scenery = world.AddChild("IslandSkins").AddChild("WD0000");
    for (const park::IslandLayout& island : park::Islands()) {
        Outline ground;
        for (float along = 0; along < island.outline.Length() - 1; along += 1.5f) {
            ground.emplace_back(island.outline.At(along).x, island.outline.At(along).z);
        }
        sea.shores.push_back(outline::Grown(ground, kBeach));
        AddScenery(scenery, "ground",
                   MeshBuilder().Mound(ground, {{kBeach, park::kWaterLevel, Rgb(0xF3DFA2)}, {0, 0, Rgb(0x86CF5A)}}).Build());
    }
    for (const park::Walkway& way : park::Walkways()) {
        AddScenery(scenery, "paving", MeshBuilder().Up(0.03f).Ribbon(way.trail.Points(), way.width, Rgb(0xF2E3C6)).Build());
    }
}

}  // namespace velmora
