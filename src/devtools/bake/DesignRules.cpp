/*
 * Checks the design tables against the rules that the game relies on and gives back one line of
 * text for each fault, or an empty list when the rules hold. A checker is made for a single run,
 * which goes through the tables in turn; its checks report through one shared helper that adds to
 * a common list and lets the check go on. A check returns early mainly where its next lines would
 * read a row that was not found. Rules that span tables look rows up through the database, where
 * an empty name often means that nothing is referred to.
 */
#include "devtools/bake/DesignRules.h"

#include "core/design/DesignData.h"
#include "platform/text/Numbers.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using Milestone = StructuresRewardType::Type;
using SkinEffect = SkinsEffectType::Type;
using Investment = StructureInvestmentData::EffectType;
using Rarity = RarityType::Type;
using Shop = IAPContentRewardData;

// The tutorial is held to these two prices. The fault texts in CheckTutorial spell the same
// numbers out, so change both together.
constexpr float kTutorialManagerCoins = 100;
constexpr float kTutorialRideCoins = 500;
constexpr int kCoasterCarts = 33;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Text that is not a number counts as 0, so a rule that asks for a value above 0 rejects bad text
// as well.
float Number(std::string_view text) {
    return engine::ParseFloat(text).value_or(0);
}

// Reads the design through references and owns only the list of faults, so the design must outlive
// it.
class Checker {
public:
    explicit Checker(const DesignData& design)
        : tuning(design.gameData.data), database(design.database), data(database.data) {}

    // Moves the faults out, so it may be called only on a checker that is being given up, such as
    // a temporary.
    std::vector<std::string> Run() && {
        CheckTuning();
        for (const auto& structure : data.structuresDatas) CheckStructure(*structure);
        CheckReferences();
        CheckTutorial();
        CheckBoosters();
        CheckQuests();
        CheckSkins();
        CheckStaff();
        CheckChests();
        for (const auto& product : data.iapData.iapContents) CheckProduct(*product);
        CheckCatalogue();
        CheckEvent();
        CheckAchievements();
        return std::move(faults);
    }

private:
    // Returns the outcome so that a caller can stop when later lines depend on it. The arguments
    // are worked out even when the rule holds, so a message must not read through a pointer that
    // the same call is testing.
    bool Require(bool holds, std::string_view subject, std::string_view rule) {
        if (!holds) faults.push_back(fmt::format("{}: {}", subject, rule));
        return holds;
    }

    // An empty uid refers to nothing and passes; a field that must be filled needs a rule of its
    // own.
    void RequireStructure(const std::string& uid, std::string_view subject) {
        Require(uid.empty() || database.GetStructuresData(uid), subject, "names the unknown structure " + uid);
    }

    template <class T>
    void RequireUnique(const Rows<T>& rows, auto key, std::string_view tab) {
        // The key is a pointer to a member, read from each row. Empty texts are skipped, so
        // products without a sku do not clash with each other. A text that stands in three rows is
        // reported twice, once for each row after the first.
        std::set<std::string> seen;
        for (const auto& row : rows) {
            const std::string& text = std::invoke(key, *row);
            Require(text.empty() || seen.insert(text).second, tab, text + " is listed twice");
        }
    }

    void CheckTuning() {
        Require(tuning.isSpawnVisitor && tuning.isSpawnBoat && tuning.isUseVisitorAnimation, "Tuning",
                "guests, boats and the guests' animation must be on");
        const std::pair<std::string_view, float> positives[] = {
            {"visitorSpeed", tuning.visitorSpeed},
            {"eventVisitorSpeed", tuning.eventVisitorSpeed},
            {"boatSpeed", tuning.boatSpeed},
            {"pierTransferCoolDown", tuning.pierTransferCooldown},
            {"StructureConsumeCoolDown", tuning.structureConsumeCooldown},
            {"StructureReleaseCoolDown", tuning.structureReleaseCooldown},
            {"idleMultiplier", tuning.idleMultiplier},
            {"maxHourIdleEarn", tuning.maxHourIdleEarn},
            {"videoPier_maxVisitorCapacity", tuning.adPierMaxVisitor},
            {"eventVisitorCapacity", tuning.eventVisitorCapacity},
            {"eventFreeLolipopCooldown", tuning.eventFreeLolipopCooldown},
            {"upgPerFrame", tuning.upgPerFrame},
            {"fasterUpgPerFrame", tuning.fasterUpgPerFrame},
            {"fasterUpgHoldTimerBeforeStart", tuning.fasterUpgHoldTimerBeforeStart},
            {"fasterUpgHoldTimer", tuning.fasterUpgHoldTimer},
            {"secPerTriggerEffect", tuning.secPerTriggerEffect},
            {"fasterUpgSecPerTriggerEffect", tuning.fasterUpgSecPerTriggerEffect},
        };
        // Each value is tested by itself, so one run names all the settings that are zero or
        // negative. The name in the pair is what the fault shows.
        for (const auto& [name, value] : positives) Require(value > 0, name, "must be above 0");
        Require(Product(tuning.uidIAPOfferInCannotBuyPanels) != nullptr, "uidIAPOfferInCannotBuyPanels",
                "names no product");
    }

