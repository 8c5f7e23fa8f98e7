#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The target of one counted achievement.
struct AchievementsData {
    std::string Achievement;
    float Amount = 0;
    std::string IOSAchievementId;
    std::string GooglePlayAchievementId;

    std::string m_Achievement() const;

    void Fields(engine::Record& r);
};

// The counted achievements, found by their design name ("Tap on Rides").
struct Achievements {
    Rows<AchievementsData> achievementsDatas;

    std::shared_ptr<AchievementsData> GetData(std::string_view achievement) const {
        return FindRow(achievementsDatas, &AchievementsData::Achievement, achievement);
    }

    void Fields(engine::Record& r);
};

}  // namespace velmora
