/*
 * Names the record field that holds the list of task groups.
 */
#include "progression/quests/TaskData.h"

#include "platform/storage/Record.h"

namespace velmora {

void TaskData::Fields(engine::Record& r) {
    r("tasksDatas", tasksDatas);
}

}  // namespace velmora
