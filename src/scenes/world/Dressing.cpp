/*
 * Turns places in the park's layout into structures that can be bought, tapped and focused on.
 * Found comes first each time, because it creates the child objects and looks up the design data
 * that the later helpers use. Scenery under mainObject belongs to the built look and scenery under
 * objInactive to the unbuilt one, so switching those two objects switches everything below them.
 * Rides get a new object of their own, while piers, bridges and the monorail are structures that
 * the caller passes in.
 */
#include "scenes/world/Dressing.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "progression/skins/Skins.h"
#include "scenes/models/RideModel.h"
#include "scenes/park/Lanes.h"
#include "scenes/world/BuildingSites.h"
#include "scenes/world/CoasterTrain.h"
#include "scenes/world/ManagerFigure.h"
#include "scenes/world/Markers.h"
#include "ui/camera/CenterPointFocus.h"
#include "world/coaster/RollerCoaster.h"
#include "world/islands/Condition.h"
#include "world/islands/InActiveIsland.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/structures/Facilities.h"
#include "world/structures/PurchaseMe.h"
#include "world/structures/StructuresData.h"
#include "world/structures/Structures_Base.h"
#include "world/structures/UI_Process.h"
#include "world/taps/TapDetect.h"
#include "world/taps/Tap_To_Start.h"

namespace velmora::park {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kTapHeight = 4.5f;
constexpr float kTagHeight = 3;

// What every kind of structure has. `middle` is where, in its own space, the eye and the finger go.
void Found(Structures& structure, std::string_view uid, Vec3 position, float yaw, Vec3 middle = {}) {
    Object& object = structure.GetObject();
    object.name = uid;
    object.SetPosition(position);
    object.SetRotation(engine::AngleAxis(yaw, kUp));

    // Found by the same uid that names the object. AddRide and DressBridge read this field
    // afterwards.
    structure.structuresData = Design().GetStructuresData(uid);
    structure.mainObject = object.AddChild("mainObject");
    structure.objInactive = object.AddChild("objInactive");
    structure.condition = object.AddChild("Condition").Add<Condition>();
    structure.structures_Base = object.Add<Structures_Base>();
    structure.structures_Base->structures = structure;

    // The focus point, the transaction point and the state label all derive from `middle`, so a
    // structure whose origin lies at one end, such as a pier, needs to pass only that one offset.
    structure.objFocusPoint = object.AddChild("objFocusPoint", middle);
    structure.centerPointFocus = structure.objFocusPoint->Add<CenterPointFocus>();
    structure.transactionPosition = object.AddChild("transactionPosition", middle + kUp * 2.0f);
    structure.debugText = AddStateLabel(object, middle + kUp);
}

void AddSkins(Structures& structure) {
    structure.skins = structure.GetObject().Add<Skins>();
    structure.skins->structures = structure;
    // The model hangs under mainObject, so Found must have run, and the skin disappears along with
    // the rest of the built look.
    structure.skins->modelParentTo = structure.mainObject->AddChild("skin");
}

// Under the built look, so that it is there only once the structure is.
engine::Collider& AddTapArea(Structures& structure, Vec3 middle, Vec2 size) {
    Object& area = structure.mainObject->AddChild("tapArea", middle);
    area.tag = "Boost";
    area.Add<TapDetect>().structures = structure;
    area.Add<Tap_To_Start>().structures = structure;
    // The collider is raised by half its height, so the box stands on the ground and reaches from
    // 0 to 4.5.
    return area.Add<engine::Collider>(Vec3{size.x, kTapHeight, size.y}, kUp * (kTapHeight / 2));
}

// For the structures that the player buys and runs.
void AddBusiness(Structures& structure, Vec3 barAt, Vec3 managerInWorld) {
    structure.uiProcess = AddProgressBar(structure, barAt);
    // The tag hangs on the condition's object, 3 above the focus point, so it follows the
    // condition and not the built or unbuilt look.
    structure.purchaseMe =
        AddPriceTag(structure.condition->GetObject(), structure.objFocusPoint->LocalPosition() + kUp * kTagHeight);
    // A structure without an entry in the manager data simply gets no manager.
    if (Design().data.structureManagerData.GetData(structure.Uid())) AddManager(structure, managerInWorld);
}

}  // namespace