    void CheckStructure(const StructuresData& structure) {
        const std::string& uid = structure.uniqueID;
        const auto condition = data.conditionData.GetData(uid);
        // The condition row is read through below, so without it the remaining rules for this
        // structure cannot be checked.
        if (!Require(condition != nullptr, uid, "has no row in ConditionData")) return;
        if (!Require(!structure.levels.empty(), uid, "has no levels")) return;

        // A bridge, an ad structure or a free one is not bought by itself: it must name the
        // structure it arrives with. The others need a manager row instead.
        const bool comesWithAnother = structure.isBridge || structure.isAd || condition->Is_Free;
        if (comesWithAnother) {
            Require(!condition->With_Structures.empty(), uid, "cannot be bought, so it needs With_Structures");
        } else {
            Require(data.structureManagerData.GetData(uid) != nullptr, uid, "has no row in StructureManager");
        }
        const auto& skins = structure.skinsDatas;
        // For ST03 the first skin must be ST0300. The test for an empty list comes before front(),
        // which must not be called on one. A monorail may have no skins.
        Require(structure.isMonorail || (!skins.empty() && skins.front()->uniqueID == uid + "00"), uid,
                fmt::format("its first skin must be {}00", uid));
        if (structure.isBridge) {
            const auto candy = std::ranges::count_if(skins, [](const auto& skin) { return skin->data.isCandy; });
            // The count must lie strictly between none and all: of two skins exactly one may be
            // candy. A bridge without skins fails as well, as 0 is not above 0.
            Require(candy > 0 && candy < std::ssize(skins), uid, "a bridge needs a candy skin and a plain one");
        }
        // Bridges and free structures are let off the ticket price rule; an ad structure is not,
        // unless it is free.
        CheckLevels(structure, !structure.isBridge && !condition->Is_Free);
    }

    // Stops at the first bad level: the ones above it would only say the same.
    void CheckLevels(const StructuresData& structure, bool sellsTickets) {
        // The tightest queue is that of a player who owns every extra seat and no extra queue place.
        int extraSeats = PurchasableSeats(structure);
        int extraQueue = 0;
        float timeSavedPercent = 0;
        // The loop ends once the list has grown past this size. The level at fault is still
        // checked against all its rules first.
        const std::size_t faultsBefore = faults.size();
        for (std::size_t i = 0; i < structure.levels.size() && faults.size() == faultsBefore; ++i) {
            const StructureLevelData& level = structure.levels[i];
            const std::string subject = fmt::format("{} level {}", structure.uniqueID, i + 1);
            // Milestone bonuses add up from level to level and count from the level that grants
            // them. With 2 purchasable seats, a capacity of 10 and a milestone of 5 at this level,
            // seats is 17, so the queue must hold 17 here.
            if (level.TargetRewardType == Milestone::Capacity) extraSeats += static_cast<int>(level.TargetRewardAmount);
            if (level.TargetRewardType == Milestone::QueueCount)
                extraQueue += static_cast<int>(level.TargetRewardAmount);
            if (level.TargetRewardType == Milestone::Duration) timeSavedPercent += level.TargetRewardAmount;
            const int seats = level.capacity + extraSeats;

            Require(level.thisLevel == static_cast<int>(i) + 1, subject, "levels must count up from 1");
            Require(i > 0 || level.TargetRewardType == Milestone::None, subject,
                    "the first level cannot be a milestone");
            Require(!sellsTickets || level.ticketPrice.IsGreater(0), subject, "the ticket price must be above 0");
            // Duration milestones are summed as percentages; at 100 in total no time would be
            // left.
            Require(level.duration > 0 && timeSavedPercent < 100, subject, "the duration must stay above 0");
            // The first level has no predecessor, so the test of i must come before the read of i
            // - 1. Equal durations are allowed.
            Require(i == 0 || level.duration <= structure.levels[i - 1].duration, subject,
                    "the duration must not rise");
            // Comparing two conditions for equality checks both directions: a pier without an
            // unload time fails, and so does any other structure that has one.
            Require((level.unloadTime > 0) == structure.isPier, subject, "piers, and only piers, have an unload time");
            Require((level.capacity == 0) == structure.isBridge, subject,
                    "bridges, and only bridges, have no capacity");
            Require(level.queueCount + extraQueue >= seats, subject,
                    "the queue must hold the capacity, bonuses included");
            Require(structure.uniqueID != "ST03" || seats <= kCoasterCarts, subject,
                    "has more seats than the coaster can have carts");
            Require(
                level.TargetRewardType != Milestone::TicketPrice || database.GetStructuresData(level.TargetStructureId),
                subject, "its ticket milestone names no structure");
        }
    }

