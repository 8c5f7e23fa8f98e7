/*
 * Lists the fields of the achievement table for a record and looks up an achievement's display
 * name.
 */
#include "progression/achievements/Achievements.h"

#include "platform/storage/Record.h"
#include "platform/text/Terms.h"

namespace velmora {

// The key is built from the iOS id, so changing that id also changes which term is looked up.
std::string AchievementsData::m_Achievement() const {
    return engine::Term(IOSAchievementId + "_ACM_NAME");
}

void AchievementsData::Fields(engine::Record& r) {
    r("Achievement", Achievement);
    r("Amount", Amount);
    r("IOSAchievementId", IOSAchievementId);
    r("GooglePlayAchievementId", GooglePlayAchievementId);
}

void Achievements::Fields(engine::Record& r) {
    r("achievementsDatas", achievementsDatas);
}

}  // namespace velmora