Structures& AddRide(Object& parent, const IslandLayout& island, const RideSpot& spot) {
    Object& lot = parent.AddChild("lot");
    // The cast gives both branches the common base type. The coaster's own parts are added inside
    // AddCoaster, and everything below treats both kinds alike.
    Structures& ride = spot.uid == kCoasterUID ? static_cast<Structures&>(AddCoaster(lot)) : lot.Add<Facilities>();
    Found(ride, spot.uid, spot.position, spot.yaw);
    AddSkins(ride);

    // The spot's half size is measured along the park's axes, but the floor and tap area are
    // children of the turned lot. A quarter turn swaps the sides, so {3, 5} becomes {5, 3}, and
    // abs drops the signs that the rotation brings in. Without a yaw the size is taken as it is,
    // which keeps equal halves exactly equal for LotFloor's circle.
    const Vec3 turned = glm::abs(engine::AngleAxis(spot.yaw, kUp) * Vec3{spot.halfSize.x, 0, spot.halfSize.y});
    const Vec2 halfSize = spot.yaw == 0 ? spot.halfSize : Vec2{turned.x, turned.z};
    ride.structures_Base->objsBase = {AddScenery(*ride.mainObject, "floor", LotFloor(halfSize))};
    // The site uses the size as given and has its rotation cleared, so it stays square to the park
    // with its barrier at the near side, whichever way the ride faces.
    AddScenery(*ride.objInactive, "site", LotSite(spot.halfSize)).SetRotation(engine::kNoRotation);
    // The tap area wants a full size, so 1.8 times the half covers 90 percent of the lot: a half
    // size of 5 gives 9 out of 10.
    ride.tapBoostCollider = AddTapArea(ride, {}, halfSize * 1.8f);
    // The bar and the counter lie at the lot's near edge, beside the manager, where they hide little of the ride.
    const Vec3 manager = ManagerSpot(island, spot);
    // A manager's badge hangs on the right, so one who stands on the left needs more room.
    const float aside = 0.25f * (spot.position.x - manager.x) + (manager.x < spot.position.x ? 1.1f : 0);
    // Works in the park's axes and converts to the lot's space at the end, so the near edge stays
    // near for a turned ride. A positive `by` goes out past the edge and a negative one comes back
    // in: the bar sits 0.9 inside, the counter 0.5 outside. With the ride at x = 6 and its manager
    // at x = 2, `aside` is 0.25 * 4 + 1.1 = 2.1.
    const auto inFront = [&](float by) { return lot.ToLocal(spot.position + Vec3{aside, 0, -spot.halfSize.y - by}); };
    AddBusiness(ride, inFront(-0.9f), manager);

    // A free ride gets a gift marker and a paid one a queue counter, so one of the two fields is
    // left unset on each ride.
    if (ride.structuresData->IsFree()) {
        // At the near edge: still over the tap area, and clear of the centrepiece.
        ride.giftObject = AddGiftMarker(lot, {0, 0.6f, -2.2f});
        ride.giftObjectPos = ride.giftObject;
    } else {
        ride.queueFloorText = AddQueueCounter(*ride.mainObject, inFront(0.5f));
    }
    return ride;
}

void DressPier(Structures& pier, const PierSpot& spot) {
    const Vec3 middle{0, 0, kPierLength / 2};
    Found(pier, spot.uid, spot.shore, spot.yaw, middle);
    AddSkins(pier);
    AddScenery(*pier.objInactive, "piles", PileSite(kPierLength, kPierWidth));
    AddScenery(*pier.objInactive, "barrier", Barrier(kPierWidth), {0, 0, 0.4f});
    // The area covers the pier and a boat lying across its end: as wide as the boat is long, and
    // deeper by the boat's width. The shift along forward moves it out towards the water.
    pier.tapBoostCollider = AddTapArea(pier, middle + engine::kForward, {kBoatLength, kPierLength + kBoatWidth});

    const Vec3 manager = ManagerSpot(spot);
    // Puts the progress bar 4 to the side where the manager is not. A manager exactly on the
    // middle line counts as standing on the right, so the bar goes left.
    const float awayFromManager = pier.GetObject().ToLocal(manager).x < 0 ? 1 : -1;
    AddBusiness(pier, middle + Vec3{4 * awayFromManager, 1, 0}, manager);
}

void DressBridge(Structures& bridge, const BridgeSpot& spot) {
    const float length = glm::distance(spot.from, spot.to);
    // The origin is at one bank and the yaw points +z at the other, which is the direction in
    // which PileSite lays its piles. A bridge gets no AddBusiness call, so it has no bar, price
    // tag or manager.
    Found(bridge, spot.uid, spot.from, YawOf(spot.to - spot.from), {0, 0, length / 2});
    AddSkins(bridge);
    AddScenery(*bridge.objInactive, "piles", PileSite(length, kBridgeWidth));

    // Besides closing the way, the barriers are what makes the park look again at its conditions after a purchase.
    auto& closed = AddScenery(bridge.GetObject(), "barrier", Barrier(kBridgeWidth), {0, 0, 0.4f}).Add<InActiveIsland>();
    closed.structuresData = bridge.structuresData;
    // The condition entry is dereferenced without a check, so the design data needs one for every
    // bridge uid.
    closed.altStructures = Design().GetStructuresData(Design().data.conditionData.GetData(spot.uid)->With_Structures);
}

void DressMonorail(Structures& monorail, const IslandLayout& island, const MonorailSpot& spot) {
    const StationLanes near = NearStation(island, spot);
    const Vec3 toFar = FarStation(island, spot).position - near.position;
    const Vec2 stationSize{8, kTrainLength};
    // The yaw must stay 0: `toFar` is a difference of park positions but is used as a local offset
    // for the far site and the far tap area.
    Found(monorail, spot.uid, near.position, 0);
    AddScenery(*monorail.objInactive, "site", LotSite(Vec2{3.4f}));
    AddScenery(*monorail.objInactive, "farSite", LotSite(Vec2{3.4f}), toFar);
    monorail.tapBoostCollider = AddTapArea(monorail, {}, stationSize);
    // A second area for the same structure, so a tap at either station counts. Only the near
    // collider is kept in the field, and the new name tells the two apart.
    AddTapArea(monorail, toFar, stationSize).GetObject().name = "farTapArea";
    AddBusiness(monorail, {1.6f, 6.5f, 0}, ManagerSpot(near));
}

}  // namespace velmora::park