    // Adds the seats of the structure's capacity skins to those of the investments aimed at it or
    // at all structures, as if the player owned the lot. The sum is cut to a whole number once at
    // the end, so two effects of 1.5 give 3 seats, not 2.
    int PurchasableSeats(const StructuresData& structure) const {
        float seats = 0;
        for (const auto& skin : structure.skinsDatas) {
            if (skin->data.Effect_Type == SkinEffect::Capacity) seats += skin->data.Effect_Qty;
        }
        for (const auto& row : data.investmentData.data) {
            const bool applies = row->TargetStructure == structure.uniqueID ||
                                 row->TargetStructure == StructureInvestmentData::kAllStructures;
            if (applies && row->Type == Investment::RideCapacity) seats += row->EffectAmount;
        }
        return static_cast<int>(seats);
    }

    void CheckReferences() {
        for (const auto& row : data.conditionData.datas) {
            for (const auto* uid :
                 {&row->UID, &row->With_Structures, &row->Structures_Required_01, &row->Structures_Required_02}) {
                RequireStructure(*uid, "ConditionData " + row->UID);
            }
        }
        for (const auto& row : data.investmentData.data) {
            // The marker for all structures is not a uid, so it must be kept away from the lookup.
            if (row->TargetStructure != StructureInvestmentData::kAllStructures)
                RequireStructure(row->TargetStructure, row->Id);
        }
        RequireUnique(data.structuresDatas, &ObjectData::uniqueID, "Structures");
        RequireUnique(data.investmentData.data, &StructureInvestmentData::Data::Id, "StructureInvestment");
        RequireUnique(data.questData, &QuestData::uniqueID, "QuestData");
        RequireUnique(data.iapData.iapContents, &IAPContentData::UID, "IAPstore");
        RequireUnique(data.iapData.iapContents, &IAPContentData::Sku, "IAPstore");
    }

    // Null for an unknown structure and for one without levels. The pointer leads into the design
    // itself, which lets CheckTutorial tell structures apart by address.
    const StructureLevelData* FirstLevel(std::string_view uid) const {
        const auto structure = database.GetStructuresData(uid);
        return structure && !structure->levels.empty() ? &structure->levels.front() : nullptr;
    }

