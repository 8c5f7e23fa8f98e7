/*
 * Runs down a saved timer per product. Add starts or restarts one, TimePass takes the elapsed
 * seconds off and reports what is left, and a timer that reaches zero goes through Expired, which
 * tells the listeners before it drops the entry. The events are static, so one set of listeners
 * serves all instances.
 */
#include "shop/records/IAPCooldownInventory.h"

#include <ranges>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

std::shared_ptr<IAPCooldownInventory::Data> IAPCooldownInventory::GetData(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid);
}

void IAPCooldownInventory::Add(const std::string& uid, float timer) {
    auto cooldown = GetData(uid);
    if (!cooldown) cooldown = datas.emplace_back(std::make_shared<Data>(uid));
    cooldown->timer = timer;
    cooldown->isCooldownEnd = false;
    onAdded(cooldown->uid);
}

void IAPCooldownInventory::TimePass(float timePass) {
    if (timePass <= 0) return;
    const auto cooldowns = datas;  // Expired removes entries
    // Entries that a listener adds during the walk are not in the copy, so they lose no time until
    // the next call.
    for (const auto& cooldown : cooldowns | std::views::reverse) {
        if (cooldown->timer <= 0) continue;
        cooldown->timer -= timePass;
        // The value can be negative: 2 seconds left and a step of 5 reports -3, and then the entry
        // expires.
        onCooldown(cooldown->uid, cooldown->timer);
        if (cooldown->timer <= 0) Expired(cooldown->uid);
    }
}

void IAPCooldownInventory::Expired(std::string_view uid) {
    // This pointer keeps the entry alive while listeners run, even if one of them removes it from
    // the list.
    const auto cooldown = GetData(uid);
    if (!cooldown) return;
    cooldown->isCooldownEnd = true;
    onCooldownFinish(cooldown->uid);
    std::erase(datas, cooldown);
}

void IAPCooldownInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("timer", timer);
    r("isCooldownEnd", isCooldownEnd);
}

void IAPCooldownInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kCatalogue);
}

}  // namespace velmora
