#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Boat;
class Visitor;
class World;

// Owns every guest and boat of the park. It hands out parked ones before it makes new ones, and destroys them only when
// the world is reset. The caller activates and places what it is given.
class Spawner : public engine::Component {
public:
    static constexpr int kVisitorModelCount = 6;
    static constexpr int kBoatCount = 3;

    static inline engine::Event<> onSpawnerLoaded;

    // `comefrom` ends up in the guest's name, for whoever reads the object tree.
    Visitor& GetVisitor(std::string_view comefrom);
    // A VIP guest. One taken from the pool keeps the look it already wears.
    Visitor& GetVisitor(const engine::Template& eventLook);
    void ReturnVisitorsToPool(Visitor& visitor);
    void ReturnEventVisitorsToPool(Visitor& visitor);
    bool IsInPool(const Visitor& visitor) const;
    bool IsHadTeamVisitor(int team) const;
    void DestroyAllVisitors();

    // An empty `eventBoat` asks for one of the three ordinary types. Null until that type's template has loaded.
    Boat* GetBoat(bool isPremium, bool isFacebook, const engine::Template& eventBoat = {});
    bool IsBoatLoaded() const;
    void ReturnBoatsToPool(Boat& boat);
    void DestoryAllBoats();

    size_t VisitorsInUse() const { return visitorsList.size() + visitorsEventList.size(); }

private:
    using Visitors = std::vector<engine::Ref<Visitor>>;

    void Awake() override;
    void OnWorldSpawn(World& spawned);
    void Load(const std::string& key, engine::Template& into);
    Visitor& MakeVisitor(std::string_view name, const engine::Template& look);

    engine::Ref<World> world;
    int pendingLoads = 0;
    engine::Template visitorTemplate;
    std::array<engine::Template, kVisitorModelCount> visitorModelTemplate;
    std::array<engine::Template, kBoatCount> boatTemplate;  // by boat type
    int visitorNumber = 0;
    Visitors visitorsPool, visitorsList;
    Visitors visitorsEventPool, visitorsEventList;
    std::vector<engine::Ref<Boat>> boatsPool, boatsList;
};

}  // namespace velmora
