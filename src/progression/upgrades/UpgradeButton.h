#pragma once

#include "core/design/Delegates.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"
#include "world/structures/StructureLevelData.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Currency;
class Structures;
class StructuresData;
class UIController;
struct IAPContentData;

// One structure's card in the upgrade window: it sells either the first build or the next level. The price is worked
// out at the moment of paying, so a card that is out of sight need not be kept up to date.
// The source is split by job: buying, and Display.
class UpgradeButton : public engine::Component {
public:
    using Labels = std::vector<engine::Ref<engine::Label>>;
    using Objects = std::vector<engine::Ref<engine::Object>>;

    // Is it gems, is it event tokens.
    static inline engine::Event<bool, bool> onNotEnoughCost;
    static inline Delegates::NoArg onPurchased;                   // a first build, never a level
    static inline engine::Event<const std::string&> onRepairTap;  // the uid of the shop item that sells the structure
    engine::Event<UpgradeButton&> onButtonStyleChange;            // just before a first build

    // On every card.
    engine::Ref<engine::Label> nameText, rewardText;
    engine::Wired<engine::Image> structuresImage{this, "structuresImage"};
    Labels upgradeCost;
    Objects objsSoftCurrencyIcon, objsHardCurrencyIcon;
    engine::Wired<engine::Object> canUpgradeDisplay{this, "canUpgradeDisplay"},
        cannotUpgradeDisplay{this, "cannotUpgradeDisplay"};
    engine::Wired<engine::Button> upgradeButton{this, "upgradeButton"},
        upgradeButtonNotReady{this, "upgradeButtonNotReady"};
    bool isRapidTap = false;  // a RapidUpgrade answers `upgradeButton` instead

    // On the card of a structure that is not built.
    engine::Ref<engine::Object> noRequirementDisplay;
    engine::Ref<engine::Label> requirementText;
    Objects objsSpecial;
    engine::Ref<engine::Button> btnRepair;

    // On the card of a built one.
    engine::Ref<engine::Label> levelTextShort, rewardAtLevelText;
    engine::Ref<engine::Label> ticketPriceText, durationText, capacityText, queueText, unloadText;
    engine::Ref<engine::Label> ticketPriceTextAddition, durationTextAddition, capacityTextAddition, queueTextAddition,
        unloadTextAddition;
    engine::Ref<engine::Object> queueGroup, unloadGroup, objMilestone, objRewardAtLevel;
    engine::Ref<engine::Object> maxUpgradeDisplay, bridgeUnlockedDisplay;
    engine::Ref<engine::Image> expGainSlider, imgTargetLevelReward, rewardTargetIcon;
    std::vector<engine::Ref<UIController>> bonusFlashEffects;  // ticket price, duration, capacity, queue, unload time
    engine::Ref<UIController> targetRewardGroupAnim;

    engine::Ref<Structures> structures;
    std::shared_ptr<StructuresData> structuresData;

    void Initialize(Structures& structure, bool readyToBuy, bool isForceUnlock);
    bool IsReadyToBuy() const { return isReadyToBuy; }
    bool IsPremium() const { return iapContentData != nullptr; }

    void OnClickUpgradeButton();
    // Whether the next level can be paid for. Unless `isNotFireUpgrade`, it is then bought.
    bool IsCanUpgrade(bool isNotFireUpgrade);

    void RefreshDataToShow();
    void FireFlashEffect(StructuresRewardType::Type type);
    // Whether the card follows the wallets.
    void RegisterDelegate(bool isOn);

private:
    void LateUpdate() override;

    void OnCoinsChanged();
    void RefreshWhenSeen() { isStale = true; }
    void Build();
    void LevelUp();
    Currency& Wallet() const;
    bool IsFreeToBuild() const;
    bool CanAfford() const;
    // The uid of a structure that has to be built before this one; empty when there is none.
    std::string MissingRequirement() const;

    void ShowRepair();
    void ShowFirstBuild();
    void ShowNumbers();
    void ShowMilestone();
    void ShowNextLevel();
    void ShowPrice(const std::string& price, bool canBuy);

    std::shared_ptr<IAPContentData> iapContentData;
    StructuresRewardType::Type normalUpgradeFlashEffect = StructuresRewardType::Type::None;
    bool isLock = false;
    bool isReadyToBuy = false;
    bool isDelegateRegister = false;
    bool isStale = false;
};

}  // namespace velmora
