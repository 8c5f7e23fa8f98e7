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
    engine::Wired<engine::Label> txtLv{this, "txtLv"}, txtDescription{this, "txtDescription"};
    engine::Wired<engine::Object> objTicked{this, "objTicked"};

    void Initialize(std::string_view lv, std::string_view description, bool isTick);
};

// Lists every level of a staff member, from the detail window's information button.
class StaffInformationPopupPanel : public engine::Component {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Template objStaffInformationContent;
    engine::Ref<engine::Label> txtName;
    engine::Wired<engine::Object> contentParentTo{this, "contentParentTo"};

    void RefreshAllVisualize();

private:
    void Awake() override;
    void Open(const std::shared_ptr<StaffData>& staff);

    std::shared_ptr<StaffData> staffData;
    std::vector<engine::Ref<StaffInfomationContent>> staffInfomationContents;
};

}  // namespace velmora
