#pragma once

#include "progression/staff/StaffCardView.h"
#include "progression/staff/StaffInventory.h"

namespace engine {
class Button;
}

namespace velmora {

// One card of the roster. Tapping it opens the member's details, once the member is owned.
class StaffContent : public StaffCardView {
public:
    static inline engine::Event<const std::shared_ptr<StaffData>&, const std::shared_ptr<StaffInventory::Data>&>
        onStaffContentTap;

    engine::Wired<engine::Label> txtTitle{this, "txtTitle"};
    engine::Wired<engine::Button> btnUpgrade{this, "btnUpgrade"};
    std::vector<engine::Ref<engine::Object>> objsLevelUp, objsLocked;

    void Initialize(std::shared_ptr<StaffData> staff);
    void Refresh();
    bool IsUnlocked() const { return SavedLv().has_value(); }

private:
    void Awake() override;
    void OnTap();
};

}  // namespace velmora
