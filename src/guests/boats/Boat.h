#pragma once

#include <functional>
#include <vector>

#include "platform/motion/BezierPath.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace engine {
class Particles;
}

namespace velmora {

class DebugTextWorldCanvas;
class IBoatMoveResponse;
class IBoatTransferResponse;
class PathLogic;
class Piers;
class TapDetect;
class World;

// A pooled boat: its state, pier, speed, load and wake. Two companions on the same object do the work: one follows the
// route, the other unloads and boards at the dock. `BoatEntitySystem` moves all boats each frame.
class Boat : public engine::Component {
public:
    enum class BoatState { driveOut, sendVisitor, getVisitor, none, driveToPiers };
    enum class Type { normal, premium, ad, event };

    static inline engine::Roster<Boat> all;
    static inline engine::Event<> OnBoatReachPier;
    engine::Event<> onDriveOut, onSendVisitor, onGetVisitor, onDriveToPiers, onBoost, onFinishBoost;

    // Wired by the template.
    engine::Ref<engine::Object> model;
    std::vector<engine::Ref<engine::Particles>> particleSystems;  // the normal wake
    engine::Ref<engine::Particles> speedupParticle;
    engine::Ref<TapDetect> tapDetect;
    engine::Ref<DebugTextWorldCanvas> debugText;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;

    Type m_BoatType = Type::normal;
    bool isActive = false;
    bool isUsingStructure = false;  // docked
    bool isPauseMoving = false;     // waiting behind another boat
    bool m_IsDelayQueuing = false;
    float boatSpeed = 0;  // before any bonus
    engine::Ref<Piers> piers;
    engine::Ref<PathLogic> pathLogic;
    float distanceTravelled = 0;

    // Switching a boat off also breaks off whatever it was doing at the dock. An empty callback keeps the present one.
    void SetActive(bool isOn, PathLogic* path = nullptr, Piers* pier = nullptr,
                   std::function<void(Boat&)> arriveCallback = {}, bool isNoRespawn = false);
    // Goes on from the nearest point of its segment.
    void Initialize();
    void SetWorld(World& world);
    void SetDistance(float distance);
    void EntityUpdate();

    void BoatReachPiers();
    void Dock(Piers& pier);
    void TakeVisitor();
    void ExitPiers();
    void ReachEndPath();

    BoatState GetBoatState() const { return boatState; }
    void SetState(BoatState state);
    int Capacity() const;
    bool IsFull() const;
    float BoatSpeed() const;
    // The speed booster hurries unloading only, not the trip.
    void Boost(float power, bool isOn);
    float BoostMultiplier() const { return tapBoostMultiplier + boostMultiplier; }
    void SetRippleParticle(bool isOn);

private:
    void Awake() override;
    void OnEnable() override { all.Add(*this); }
    void OnDisable() override { all.Remove(*this); }
    void OnDebugTextStateChanged(bool isHide);
    void SwitchRippleEffect(bool useSpeedup);

    IBoatMoveResponse* boatMoveResponse = nullptr;
    IBoatTransferResponse* boatTransferResponse = nullptr;
    BoatState boatState = BoatState::driveOut;
    std::function<void(Boat&)> boatArriveCallback;  // for the next docking only
    bool isNoRespawnBoatWhenExitPiers = false;
    bool isRippling = false;
    bool useSpeedupEffect = false;
    float tapBoostMultiplier = 0;
    float boostMultiplier = 0;
};

}  // namespace velmora
