/*
 * Sets up a player with a known number of gems and gives the shop tests their common moves: open
 * the shop, pay, collect, open a chest, restore. Shopper() comes first, since the other helpers
 * work on the running game, its save or its store. Paying and collecting are separate steps, so a
 * test can look at the state between them.
 */
#pragma once

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "shop/catalogue/Products.h"
#include "shop/panel/IAPPanel.h"
#include "standins/TestStore.h"
#include "support/Amounts.h"
#include "support/Player.h"

// A player with gems to spend, and the ways to spend them.

namespace velmora {

using products::PurchaseType;
using products::StoreType;

inline constexpr float kGems = 900;
inline constexpr float kPinchOfGems = 80;  // SP0000
inline constexpr const char* kCollect = "IAPFlowPanel/btnCollect";

// Sets editSave itself, so callers make their own changes through the other options.
inline Player Shopper(PlayerOptions options = {}) {
    options.editSave = [](PlayerData& save) {
        save.hardCurrency.Clone(kGems);
        // Marks this offer as shown already, so it does not pop up by itself over a test.
        save.unseenInventory.forceShowIAPInfoData.Add(products::kTimedNoAds);
    };
    return Player::From("mid-game", std::move(options));
}

inline TestStore& TheStore() {
    // Throws std::bad_cast if the current store is of another type.
    return dynamic_cast<TestStore&>(*engine::Store::current);
}

inline float Number(const SuperBigFloat& amount) {
    // Whole numbers let tests compare with EXPECT_EQ.
    return std::round(AsFloat(amount));
}

inline float Gems() {
    return Number(Saved().hardCurrency);
}

inline float Cards() {
    return std::round(CardsHeld());
}

inline void TapInShop(Player& player, const std::string& path) {
    // Restore leaves the settings open, and they would cover the shop's button.
    if (player.IsOpen("SettingPanel")) player.Tap("SettingPanel/closeButton");
    if (!player.IsOpen("IAPPanel")) player.Tap("btnIAP");
    player.Step(0.4s);
    player.RevealAndTap("IAPPanel/" + path);
}

inline void PayFor(Player& player, const std::string& uid) {
    // Only for rows sold for money, since others bring up no store sheet.
    TapInShop(player, uid + "/buy");
    player.Tap("ServiceDialog/buyButton");
}

// Collects whatever is on offer, and says how many there were.
inline int CollectAll(Player& player) {
    int count = 0;
    // Stops at the first 1.5 seconds without a button to tap, so 0 means that nothing was offered.
    for (; player.StepUntil([&] { return player.CanTap(kCollect); }, 1.5s); ++count) player.Tap(kCollect);
    return count;
}

inline void FinishLootBox(Player& player) {
    // Gives up after 40 touches, or 20 seconds of game time.
    for (int tap = 0; tap < 40 && !player.CanTap("LootBoxPanel/btnCollect"); ++tap) {
        player.Touch({270, 480});
        player.Step(0.5s);
    }
    player.Tap("LootBoxPanel/btnCollect");
}

inline void Restore(Player& player) {
    if (player.IsOpen("IAPPanel")) player.Tap("IAPPanel/closeButton");
    if (!player.IsOpen("SettingPanel")) player.Tap("btnSetting");
    player.Tap("SettingPanel/btnRestoreIAP");
}

// As if the player had paid, and the store had not heard back from the game. It delivers them at the next start.
inline void LeaveUnconfirmed(const std::vector<std::string>& skus) {
    std::vector<std::string> entries;
    for (const std::string& sku : skus) {
        // Ids count from 0 within a call, padded to 20 digits.
        entries.push_back(fmt::format(R"({{"id": "{:020}", "productId": "{}"}})", entries.size(), sku));
    }
    engine::Files::Write(engine::Files::DataPath("test-store.json"),
                         fmt::format(R"({{"unconfirmed": [{}]}})", fmt::join(entries, ",")));
}

// Counts what the shop announces.
struct Heard : engine::Referable {
    std::vector<std::string> boxes;
    int flights = 0;

    Heard() {
        // The handlers hold this object's address, so it must stay in place, and it hears only
        // what is announced after it is made.
        IAPPanel::onLootBoxBought.Add(
            this, [this](const IAPContentData& chest, const std::string&, bool) { boxes.push_back(chest.UID); });
        IAPPanel::onRewardSendPosition.Add(this, [this] { ++flights; });
    }
};

}  // namespace velmora
