#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class UI_Panel;
struct StaffData;

// One level in the list below: its number, what the skill does there, and a tick once it is reached.
class StaffInfomationContent : public engine::Component {
public:
    engine::Ref<engine::Label> txtLv, txtDescription;
    engine::Ref<engine::Object> objTicked;

    void Initialize(std::string_view lv, std::string_view description, bool isTick);
};

// Lists every level of a staff member, from the detail window's information button.
class StaffInformationPopupPanel : public engine::Component {
public:
    engine::Ref<UI_Panel> uiPanel;
    engine::Template objStaffInformationContent;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Object> contentParentTo;

    void RefreshAllVisualize();

private:
    void Awake() override;
    void Open(const std::shared_ptr<StaffData>& staff);

    std::shared_ptr<StaffData> staffData;
    std::vector<engine::Ref<StaffInfomationContent>> staffInfomationContents;
};

}  // namespace velmora
