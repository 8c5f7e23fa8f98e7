/*
 * Keeps lists of entries found by uid: badges, which carry a seen and a seenable flag, and offers
 * already shown. Adding looks the uid up first, so a repeated Add makes no second entry. The other
 * methods set or read flags through the same lookup, and an unknown uid is skipped or counts as
 * not seen. The Fields methods pair each saved value with its key.
 */
#include "core/save/UnseenInventory.h"

#include <algorithm>

#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

using Badges = UnseenInventory::UnseenInventoryData;
using ShownOffers = UnseenInventory::ForceShowIAPInfoData;

// A known uid keeps its flags unless isForce is set, which puts both back to those of a new entry.
// Adding "a" twice without force after it was seen leaves one entry, still seen.
void Badges::Add(const std::string& uid, bool isForce) {
    Data* entry = FindBy(datas, &Data::uid, uid);
    if (!entry) {
        datas.push_back({uid, true, false});
    } else if (isForce) {
        *entry = {uid, true, false};
    }
    onAdd();
}

void Badges::SeenAll() {
    for (Data& entry : datas) entry.isSeen = true;
}

// Unlike Seen, this also turns isSeenAble on, so GetData returns the entry from then on.
void Badges::SetToSeen(std::string_view uid) {
    if (Data* entry = FindBy(datas, &Data::uid, uid)) entry->isSeenAble = entry->isSeen = true;
}

void Badges::Seen(std::span<const std::string> uids) {
    for (const std::string& uid : uids) {
        if (Data* entry = FindBy(datas, &Data::uid, uid)) entry->isSeen = true;
    }
}

bool Badges::IsSeen(std::string_view uid) const {
    const Data* entry = FindBy(datas, &Data::uid, uid);
    return entry && entry->isSeen;
}

bool Badges::IsSeenAble(std::string_view uid) const {
    return GetData(uid) != nullptr;
}

bool Badges::IsHad(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid) != nullptr;
}

// An empty list of uids gives true; one uid without an entry gives false.
bool Badges::IsAllSeen(std::span<const std::string> uids) const {
    return std::ranges::all_of(uids, [this](const std::string& uid) { return IsSeen(uid); });
}

// Entries that are not seenable count too, as only isSeen is compared.
int Badges::GetUnseenCount() const {
    return static_cast<int>(std::ranges::count(datas, false, &Data::isSeen));
}

const Badges::Data* Badges::GetData(std::string_view uid) const {
    const Data* entry = FindBy(datas, &Data::uid, uid);
    return entry && entry->isSeenAble ? entry : nullptr;
}

void ShownOffers::Add(const std::string& uid) {
    if (!IsSeen(uid)) datas.push_back({uid});
}

bool ShownOffers::IsSeen(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid) != nullptr;
}

void Badges::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("isSeenAble", isSeenAble);
    r("isSeen", isSeen);
}

void Badges::Fields(engine::Record& r) {
    r("datas", datas, most);
}

void ShownOffers::Data::Fields(engine::Record& r) {
    r("uid", uid);
}

void ShownOffers::Fields(engine::Record& r) {
    r("datas", datas, bounds::kCatalogue);
}

void UnseenInventory::Fields(engine::Record& r) {
    r("notificationsCoinBooster", notificationsCoinBooster);
    r("notificationsIAP", notificationsIAP);
    r("notificationsUpgrade", notificationsUpgrade);
    r("notificationIAPOffer", notificationIAPOffer);
    r("notificationEvent", notificationEvent);
    r("notificationEventShop", notificationEventShop);
    r("forceShowIAPInfoData", forceShowIAPInfoData);
}

}  // namespace velmora
