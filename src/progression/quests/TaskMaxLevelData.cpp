/*
 * Names the record fields that pair a uid with its level limit.
 */
#include "progression/quests/TaskMaxLevelData.h"

#include "platform/storage/Record.h"

namespace velmora {

void TaskMaxLevelData::Fields(engine::Record& r) {
    r("uid", uid);
    r("maxLv", maxLv);
}

}  // namespace velmora