    void CheckTutorial() {
        const auto *pier = FirstLevel("PR00"), *ride = FirstLevel("ST00"), *tower = FirstLevel("ST01");
        const auto manager = data.structureManagerData.GetData("PR00");
        const auto needs = data.conditionData.GetData("ST01");
        // All five are read through below, so the tutorial rules are given up together when one is
        // missing.
        if (!Require(pier && ride && tower && manager && needs, "Tutorial", "needs PR00 with a manager, ST00 and ST01"))
            return;

        Require(tuning.startGameSoftCurrency < kTutorialManagerCoins, "Tutorial",
                "a new game must start below 100 coins");
        Require(manager->Soft_Currency_Required <= kTutorialManagerCoins && manager->Duration > 0, "Tutorial",
                "the manager of PR00 must cost at most 100 coins and have a timed skill");
        // Compares the first levels only, without bonuses.
        Require(pier->capacity >= ride->capacity, "Tutorial", "one boat of PR00 must fill ST00");
        Require(tower->upgradeCostSoftCurrency == kTutorialRideCoins && needs->Structures_Required_01.empty() &&
                    needs->Structures_Required_02.empty(),
                "Tutorial", "ST01 must cost 500 coins and need nothing else");
        for (const auto& row : data.conditionData.datas) {
            // In reach means that nothing has to be owned first, that the structure does not
            // arrive with another and that no product is linked to it.
            const bool isInReach = row->With_Structures.empty() && row->Structures_Required_01.empty() &&
                                   row->Structures_Required_02.empty() &&
                                   !database.GetIAPContentDataLinkStructures(row->UID);
            const StructureLevelData* first = FirstLevel(row->UID);
            // The three tutorial structures are recognised by the address of their first level.
            // Rows without a first level are passed over here, as there is no price to compare.
            if (!isInReach || !first || first == pier || first == ride || first == tower) continue;
            // A price of exactly 500 is a fault too: the player could then spend the coins meant
            // for ST01 on this structure.
            Require(first->upgradeCostSoftCurrency.IsGreater(kTutorialRideCoins), row->UID,
                    "could be bought in the tutorial instead of ST01");
        }
    }

    void CheckBoosters() {
        for (const char* uid : {"BC00", "BC01", "BC02", "BC03", "BC04", "BC05", "BC06", "BS01", "BS02"}) {
            Require(data.boosterData.GetData(uid) != nullptr, uid, "is missing from BoosterData");
        }
        for (const auto& booster : data.boosterData.data) {
            const std::string& uid = booster->uniqueID;
            // Fails both when BC00 stands further down and when another booster stands first. An
            // empty table never gets here, so front() has a row to return.
            Require((booster == data.boosterData.data.front()) == (uid == "BC00"), uid,
                    "BC00 must be the first booster");
            Require((booster->data.Booster_CoolDown > 0) == (uid == "BC00"), uid,
                    "BC00, and only BC00, has a cooldown");
            Require(booster->IsPermanent() == (uid == "BC03"), uid, "BC03, and only BC03, is permanent");
        }
    }

    void CheckQuests() {
        const auto& quests = data.questData;
        const auto& sequence = data.questSequence.difficultSeq;
        // Marks where the dynamic quests begin. The rule below measures the distance to the end
        // first, so that the second of them is not read when there are fewer than two.
        const auto dynamic = std::ranges::find_if(quests, [](const auto& quest) { return !quest->IsTutorial(); });
        // Otherwise the first two would alternate for ever and the sequence would never be drawn from.
        Require(quests.end() - dynamic >= 2 && dynamic[0]->data.Type == dynamic[1]->data.Type, "QuestData",
                "the first two dynamic quests must share a type");
        // The search above takes everything from the first dynamic quest on as dynamic, which is
        // true only if no tutorial quest follows it.
        Require(std::ranges::is_partitioned(quests, &QuestData::IsTutorial), "QuestData",
                "tutorial quests must come first");
        Require(!sequence.empty(), "QuestSequence", "is empty");
        // The set drops repeats, so a sequence of 1, 1, 2 is checked for 1 and 2 once each and a
        // shortage is reported once per difficulty.
        for (const int difficulty : std::set(sequence.begin(), sequence.end())) {
            Require(
                std::ranges::count(quests, difficulty, [](const auto& quest) { return quest->data.Difficulty; }) >= 2,
                "QuestSequence", fmt::format("difficulty {} needs at least two quests", difficulty));
        }
        for (const auto& quest : quests) {
            // This also keeps the count above honest: a tutorial quest that shared a difficulty
            // would be counted among the two that are needed.
            Require(!quest->IsTutorial() || std::ranges::count(sequence, quest->data.Difficulty) == 0, quest->uniqueID,
                    "a tutorial quest's difficulty must not be in the sequence");
            CheckQuest(*quest);
        }
    }

