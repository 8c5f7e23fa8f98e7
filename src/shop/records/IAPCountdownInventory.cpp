/*
 * Runs down a saved clock per offer and reports each step through static events, shared by all
 * instances. TimePass hands a clock that reaches zero to Expired, which marks it and tells the
 * listeners but leaves it in the list, so the mark is saved with it.
 */
#include "shop/records/IAPCountdownInventory.h"

#include <ranges>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

std::shared_ptr<IAPCountdownInventory::Data> IAPCountdownInventory::GetData(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid);
}

void IAPCountdownInventory::Add(const std::string& uid, float timer) {
    auto clock = GetData(uid);
    if (!clock) clock = datas.emplace_back(std::make_shared<Data>(uid));
    clock->timer = timer;
    onAdded(clock->uid);
}

void IAPCountdownInventory::TimePass(float timePass) {
    if (timePass <= 0) return;
    const auto clocks = datas;  // an expiry rebuilds the shop, which may start other clocks
    for (const auto& clock : clocks | std::views::reverse) {
        // A clock that has run out stays in the list, so without this check it would expire again
        // on each later step.
        if (clock->timer <= 0) continue;
        clock->timer -= timePass;
        onCountDown(clock->uid, clock->timer);
        // The timer is read again after the event, so a listener that restarts this clock through
        // Add keeps it from expiring here.
        if (clock->timer <= 0) Expired(clock->uid);
    }
}

void IAPCountdownInventory::Expired(std::string_view uid) {
    // Holding the entry here also keeps its uid valid while listeners run.
    const auto clock = GetData(uid);
    if (!clock) return;
    clock->isExpired = true;
    onExpired(clock->uid);
}

void IAPCountdownInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("timer", timer);
    r("isExpired", isExpired);
}

void IAPCountdownInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kCatalogue);
}

}  // namespace velmora
