/*
 * Ties each field of a shop item to its storage key, so the keys must match the stored data.
 */
#include "liveops/events/Event_Shop_Data.h"

#include "platform/storage/Record.h"

namespace velmora {

void Event_Shop_Data::Data::Fields(engine::Record& r) {
    r("USE", USE);
    r("EventId", EventId);
    r("RewardId", RewardId);
    r("Category", Category);
}

void Event_Shop_Data::Fields(engine::Record& r) {
    r("datas", datas);
}

}  // namespace velmora