    void CheckQuest(const QuestData& quest) {
        using enum QuestData::Data::QuestType;
        using Reward = RewardData::RewardType;
        const std::string& uid = quest.uniqueID;
        const QuestData::Data& row = quest.data;
        Require(Number(row.Parameter1) > 0 && row.Type != none, uid, "needs something to count and a target above 0");
        Require(quest.IsTutorial() || row.Type != structure_Upgrade_General, uid,
                "a finished park has nothing left to upgrade");
        // For a loot box Parameter2 is the box's uid. The return keeps the rules below from taking
        // it for a structure and reporting it as unknown.
        if (row.Reward == Reward::LootBox) {
            Require(row.Type == coin_Collect && database.GetLootBoxData(row.Parameter2), uid,
                    "only a coin_Collect quest can pay a loot box, named in Parameter2");
            return;
        }
        Require(row.Reward == Reward::Coin || row.Reward == Reward::Gem, uid, "must pay coins, gems or a loot box");
        if (row.Parameter2.empty()) return;
        RequireStructure(row.Parameter2, uid);
        Require(row.Type != chest_Open && row.Type != emoji_Click, uid, "this type cannot name a structure");
        // Outside the tutorial a quest may name only the three structures that CheckTutorial
        // insists on.
        Require(quest.IsTutorial() || row.Parameter2 == "PR00" || row.Parameter2 == "ST00" || row.Parameter2 == "ST01",
                uid, "names a structure that may be unbuilt");
    }

    void CheckSkins() {
        Require(database.GetStructuresSkinData("WD0000") != nullptr, "WD0000", "the default island skin is missing");
        for (const auto& skin : data.structuresSkinsDatas) {
            const StructuresSkinsData::Data& row = skin->data;
            // An empty display name is taken as the sign that the skin's row is missing.
            Require(!skin->displayName.empty(), skin->uniqueID, "has no row in StructureSkins");
            RequireStructure(row.Target_Structure, skin->uniqueID);
            // A skin may unlock at level 0 only if it is free and not hidden for an event.
            Require(row.Unlock_At_Lv > 0 || (row.Price == 0 && !row.isHide_For_Event), skin->uniqueID,
                    "a paid or event skin needs Unlock_At_Lv above 0");
            Require(row.Effect_Type != SkinEffect::Duration, skin->uniqueID, "a Duration skin has no effect");
        }
    }

    void CheckStaff() {
        // Counts, for each rarity, the members in use who are not premium in the shop. Reading a
        // rarity that was never counted gives 0, so a rarity without staff fails the rule at the
        // end instead of being passed over.
        std::map<Rarity, int> rollable;
        for (const auto& staff : data.staffData) {
            const std::string& uid = staff->uniqueID;
            Require(uid.starts_with("STF"), uid, "a staff uid must start with STF");
            Require(staff->rarity != Rarity::legendary, uid, "legendary staff are never listed");
            Require(!staff->isUse || staff->Buff_Type != StaffBuffType::Type::TapToGiveCoinBoosterPeriodOfTime, uid,
                    "a staff member's coin booster does not raise tickets");
            // The rule on card costs below holds trivially for an empty list, so it is this one
            // that catches staff without levels.
            Require(staff->datas.size() >= 2, uid, "needs at least two levels");
            Require(std::ranges::all_of(staff->datas,
                                        [](const auto& level) { return level.UpgradeComponent.IsGreater(0); }),
                    uid, "every level must cost cards");
            if (staff->isUse && !data.iapData.IsSpecificStaffPremium(uid)) ++rollable[staff->rarity];
        }
        Require(rollable[Rarity::common] >= 2 && rollable[Rarity::rare] >= 2 && rollable[Rarity::epic] >= 2,
                "StaffData", "each rarity needs two members who are not sold in the shop");
    }

