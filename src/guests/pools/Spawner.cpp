/*
 * Lends out guests and boats by moving them between a pool list and an in-use list. OnWorldSpawn
 * requests the templates, and the last one to arrive raises onSpawnerLoaded. VIP guests have lists
 * of their own, while boats share one pair of lists and are told apart by type.
 */
#include "guests/pools/Spawner.h"

#include "core/assets/AssetLoader.h"
#include "core/startup/GameController.h"
#include "guests/boats/Boat.h"
#include "guests/visitors/Visitor.h"
#include "platform/host/Random.h"
#include "world/World.h"

namespace velmora {
namespace {

// Takes the object and not its handle, as a reference to the handle would dangle after the erase.
// Nothing checks that the member was in the first list, so it must be: returning one twice would
// put it in the pool twice.
template <class T>
T& Move(T& member, std::vector<engine::Ref<T>>& from, std::vector<engine::Ref<T>>& to) {
    std::erase(from, &member);
    to.emplace_back(member);
    return member;
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& members) {
    // The list is emptied before the first Destroy, so code run by that finds no half-destroyed
    // list.
    for (const auto& member : std::exchange(members, {})) {
        if (member) member->GetObject().Destroy();
    }
}

}  // namespace

void Spawner::Awake() {
    GameController::onWorldSpawned.Add(this, &Spawner::OnWorldSpawn);
}

void Spawner::OnWorldSpawn(World& spawned) {
    world = spawned;
    Load("Visitor1", visitorTemplate);
    for (int i = 0; i < kVisitorModelCount; ++i) Load(fmt::format("Visitor_Model_{}", i + 1), visitorModelTemplate[i]);
    for (int i = 0; i < kBoatCount; ++i) Load(fmt::format("boat{}", i + 1), boatTemplate[i]);
}

void Spawner::Load(const std::string& key, engine::Template& into) {
    // One guest, 6 model and 3 boat templates make 10 loads; the event is raised when the count is
    // back at 0.
    ++pendingLoads;
    AssetLoader::LoadTemplate(key, this, [this, &into](const engine::Template& loaded) {
        into = loaded;
        if (--pendingLoads == 0) onSpawnerLoaded();
    });
}

Visitor& Spawner::GetVisitor(std::string_view comefrom) {
    Visitor& visitor =
        visitorsPool.empty()
            ? *visitorsList.emplace_back(MakeVisitor("Visitor", engine::Random::Pick(visitorModelTemplate)))
            : Move(*visitorsPool.front(), visitorsPool, visitorsList);
    visitor.isParkedInPool = false;
    std::string& name = visitor.GetObject().name;
    // Cuts off the last origin, or a name like Visitor 12(Piers) would grow with each use; a name
    // without a bracket stays whole.
    name = name.substr(0, name.find('('));
    if (!comefrom.empty()) name += fmt::format("({})", comefrom);
    return visitor;
}

Visitor& Spawner::GetVisitor(const engine::Template& eventLook) {
    if (!visitorsEventPool.empty()) return Move(*visitorsEventPool.front(), visitorsEventPool, visitorsEventList);
    Visitor& visitor = *visitorsEventList.emplace_back(MakeVisitor("Event Visitor", eventLook));
    visitor.isVIPVisitor = true;
    return visitor;
}

Visitor& Spawner::MakeVisitor(std::string_view name, const engine::Template& look) {
    auto& visitor = engine::Instantiate<Visitor>(visitorTemplate, GetObject());
    visitor.GetObject().name = fmt::format("{} {}", name, visitorNumber++);
    visitor.SetModel(look());
    return visitor;
}

void Spawner::ReturnVisitorsToPool(Visitor& visitor) {
    // Sorting VIPs out here keeps them from being lent to an ordinary request.
    if (visitor.isVIPVisitor) return ReturnEventVisitorsToPool(visitor);
    Move(visitor, visitorsList, visitorsPool);
    visitor.isParkedInPool = true;
}

void Spawner::ReturnEventVisitorsToPool(Visitor& visitor) {
    Move(visitor, visitorsEventList, visitorsEventPool);
}

bool Spawner::IsInPool(const Visitor& visitor) const {
    return visitor.isParkedInPool;
}

bool Spawner::IsHadTeamVisitor(int team) const {
    const auto isOfTeam = [team](const auto& visitor) { return visitor->spawnTeam == team; };
    return std::ranges::any_of(visitorsList, isOfTeam) || std::ranges::any_of(visitorsEventList, isOfTeam);
}

void Spawner::DestroyAllVisitors() {
    for (Visitors* visitors : {&visitorsPool, &visitorsList, &visitorsEventPool, &visitorsEventList}) {
        DestroyAll(*visitors);
    }
}

Boat* Spawner::GetBoat(bool isPremium, bool isFacebook, const engine::Template& eventBoat) {
    using enum Boat::Type;
    // An event template outranks the ad type, which outranks premium.
    const Boat::Type type = eventBoat ? event : isFacebook ? ad : isPremium ? premium : normal;
    for (const auto& parked : boatsPool) {
        // Move changes the list being looped over, so the method has to return at once.
        if (parked->m_BoatType == type) return &Move(*parked, boatsPool, boatsList);
    }

    // Only the ordinary types may index boatTemplate; an event boat brings its own template.
    const engine::Template& make = eventBoat ? eventBoat : boatTemplate[static_cast<int>(type)];
    if (!make) return nullptr;
    auto& boat = engine::Instantiate<Boat>(make, GetObject());
    boat.m_BoatType = type;
    boat.SetWorld(*world);
    return boatsList.emplace_back(boat).Get();
}

bool Spawner::IsBoatLoaded() const {
    // Looks at boats alone: guest templates may still be on their way.
    return std::ranges::all_of(boatTemplate, [](const engine::Template& make) { return static_cast<bool>(make); });
}

void Spawner::ReturnBoatsToPool(Boat& boat) {
    Move(boat, boatsList, boatsPool);
}

void Spawner::DestoryAllBoats() {
    DestroyAll(boatsPool);
    DestroyAll(boatsList);
}

}  // namespace velmora
