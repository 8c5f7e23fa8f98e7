#include "rewards/adpier/AdPierInventory.h"

#include "core/support/Utils.h"
#include "platform/storage/Record.h"
#include "platform/text/DateTime.h"

namespace velmora {

void AdPierInventory::AddVisitors(int count) {
    if (data.count == 0) data.timestamp = Utils::GetCurrentTimeSeconds();
    data.count += count;
}

void AdPierInventory::Data::Fields(engine::Record& r) {
    r("timestamp", timestamp);
    // A damaged save may hold any number. Held to the calendar, the end of the window can still be reckoned.
    if (r.IsReading()) timestamp = engine::ToUnixSeconds(engine::FromUnixSeconds(timestamp));
    r("count", count);
}

void AdPierInventory::Fields(engine::Record& r) {
    r("data", data);
}

}  // namespace velmora
