#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

struct StaffData;

// The cards held of a staff member, against the cards that its next level takes.
struct CardProgress {
    SuperBigFloat held;
    SuperBigFloat needed;

    // Nothing at the top level.
    static std::optional<CardProgress> Of(const StaffData& staff, int lv);

    bool IsEnough() const { return held >= needed; }
    // From 0 to 1.
    float Fill() const;
};

// What every picture of a staff member has in common: the portrait in its rarity's frame, the level and the card bar.
class StaffCardView : public engine::Component {
public:
    std::shared_ptr<StaffData> staffData;

    engine::Wired<engine::Image> imgIcon{this, "imgIcon"}, imgExpFill{this, "imgExpFill"};
    engine::Wired<engine::Label> txtExp{this, "txtExp"};
    std::vector<engine::Ref<engine::Label>> txtsLv;
    std::vector<engine::Ref<engine::Object>> objsRarityCommon, objsRarityRare, objsRarityEpic;

protected:
    // The member's level index in the save; nothing while the member is not owned.
    std::optional<int> SavedLv() const;

    void ShowPortrait();
    void ShowLevel(int lv);
    // Without a next level the bar is full and says so.
    void ShowCardBar(const std::optional<CardProgress>& cards);
    static std::string TopLevelText();
};

}  // namespace velmora
