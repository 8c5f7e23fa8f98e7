#pragma once

#include "core/design/Uids.h"
#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class Event_Achievements_Content;
class Event_Shop_Content;
class IAPController;
class SmallNotification;
class UI_Panel;

// The event pass: a tab of achievements and a tab of shop cards, under the time left. It is also where the rest of the
// game learns whether an event has begun, and it runs the daily reset when the event list arrives.
class Event_Panel : public engine::Component {
public:
    // The bundle that doubles what achievements pay.
    static constexpr const char* kVipBundle = uids::kEventPack;

    static inline bool isInEventTime = false;  // the event has begun, not merely been announced
    static inline std::string eventId;         // empty until there is an event

    static inline engine::Event<> onInitialized;  // the two above were refreshed
    static inline engine::Event<> onEventNotificationSeen;
    static inline engine::Event<> onInfoButtonTap;
    static inline engine::Event<float> onEventTimeLeftCount;

    struct ShopSection {
        engine::Template card;
        engine::Ref<engine::Object> parent;
    };

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtTimeLeft{this, "txtTimeLeft"}, txtResetIn{this, "txtResetIn"};
    engine::Ref<engine::Button> btnEvtAchievements, btnEvtShop, btnInfo;
    std::vector<engine::Ref<engine::Object>> objsEvtAchievements, objsEvtShop;
    engine::Wired<SmallNotification> shopNoti{this, "shopNoti"};

    engine::Template contentEventAchievementsPrefab;
    engine::Wired<engine::Object> contentEventAchievementsPrefabParentTo{this,
                                                                         "contentEventAchievementsPrefabParentTo"};

    engine::Ref<IAPController> iapController;
    engine::Template contentEventShopRowPrefab, contentEventShopBigPrefab;
    engine::Wired<engine::Object> contentEventShopPrefabParentTo{this, "contentEventShopPrefabParentTo"};
    std::array<ShopSection, 4> shopSections;  // by Event_Shop_Data::Category

    static bool HasVipBundle();

private:
    static inline const engine::ResetOnShutdown reset{isInEventTime, eventId};

    enum class Tab { Achievements, Shop };

    void Awake() override;
    void Event_Controller_onEventInit(const std::vector<ServerEventInfo>& events);
    void RefreshEventInfo();
    void ShowTimeLeft();
    engine::Routine CountTimeLeft();

    void OpenIfLive();
    void OnEventTutorialPanelClose(bool isFromStartGame);
    void ChooseTab(Tab tab);
    void ShowTab(Tab tab);
    void UiPanel_OnTurnOff();
    void Event_Shop_Content_onClaim();
    void RefreshNotificationCount();

    // The cards: Event_PanelContent.cpp
    void CreateContent();
    void CreateAchievementsContent();
    void CreateShopContent();
    void CreateBundleTile();
    engine::Object& AddShopRow(engine::Object& parent);
    void RedrawShop();

    std::optional<ServerEventInfo> currentEvent;
    float totalTimeLeft = 0;
    engine::RoutineHandle timeLeftCoroutine;
    Tab lastChosenTab = Tab::Achievements;
    std::vector<engine::Ref<Event_Achievements_Content>> event_Achievements_Contents;
    std::vector<engine::Ref<engine::Object>> event_Shop_Content_Rows;
    std::vector<engine::Ref<Event_Shop_Content>> event_Shop_Contents;
};

}  // namespace velmora
