/*
 * Keeps the player's skin records through unlocking, buying and viewing. Unlocking and buying look
 * for the uid before they add a record, so neither gives a skin a second one. The queries search
 * the same list, and a uid without a record counts as neither bought nor seen.
 */
#include "progression/skins/SkinsInventory.h"

#include <algorithm>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

void SkinsInventory::UnlockSkin(const std::string& uid, bool isSeen) {
    // An existing record is left as it is, so unlocking again cannot undo a purchase or make a
    // seen skin new.
    if (!IsHadSkin(uid)) m_skin.push_back({uid, false, isSeen});
}

void SkinsInventory::BoughtSkin(const std::string& uid) {
    if (Data* skin = FindBy(m_skin, &Data::uid, uid)) {
        skin->isBought = skin->isSeen = true;
    } else {
        m_skin.push_back({uid, true, false});
    }
}

void SkinsInventory::SeenSkin(std::string_view uid) {
    if (Data* skin = FindBy(m_skin, &Data::uid, uid)) skin->isSeen = true;
}

void SkinsInventory::SeenSkin(std::span<const std::string> uids) {
    for (const std::string& uid : uids) SeenSkin(uid);
}

void SkinsInventory::ClearUnBoughtSkin() {
    // With an empty list, begin() + 1 below would point past the end.
    if (m_skin.empty()) return;
    // The search starts at the second record. From A unbought, B bought and C unbought, A and B
    // remain, in their old order; remove only gathers the leftovers at the end, and erase then
    // drops them.
    const auto unbought = std::ranges::remove(m_skin.begin() + 1, m_skin.end(), false, &Data::isBought);
    m_skin.erase(unbought.begin(), unbought.end());
}

bool SkinsInventory::IsHadSkin(std::string_view uid) const {
    return FindBy(m_skin, &Data::uid, uid) != nullptr;
}

bool SkinsInventory::IsBoughtSkin(std::string_view uid) const {
    const Data* skin = FindBy(m_skin, &Data::uid, uid);
    return skin && skin->isBought;
}

bool SkinsInventory::IsAllSeen(std::span<const std::string> uids) const {
    // True for an empty list of uids, but false as soon as one of them has no record.
    return std::ranges::all_of(uids, [this](const std::string& uid) {
        const Data* skin = FindBy(m_skin, &Data::uid, uid);
        return skin && skin->isSeen;
    });
}

int SkinsInventory::GetUnseenCount() const {
    return static_cast<int>(std::ranges::count(m_skin, false, &Data::isSeen));
}

void SkinsInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("isBought", isBought);
    r("isSeen", isSeen);
}

void SkinsInventory::Fields(engine::Record& r) {
    r("m_skin", m_skin, bounds::kSkins);
}

}  // namespace velmora
