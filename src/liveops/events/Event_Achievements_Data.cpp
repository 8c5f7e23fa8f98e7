/*
 * Looks up achievement rows by group and level, and maps the table to its stored record.
 */
#include "liveops/events/Event_Achievements_Data.h"

#include "platform/storage/Record.h"

namespace velmora {

// Group and Lv must both match; USE and EventId take no part in the search.
std::shared_ptr<Event_Achievements_Data::Data> Event_Achievements_Data::GetData(int group, int lv) const {
    return FindRow(datas, [](const Data& row) { return std::pair(row.Group, row.Lv); }, std::pair(group, lv));
}

// The quoted names are the record's keys, so renaming a member must leave its string alone.
void Event_Achievements_Data::Data::Fields(engine::Record& r) {
    r("USE", USE);
    r("AchievementId", AchievementId);
    r("Lv", Lv);
    r("EventId", EventId);
    r("Group", Group);
    r("AchievementType", AchievementType);
    r("Parameter1", Parameter1);
    r("Parameter2", Parameter2);
    r("RequireAchievementAmount", RequireAchievementAmount);
    r("EventRewardAmount", EventRewardAmount);
}

void Event_Achievements_Data::Fields(engine::Record& r) {
    r("datas", datas);
}

}  // namespace velmora
