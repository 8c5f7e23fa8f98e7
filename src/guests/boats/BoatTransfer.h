#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Boat;
class World;

class IBoatTransferResponse {
public:
    virtual void OnSendVisitor() = 0;
    virtual void OnGetVisitor() = 0;
    virtual void OnTakeVisitor() = 0;
    virtual void OnSetWorld(World& world) = 0;
    virtual void OnForceStopGetVisitor() = 0;
    virtual int VisitorAmount() const = 0;

protected:
    ~IBoatTransferResponse() = default;
};

// A docked boat's work: counting its passengers off, then taking the leavers on. It keeps the world's guest count.
class BoatTransfer : public engine::Component, public IBoatTransferResponse {
public:
    engine::Ref<Boat> boat;

    void OnSendVisitor() override { Restart(sendVisitorRoutine, Unload()); }
    void OnGetVisitor() override { Restart(getVisitorRoutine, Board()); }
    void OnTakeVisitor() override;
    void OnSetWorld(World& spawned) override;
    // Also stops an unloading, which would otherwise go on to board.
    void OnForceStopGetVisitor() override;
    int VisitorAmount() const override { return getVisitorAmount; }

private:
    engine::Routine Unload();
    engine::Routine Board();

    engine::Ref<World> world;
    engine::RoutineHandle sendVisitorRoutine, getVisitorRoutine;
    int getVisitorAmount = 0;  // taken aboard at this docking
};

}  // namespace velmora
