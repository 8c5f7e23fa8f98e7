/*
 * Builds the cards of both tabs from the design tables and the save. Each rebuild unsubscribes and
 * discards the old cards first, then creates new ones in table order. The achievements tab gets
 * one card per group, the shop tab gets rows of up to three cards and, while it is on offer, the
 * bundle's tile. RedrawShop is the lighter path: it updates the existing shop cards in place.
 */
#include "liveops/events/Event_Panel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/host/Random.h"
#include "shop/tiles/IAPContent.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using Achievement = Event_Achievements_Data::Data;

constexpr size_t kCardsPerRow = 3;

// The usable achievements by group, both in table order.
std::vector<Rows<Achievement>> AchievementGroups() {
    std::vector<Rows<Achievement>> groups;
    for (const auto& row : Design().data.event_Achievements_Data.datas) {
        if (!row->USE) continue;
        // A group is created only together with its first row, so front() is valid here. Rows with
        // groups 1, 2, 1 give two groups, the first holding two rows.
        auto* group = FindBy(groups, [](const auto& rows) { return rows.front()->Group; }, row->Group);
        (group ? *group : groups.emplace_back()).push_back(row);
    }
    return groups;
}

// A group keeps the level that it drew until that is claimed and the day is over.
std::shared_ptr<Achievement> ChooseFrom(const Rows<Achievement>& group) {
    const auto* saved = Saved().eventInventory.GetAchievementsData(group.front()->Group, group.front()->EventId);
    if (!saved) return engine::Random::Pick(group);
    // Searches from the back, so the last of several rows with the saved level wins. A level that
    // is not in the table falls back to the group's first row.
    const auto kept = std::ranges::find(group.rbegin(), group.rend(), saved->lv, &Achievement::Lv);
    return kept == group.rend() ? group.front() : *kept;
}

bool IsBridgeSkin(const Event_Shop_Data::Data& item) {
    // Level 1 decides for the whole item, so each item in use needs a row for it.
    const auto level = Design().GetEventShopData(item.RewardId, 1);
    if (level->RewardType != Event_Shop_Level_Data::ShopRewardType::StructureSkins) return false;
    const auto structure = Design().GetStructuresSkinStructureData(level->RewardAmount);
    return structure && structure->isBridge;
}

// It lasts until the end of the frame, and must not take up room beside its successor.
void Discard(engine::Object& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void Event_Panel::CreateContent() {
    CreateAchievementsContent();
    CreateShopContent();
}

void Event_Panel::CreateAchievementsContent() {
    for (const auto& card : std::exchange(event_Achievements_Contents, {})) {
        card->RemoveDelegate();
        Discard(card->GetObject());
    }
    for (const auto& group : AchievementGroups()) {
        const auto row = ChooseFrom(group);
        // Adds no progress, but hands the drawn level to the save, where ChooseFrom looks for it
        // on the next rebuild.
        Saved().eventInventory.UpdateAchievementsProgress(row->Group, row->Lv, row->EventId, 0);

        auto& card = engine::Instantiate<Event_Achievements_Content>(contentEventAchievementsPrefab,
                                                                     *contentEventAchievementsPrefabParentTo);
        card.ParseData(row);
        event_Achievements_Contents.emplace_back(card);
    }
}

void Event_Panel::CreateShopContent() {
    for (const auto& card : std::exchange(event_Shop_Contents, {})) card->RemoveDelegate();
    // The cards are children of these rows and go with them.
    for (const auto& row : std::exchange(event_Shop_Content_Rows, {})) Discard(*row);
    CreateBundleTile();

    engine::Object* row = nullptr;
    for (const auto& item : Design().data.event_Shop_Data.datas) {
        if (!item->USE || IsBridgeSkin(*item)) continue;
        const ShopSection& section = shopSections.at(static_cast<size_t>(item->Category));
        // A row takes cards until it holds three or the next item belongs under another parent:
        // four items in one section, then two in a section with its own parent, give rows of 3, 1
        // and 2.
        if (!row || row->ChildCount() == kCardsPerRow || section.parent != row->Parent()) {
            row = &AddShopRow(*section.parent);
        }
        auto& card = engine::Instantiate<Event_Shop_Content>(section.card, *row);
        card.ParseData(item);
        event_Shop_Contents.emplace_back(card);
    }
    RefreshNotificationCount();
}

void Event_Panel::CreateBundleTile() {
    const auto offer = Saved().iapCountdownInventory.GetData(kVipBundle);
    // An offer with no saved record counts as open; only a bought or expired bundle loses its
    // tile.
    if (HasVipBundle() || (offer && offer->isExpired)) return;

    engine::Object& row = AddShopRow(*contentEventShopPrefabParentTo);
    row.SetSiblingIndex(0);
    engine::Instantiate<IAPContent>(contentEventShopBigPrefab, row)
        .Initialize(Design().data.iapData.GetIAPContentData(kVipBundle), iapController.Get(), nullptr);
}

engine::Object& Event_Panel::AddShopRow(engine::Object& parent) {
    return *event_Shop_Content_Rows.emplace_back(engine::Instantiate(contentEventShopRowPrefab, parent));
}

void Event_Panel::RedrawShop() {
    for (const auto& card : event_Shop_Contents) card->VisualizeAll();
    RefreshNotificationCount();
}

}  // namespace velmora