    void CheckChests() {
        using Reward = FloatingChestBoxOrder::Reward;
        Require(!data.emojiOrder.rewardOrder.empty(), "EmojiReward", "is empty");
        Require(!data.floatingChestBoxOrder.rewardOrder.empty(), "ChestReward", "is empty");
        for (const auto& row : data.floatingChestBoxOrder.rewardOrder) {
            Require(row->reward != Reward::hardCurrency && row->reward != Reward::coinBooster, "ChestReward",
                    "a chest holds coins, a speed booster or a ride boost");
            // A boost of 86399 seconds passes and one of 86400 does not.
            Require(row->GetAmountFloat() > 0 && row->duration < kSecondsPerDay, "ChestReward",
                    "amounts must be above 0 and boosts shorter than a day");
        }
        for (const auto& box : data.lootBoxData.data) {
            Require(box->HeartMin >= 1, box->uid, "must hold at least one heart");
            // Equal bounds are allowed and give a fixed amount.
            Require(box->HeartMin <= box->HeartMax && box->NormalCommonMin <= box->NormalCommonMax &&
                        box->NormalRareMin <= box->NormalRareMax && box->NormalEpicMin <= box->NormalEpicMax,
                    box->uid, "has a minimum above its maximum");
            // The box is matched to the product that grants it, and the art is found by that
            // product's uid. A missing product leaves the art null, so either gap ends in the same
            // fault.
            const auto product = data.iapData.GetIAPContentDataByLootBoxReward(box->uid);
            const auto art = product ? database.GetIAPRewardData(product->UID) : nullptr;
            Require(art && !art->iconChestClose.empty() && !art->iconChestOpen.empty(), box->uid,
                    "needs a Chest product with open and closed art");
        }
    }

    std::shared_ptr<IAPContentData> Product(std::string_view uid) const { return data.iapData.GetIAPContentData(uid); }

    void CheckProduct(const IAPContentData& product) {
        const std::string& uid = product.UID;
        // An equality again: a coin pack under another prefix fails, and so does an SP01 product
        // that is not a coin pack.
        Require(uid.starts_with("SP01") == (product.StoreType == Shop::StoreType::Coin), uid,
                "coin packs, and only they, are SP01xx");
        Require(database.GetIAPRewardData(uid) != nullptr, uid, "has no authored art");
        if (product.PurchaseType == Shop::PurchaseType::IAP) {
            // The cost is stored as text, so a price that cannot be read as a number fails here
            // like a price of 0.
            Require(product.Sku.starts_with("velmora_") && Number(product.PurchaseCost) > 0, uid,
                    "a store product needs a sku and a price");
        }
        if (product.PurchaseType == Shop::PurchaseType::WatchVideo) {
            Require(
                uid == "SP0602" && product.Amount > 0 && product.CooldownTimer > 0 && Number(product.PurchaseCost) > 0,
                uid, "SP0602 is the one video product, with an amount, a cooldown and a cost");
        }
        if (product.BundleType == Shop::BundleType::DailyDeals) {
            Require(product.CoinReward == 0 && product.HeartReward == 0, uid, "a daily deal pays gems only");
        }
        RequireStructure(product.LinkStructures, uid);
        // The grant is looked up among the products' links, not among the structures, so a
        // structure that exists but that no product links to is still a fault. Here and below an
        // empty reward means that nothing of that kind is granted.
        Require(product.StructureReward.empty() || database.GetIAPContentDataLinkStructures(product.StructureReward),
                uid, "the structure it grants must be some product's LinkStructures");
        Require(product.StaffReward.empty() || database.GetStaffData(product.StaffReward), uid, "grants unknown staff");
        Require(product.ChestReward.empty() || database.GetLootBoxData(product.ChestReward), uid,
                "grants an unknown loot box");
        Require(product.BoosterReward.empty() || data.boosterData.GetData(product.BoosterReward), uid,
                "grants an unknown booster");
    }

    void CheckCatalogue() {
        const auto& products = data.iapData.iapContents;
        for (const char* uid :
             {"SP0200", "SP0202", "SP0205", "SP0300", "SP0602", "SP0605", "SP8000", "SP9997", "SP9998", "SP9999"}) {
            Require(Product(uid) != nullptr, uid, "is missing from IAPstore");
        }
        for (const char* sku :
             {"velmora_starterpack_1", "velmora_followpack_1", "velmora_booster_0", "velmora_preregisteration"}) {
            Require(FindRow(products, &IAPContentData::Sku, sku) != nullptr, sku, "is missing from IAPstore");
        }
        // Compares positions in the list. A missing SP9998 is taken to be at the end and fails
        // here too; a missing SP9997 passes, and is reported only by the list above.
        Require(std::ranges::find(products, Product("SP9998")) < std::ranges::find(products, Product("SP9997")),
                "SP9998", "must be listed before SP9997");
        // Absence was already reported above, so only a product that exists is tested.
        Require(!Product("SP9999") || Product("SP9999")->IsConsumable, "SP9999", "must be consumable");
        const auto socialPier = database.GetStructuresData("PR02");
        Require(socialPier && socialPier->isNotShowOnUpgradePanel && database.GetIAPContentDataLinkStructures("PR02"),
                "PR02", "must be some product's LinkStructures and stay off the upgrade window");

        // Only gem packs in use count towards the largest, while prices count even for products
        // not in use. With a largest pack of 500 gems, one skin at 600 breaks the rule.
        float largestPack = 0;
        float highestPrice = 0;
        for (const auto& product : products) {
            if (product->Use && product->StoreType == Shop::StoreType::Gem)
                largestPack = std::max(largestPack, product->GemReward);
            if (product->PurchaseType == Shop::PurchaseType::Gem)
                highestPrice = std::max(highestPrice, Number(product->PurchaseCost));
        }
        for (const auto& skin : data.structuresSkinsDatas) highestPrice = std::max(highestPrice, skin->data.Price);
        Require(largestPack >= highestPrice, "IAPstore", "the largest gem pack must cover the highest gem price");
    }

