#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/boosters/CoinBoosterInventory.h"

namespace engine {
class Label;
}

namespace velmora {

class CoinBoosterContent;
class UI_Panel;

// Takes in every coin booster, whatever its source, counts their timers down and shows them on the HUD and in its
// window. Ticket prices read the saved inventory; the sum announced here is for the displays.
class CoinBoosterPanel : public engine::Component {
public:
    static inline engine::Event<> onShow, onHide;
    static inline engine::Event<> onIAPShopBoosterTap;
    // The summed multiplier, whenever it may have changed.
    static inline engine::Event<float> onCoinBoosterMultiplierValueChange;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> currentMultipierText{this, "currentMultipierText"},
        currentMultipierTimerText{this, "currentMultipierTimerText"},
        fullCurrentMultipierTimerText{this, "fullCurrentMultipierTimerText"};
    std::vector<engine::Ref<CoinBoosterContent>> coinBoosterContents;  // the free booster's card first

    // All lengthen the duration by the staff's bonus.
    void OnGotCoinBooster(const BoosterContentData& row, float duration);
    void OnEmojiRewarded(float duration);
    void OnFloatingChestBoxRewarded(float duration);
    void OnStaffRewarded(float multiplier, float duration, const std::string& uid);

    void OnShow();
    void OnHide() { onHide(); }

private:
    void Awake() override;
    void Initialize(engine::Label& timerText, engine::Label& multiplierText, engine::Object& timer,
                    engine::Object& badge);

    void onUnlockFreeCoinBooster();
    void OnIAPBoosterBought(const std::string& uid, int amount);
    void OnIAPShopBoosterTap();
    void OnContentTimerExpired(const std::string& uid, bool isCooldown, float currentTimer);
    void OnInventoryChanged();

    void RefreshTopTiersBooster();
    void RefreshMainCoinVisualize();
    void RefreshUnlockedCoinBooster();
    void RefreshTimers();
    void SendMultiplierChange();
    engine::Routine Tick();

    // The HUD's widgets, once it has announced them.
    engine::Ref<engine::Label> mainMenuCoinBoosterTimerText, mainMenuCoinBoosterMultiplierText;
    engine::Ref<engine::Object> timerObj, coinBoosterCombinedObj;

    float currentMultipier = 0;
    std::shared_ptr<CoinBoosterInventory::Data> m_LowestTimerData;  // the booster whose time is shown, if any
    bool isFreeCoinBoosterEnable = false;
    engine::RoutineHandle timerCoroutine;
};

}  // namespace velmora
