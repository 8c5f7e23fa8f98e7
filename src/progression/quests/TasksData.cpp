/*
 * Names the stored fields of a task group and of the rows in it; the rows are records with a field
 * list of their own.
 */
#include "progression/quests/TasksData.h"

#include "platform/storage/Record.h"

namespace velmora {

void TasksData::Data::Fields(engine::Record& r) {
    r("uniqueID", uniqueID);
    r("description", description);
    r("rank", rank);
    r("quantity", quantity);
    r("coinQuantity", coinQuantity);
    r("gemQuantity", gemQuantity);
}

void TasksData::Fields(engine::Record& r) {
    r("taskGroup", taskGroup);
    r("data", data);
}

}  // namespace velmora