    void CheckEvent() {
        using Reward = Event_Shop_Level_Data::ShopRewardType;
        for (const auto& item : data.event_Shop_Data.datas) {
            const std::string subject = fmt::format("EventShop item {}", item->RewardId);
            Require(data.event_Shop_Level_Data.GetData(item->RewardId, 1) != nullptr, subject, "has no level 1");
            Require(!item->USE || item->RewardId != Event_Shop_Data::kVipSpeedBuffId, subject,
                    "has no effect, so it cannot be sold");
        }
        // The last level number expected for each item, starting at 0. The rows of different items
        // may be mixed, but for one item 1, 2, 3 passes and 1, 3 fails at the second row, where 2
        // was due.
        std::map<int, int> levelsSoFar;
        for (const auto& level : data.event_Shop_Level_Data.datas) {
            const int id = level->EventRewardId;
            const std::string subject = fmt::format("EventShop item {} level {}", id, level->RewardLevel);
            Require(level->RewardLevel == ++levelsSoFar[id], subject, "an item's levels run 1, 2, 3 in order");
            // Relies on the order of the enum: the buffs come first, and a buff's item id is its
            // enum value plus 1. A new reward type put among them would shift the ids.
            const bool isBuff = level->RewardType <= Reward::VipGiveStructureSpeedBuff;
            Require(isBuff ? id == static_cast<int>(level->RewardType) + 1 : id > Event_Shop_Data::kVipSpeedBuffId,
                    subject, "ids 1 to 4 are the four buffs, in order");
            // Two equalities at once: the video is asked for exactly when the item is 100, and
            // exactly when the token price is 0.
            Require(level->RequireAd == (id == Event_Shop_Data::kVideoItemId) &&
                        level->RequireAd == (level->RequireEventToken == 0),
                    subject, "item 100, and no other, costs a video and no tokens");
            // RewardAmount holds a uid for boosters and skins and a number for the rest, so the
            // reward type decides how it is read.
            if (level->RewardType == Reward::Booster) {
                Require(data.boosterData.GetData(level->RewardAmount) != nullptr, subject, "grants an unknown booster");
            } else if (level->RewardType == Reward::StructureSkins) {
                Require(database.GetStructuresSkinData(level->RewardAmount) != nullptr, subject,
                        "grants an unknown skin");
            } else {
                Require(Number(level->RewardAmount) > 0, subject, "its amount must be above 0");
            }
        }
        for (const auto& row : data.event_Achievements_Data.datas) {
            const std::string subject = fmt::format("EventAchievement {}", row->AchievementId);
            Require(row->RequireAchievementAmount.IsGreater(0), subject, "its target must be above 0");
            RequireStructure(row->Parameter2, subject);
        }
    }

    void CheckAchievements() {
        // Achievements are looked up by these exact names, so renaming one in the table is
        // reported as a missing row.
        for (const char* name : {"Tap on Emojis", "Tap on Rides", "Use a Booster", "Open a Chest"}) {
            const auto row = data.achievements.GetData(name);
            Require(row && row->Amount > 0, name, "needs a row in Achievements with a target above 0");
        }
    }

    const GameData::Data& tuning;
    // Must stay declared before data, which the constructor sets through this member; members are
    // initialised in the order of their declaration.
    const Database& database;
    const Database::Data& data;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> BrokenDesignRules(const DesignData& design) {
    return Checker(design).Run();
}

}  // namespace velmora
