#pragma once

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "rewards/ads/VideoOffer.h"
#include "shop/catalogue/Products.h"
#include "standins/TestAds.h"
#include "support/Amounts.h"
#include "support/Player.h"
#include "world/World.h"

namespace velmora {

// A grown park with no guests in it, so that nothing but a reward moves a wallet. It makes no offers of its own.
inline Player QuietPark(std::function<void(PlayerData&)> edit = {}, std::function<void()> beforeBoot = {}) {
    PlayerOptions options;
    options.editSave = [edit](PlayerData& save) {
        save.softCurrency.Clone(0);
        save.staffInventory = {};
        save.prewarmVisitor = false;
        save.isStartGameInstagramShow = true;
        save.unseenInventory.forceShowIAPInfoData.Add(products::kTimedNoAds);
        if (edit) edit(save);
    };
    options.beforeBoot = [beforeBoot] {
        Tuning().isSpawnVisitor = false;
        Tuning().isNotUseEventSystem = true;
        if (beforeBoot) beforeBoot();
    };
    return Player::From("mid-game", options);
}

inline float IdleIncome(const Player& player) {
    return AsFloat(player.Find<World>().GetIdleEarning(true));
}

inline auto IsAbout(float expected) {
    return testing::FloatNear(expected, expected / 1000);
}

inline void WatchTrailer(Player& player) {
    player.Step(30.1s);
    player.Tap("Fake_Ad_Panel/btnClose");
}

// With an ad from the network on screen.
inline void WatchNetworkAd(Player& player, Player::Duration time, bool isRewarded) {
    ASSERT_TRUE(TestAds::Get().IsShowing());
    player.Step(time);
    if (isRewarded) TestAds::Get().Reward();
    TestAds::Get().Hide();
}

// A tap, and the click of a second finger that was on the button at the same moment.
inline void TapTwice(Player& player, std::string_view path) {
    engine::Button& button = player.Find<engine::Button>(path);
    player.Tap(path);
    button.onClick();
}

// The ad events of one class, in the order raised.
template <class Source>
struct AdEventLog : engine::Referable {
    AdEventLog() {
        Source::onAdsPrompt.Add(this, [this] { names.emplace_back("prompt"); });
        Source::onAdsAccept.Add(this, [this] { names.emplace_back("accept"); });
        Source::onAdsSuccess.Add(this, [this] { names.emplace_back("success"); });
        Source::onAdsClose.Add(this, [this] { names.emplace_back("close"); });
    }

    std::vector<std::string> names;
};

}  // namespace velmora
