/*
 * Builds the whole park as one object tree and registers the builder under the name of the world
 * being played. BuildPark first opens a site for each island, then furnishes the sites in order,
 * because a bridge or monorail also works on the site before its own. Only then are the ring roads
 * closed into path segments and the spawner handed to the structures. Along the way World collects
 * references to the islands, piers, bridges and chests.
 */
#include "scenes/park/Park.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/startup/GameController.h"
#include "guests/monorail/Monorail.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Assets.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "scenes/models/Scenery.h"
#include "scenes/models/Transport.h"
#include "scenes/park/Lots.h"
#include "scenes/park/Population.h"
#include "scenes/world/BuildingSites.h"
#include "scenes/world/Markers.h"
#include "ui/camera/CenterPointFocus.h"
#include "ui/panels/AutoHiding.h"
#include "world/World.h"
#include "world/islands/InActiveWholeIsland.h"
#include "world/islands/Island.h"
#include "world/structures/Bridge.h"

namespace velmora::park {
namespace {

using engine::Object;

constexpr int kMaximumGuests = 400;

// The ring road keeps only a reference to its trail, so what Ring returns has to outlive the site.
Site OpenSite(World& world, const IslandLayout& layout) {
    Object& island = world.GetObject().AddChild(std::string(layout.name));
    return {layout, island, island.AddChild("Paths"), RingRoad(Ring(layout))};
}

// Until an island opens, cloud lies on every lot but the one that opens it.
void AddLockedLook(Island& island, const IslandLayout& layout) {
    auto& look = island.GetObject().Add<InActiveWholeIsland>();
    // Copies what is listed so far, so this has to run after the island's structures are filled
    // in.
    for (const auto& structure : island.structures) look.specialStructures.push_back(structure->structuresData);

    Object& mist = island.GetObject().AddChild("mist");
    look.objsInActive = {mist};
    // Without a bridge there is no opening ride to look up, and every ride lot gets its cloud.
    const auto opening = layout.bridge ? Design().data.conditionData.GetData(layout.bridge->uid) : nullptr;
    for (const RideSpot& spot : layout.rides) {
        if (opening && spot.uid == opening->With_Structures) continue;
        Object& cloud = AddScenery(mist, "cloud", Mist(spot.halfSize), spot.position);
        // Lots narrower than a full ride get the cloud alone.
        if (spot.halfSize.x < kRideRadius) continue;
        const Widget padlock = AddMarker(cloud, "padlock", {0, 5.2f, -3.4f});
        padlock.Icon("lock", 110).Bob();
        // The skin picker marks the ride under the cloud with a lock of its own.
        cloud.Add<HideWhenSkinPanelOn>().obj = padlock.Object();
    }
}

// A layout that gives the first island a bridge or monorail stops the build here instead of
// dereferencing null.
Site& SiteBefore(Site* before) {
    if (!before) throw std::logic_error("no bridge or monorail can lead to the first island");
    return *before;
}

// Fills two lists: earnAbleStructures takes the monorail and the rides, while structures takes the
// piers, a copy of those, and the bridge last.
void BuildIsland(World& world, Site* before, Site& site) {
    auto& island = site.island.Add<Island>();
    world.islands.emplace_back(island);
    world.allCenterPointFocus.emplace_back(site.island.AddChild("focus", site.layout.focus).Add<CenterPointFocus>());

    for (const PierSpot& spot : site.layout.piers) {
        // Piers are numbered from 1 across the whole park: after two on the first island, the
        // second island starts at 3.
        Piers& pier = PierLot(site, spot, static_cast<int>(world.piers.size()) + 1);
        world.piers.emplace_back(pier);
        island.structures.emplace_back(pier);
    }
    if (site.layout.monorail)
        island.earnAbleStructures.emplace_back(MonorailLot(SiteBefore(before), site, *site.layout.monorail));
    for (const RideSpot& spot : site.layout.rides) {
        Structures& ride = *island.earnAbleStructures.emplace_back(RideLot(site, spot));
        if (spot.uid != uids::kRideSoldInShop) continue;
        island.isForceShowRepairWhenUnlocked = true;
        island.targetToForceShowRepair = ride.structuresData;
    }
    std::ranges::copy(island.earnAbleStructures, std::back_inserter(island.structures));
    if (site.layout.bridge) {
        island.structures.emplace_back(
            world.bridges.emplace_back(BridgeLot(SiteBefore(before), site, *site.layout.bridge)));
    }

    if (before) AddLockedLook(island, site.layout);
    for (const glm::vec3 spot : site.layout.chestSpots)
        world.floatingChestBoxes.emplace_back(AddChest(site.island, spot));
}

// Any member can be hired on the first day, so those who are tapped for a reward take the spots on the first island.
void AddStaff(Object& parent) {
    Rows<StaffData> members = Design().data.staffData;
    // The test relies on the order of the enum, so a type inserted there can change who goes
    // first. Within both groups the members keep their order.
    std::ranges::stable_partition(members, [](const auto& member) {
        return member->Buff_Type >= StaffBuffType::Type::TapToGiveSoftCurrencyPeriodOfTime;
    });
    auto member = members.begin();
    for (const IslandLayout& island : Islands()) {
        for (const glm::vec3 spot : island.staffSpots) {
            // Spots left over once the members run out stay empty, and members left over get no
            // figure.
            if (member != members.end()) AddStaffFigure(parent, *member++, spot);
        }
    }
}

engine::ObjectPtr BuildPark() {
    engine::ObjectPtr root = Object::Make(GameController::GetCurrentPlayingWorldName());
    auto& world = root->Add<World>();
    world.maximumVisitor = kMaximumGuests;
    AddParkScenery(*root);

    std::vector<Site> sites;
    // All sites are in place before BuildIsland takes pointers into the vector, as growing it
    // later would leave them dangling.
    for (const IslandLayout& layout : Islands()) sites.push_back(OpenSite(world, layout));
    for (size_t i = 0; i < sites.size(); ++i) BuildIsland(world, i > 0 ? &sites[i - 1] : nullptr, sites[i]);
    // Only now, since a bridge or monorail also joins the ring of the island before its own.
    for (size_t i = 0; i < sites.size(); ++i) world.islands[i]->prewarmPathLogic = sites[i].ring.Close(sites[i].paths);

    Spawner& spawner = AddPopulation(*root);
    for (Structures* structure : world.GetWorldStructures()) structure->spawner = spawner;
    AddStaff(root->AddChild("Staff"));
    return root;
}

}  // namespace

// BuildPark reads the name again for its root object, so key and root agree as long as the current
// world stays the same in between.
void RegisterPark() {
    engine::Assets::Register(GameController::GetCurrentPlayingWorldName(), BuildPark);
    RegisterPopulation();
    RegisterIslandPictures();
    RegisterPiersAndBridges();
    RegisterMonorailPicture();
}

}  // namespace velmora::park
