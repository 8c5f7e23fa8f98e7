/*
 * Holds a guest or a boat back by raising its delay flag and hanging a child object under it,
 * which counts down, lowers the flag and destroys itself. The count stands still while a skin is
 * being picked.
 */
#include "guests/visitors/QueueOverlapFix.h"

#include "guests/boats/Boat.h"
#include "guests/visitors/Visitor.h"
#include "progression/skins/SkinsPanel.h"

namespace velmora {

void QueueOverlapFix::DelayQueue(float timer, Visitor& visitor) {
    AddTo(visitor.GetObject(), timer).visitor = visitor;
    visitor.IsDelayQueuing = true;
}

void QueueOverlapFix::DelayQueue(float timer, Boat& boat) {
    AddTo(boat.GetObject(), timer).boat = boat;
    boat.m_IsDelayQueuing = true;
}

QueueOverlapFix& QueueOverlapFix::AddTo(engine::Object& walker, float timer) {
    auto& hold = walker.AddChild("QueueOverlapFix").Add<QueueOverlapFix>();
    hold.delayTimer = timer;
    return hold;
}

void QueueOverlapFix::Update() {
    if (SkinsPanel::IsSkinsSelecting()) return;
    if (delayTimer > 0) {
        delayTimer -= engine::Time::Delta();
        return;
    }
    // Releasing a guest also lifts its movement and animation pause, whatever set it; a boat only
    // loses its flag.
    if (visitor) {
        visitor->IsDelayQueuing = false;
        visitor->SetPaused(false);
    }
    if (boat) boat->m_IsDelayQueuing = false;
    GetObject().Destroy();
}

}  // namespace velmora
