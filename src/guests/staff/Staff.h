#pragma once

#include <memory>
#include <string>

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"
#include "progression/staff/StaffInventory.h"

namespace engine {
class Animator;
class Collider;
class Image;
class Sprite;
}  // namespace engine

namespace velmora {

struct StaffData;
class World;

// The figure of one staff member in the park. One with a tap skill counts down a cooldown, then shows a marker and can
// be tapped for its reward. The cooldown and the ready state live in the member's save entry.
class Staff : public engine::Component {
public:
    static inline engine::Event<Staff&> onInitialize;
    static inline engine::Event<const std::shared_ptr<StaffData>&, const std::shared_ptr<StaffInventory::Data>&>
        onTapShow;
    // Screen position, amount, currency, doubled, particle count.
    static inline engine::Event<glm::vec3, const SuperBigFloat&, CurrencyType, bool, int> onRewardSendPosition;
    // Multiplier, seconds, the member's uid.
    static inline engine::Event<float, float, const std::string&> onCoinBoosterGet, onBoosterGet;

    std::shared_ptr<StaffData> staffData;
    engine::Ref<engine::Object> objCanvasReadyToTap;
    engine::Ref<engine::Image> imgCanvasReward;
    engine::Ref<engine::Animator> animator;  // "Ready" and "Tap"
    engine::Ref<engine::Collider> m_Collider;

    const std::shared_ptr<StaffData>& m_StaffData() const { return staffData; }
    static StaffInventory& m_StaffInventory();
    // The member's save entry; none while the member is not owned.
    std::shared_ptr<StaffInventory::Data> m_StaffInventoryData() const;

    void Show(bool isOn, bool isReadyToTap);
    bool IsTapable() const;
    void OnParkLeveled(bool isWatchAds);
    void CheatOnReadyToTap();
    void CheatLevelUp();

private:
    void Awake() override;
    void Start() override;
    void OnStaffPanelInitialized() { onInitialize(*this); }
    void DebugPanel_onAllStaffTapable() { OnReadyToTap(); }
    void OnStaffUnlocked(const std::string& uid);
    void OnStaffTap(engine::Object* tapped);
    void OnTap();
    void OnReadyToTap();
    void ShowReady(bool isReady);
    void OnSpriteLoaded(const engine::Sprite& sprite);
    engine::Routine CountDown();
    void StaffRewardCollectPanel_onSuccess(const StaffData& collected);
    void PayReward(int level);

    engine::Ref<World> world;
    engine::RoutineHandle countdownRoutine;
};

}  // namespace velmora
