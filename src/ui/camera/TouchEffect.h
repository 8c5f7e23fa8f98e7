#pragma once

#include <vector>

#include "platform/ui/Pointer.h"

namespace engine {
class Particles;
}

namespace velmora {

// The surface behind the HUD that takes the touches on the park. Its two flags let the park tell a tap from a drag,
// and it plays a small burst wherever a finger lifts without having dragged, over buttons too.
class TouchEffect : public engine::PointerArea {
public:
    // Both hold until the last finger has lifted, so the tail of a pinch is no tap either.
    static inline bool isDragging = false;
    static inline bool isTouching = false;

    // Bursts are handed out in order and all are free again in the next frame, even those still playing.
    class ParticlePooler {
    public:
        int initialAmount = 2;
        engine::Template prefab;

        void Init(engine::Object& parent);
        engine::Particles& Fetch();
        void ResetAll() { inUse = 0; }

    private:
        void Create();

        engine::Ref<engine::Object> spawnParent;
        std::vector<engine::Ref<engine::Particles>> list;
        size_t inUse = 0;
    };

    ParticlePooler pool;

private:
    static inline const engine::ResetOnShutdown reset{isDragging, isTouching};

    void Awake() override;
    void Update() override;
    void OnPointerUp();
    void BurstUnderLiftedFingers();

    int fingersDown = 0;
    bool delayCheckDrag = false;
};

}  // namespace velmora
