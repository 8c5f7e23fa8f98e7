#pragma once

#include <deque>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;
struct IAPContentData;
struct ObjectData;

// Carries each purchase from the store's blocker through the thank-you, the reveal, its loot box and its daily deal to
// the flying rewards. Purchases take turns, in the order they came. It grants nothing: the shop does, on Collect.
class IAPFlowPanel : public engine::Component {
public:
    // Where on screen the rewards start from, and a flag that is always true.
    using PhaseEvent = engine::Event<engine::Vec3, bool>;

    // An empty id starts a developer's restore; each further one is a product of it.
    static inline engine::Event<const std::string&> onCheatRestore;
    static inline engine::Event<engine::Vec3> onThankYouTap;
    // Collect of an event-shop item, with its reward id.
    static inline engine::Event<int> onThankYouTapEvent;
    static inline PhaseEvent onFinalizeRewardFlyEffect, onTriggerLootBox, onTriggerDailyDeal;
    static inline engine::Event<> onTriggerCoinBooster;
    static inline engine::Event<> onTriggerStaff, onCloseStaff;

    engine::Wired<UI_Panel> uiPanel_IAP_Inprogress{this, "uiPanel_IAP_Inprogress"},
        uiPanel_IAP_Success{this, "uiPanel_IAP_Success"},
        uiPanel_IAP_NewStaffOrStructures{this, "uiPanel_IAP_NewStaffOrStructures"};
    engine::Wired<UI_Panel> uiPanel_IAP_RestoreFound{this, "uiPanel_IAP_RestoreFound"},
        uiPanel_IAP_RestoreNotFound{this, "uiPanel_IAP_RestoreNotFound"};
    engine::Ref<UI_Panel> lootBoxWindow, dailyDealWindow;  // a purchase that opens one waits until it closes
    engine::Wired<engine::Button> btnRestore{this, "btnRestore"}, btnCollect{this, "btnCollect"},
        btnXCollect{this, "btnXCollect"};
    engine::Ref<engine::Label> txtProduct, txtTitle, txtDesc;
    engine::Wired<engine::Image> imgProduct{this, "imgProduct"}, imgIcon{this, "imgIcon"};
    std::vector<engine::Ref<engine::Object>> objsStaff, objsStructures;

private:
    void Awake() override;
    void OnAppFocus(bool hasFocus) override;

    void Enqueue(engine::Routine turn);
    engine::Routine TakeTurns();
    engine::Routine Purchase(std::shared_ptr<IAPContentData> row);
    engine::Routine EventPurchase(int eventRewardId, std::string name, std::string icon);
    void ThankYou(std::string_view name, std::string_view icon);
    engine::Routine Reveal(std::shared_ptr<IAPContentData> row);
    engine::Routine RevealStaff(std::string uid);
    void ShowReveal(const ObjectData& prize, std::string_view description, std::string_view icon, bool isStaff);
    engine::Routine CelebrateRestore();
    void OnCollectTap(const engine::Button& button);
    void HideBlocker();

    void OnRestoreSuccess(const std::vector<std::string>& skus);
    void CheatRestore(const std::vector<std::string>& skus);

    std::deque<engine::Routine> turns;
    engine::RoutineHandle turnsRoutine;
    engine::Vec3 collectPosition{0};
    std::vector<std::string> sku_restored;
};

}  // namespace velmora
