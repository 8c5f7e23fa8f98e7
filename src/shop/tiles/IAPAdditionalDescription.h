#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace velmora {

class IAPContent;
struct IAPContentData;

// One thing that a product gives, as a line: an icon, a name, a description and an amount, with marks for its kind.
// A line never chooses what it shows: its owner calls one of the two Initialize forms, then the marks that apply.
// Tiles use the plain form (a short text, perhaps an icon); the offer pop-up uses the full form and the marks.
// Any of its widgets may be missing from a layout.
class IAPAdditionalDescription : public engine::Component {
public:
    // A chest's row and its price text.
    static inline engine::Event<const IAPContentData&, const std::string&> onLootBoxInfoTap;
    static inline engine::Event<const std::string&> onStaffInfoTap;

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Label> txtDescription;
    engine::Ref<engine::Object> objActive;    // shown while the plain form has a text
    engine::Ref<engine::Object> objInactive;  // hidden while it has one
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Object> objRewardAmount;
    engine::Ref<engine::Label> txtRewardAmount;
    std::vector<engine::Ref<engine::Label>> txtCoinBoosterMultiplier;
    std::vector<engine::Ref<engine::Object>> objsCoinBoosterTier;  // tiers 0, 1 and 2
    engine::Ref<engine::Object> objIconCurrencyType;               // coins and hearts
    engine::Ref<engine::Object> objIconGemType;
    engine::Ref<engine::Object> objIconStaffAndStructureType;
    engine::Ref<engine::Object> objIconLootBoxType;
    std::vector<engine::Ref<engine::Image>> imgsIcon;  // copies of the main icon
    engine::Ref<engine::Button> btnStaffInfo, btnLootBoxInfo;
    engine::Ref<engine::Object> objLootBoxInfo;
    engine::Ref<engine::Object> objTotalDailyReward;
    engine::Ref<engine::Label> txtTotalDailyReward;

    // The plain form. Without a text the line hides: that is how an owner clears it.
    void Initialize(std::string_view txt, std::string_view refSprite = {});
    // The full form: always shows the line. The amount is written even when its badge stays hidden.
    void Initialize(std::string_view name, std::string_view desc, bool isAmount, std::string_view amount,
                    std::string_view refSprite = {});
    void OnSpriteLoaded(const engine::Sprite& sprite);

    // 0 marks gems; any other type (coins, hearts) marks a currency.
    void ShowCurrencyType(int type);
    // The chest's info button works unless a video buys the chest; the tile gives the price that goes with a tap.
    void ShowLootBoxType(IAPContent* m_iapContent, std::shared_ptr<IAPContentData> m_IAPContentData);
    void ShowStaffAndStructureType();
    // Only records the uid: a line's staff info button stays hidden, since the pop-up has one of its own.
    void ShowStaffInfoObject(std::string staffUID);
    // Shows the booster's tier in place of the icon; a tier the layout lacks shows none, the multiplier still shows.
    void ShowCoinBooster(int index, float multiplier);
    void ShowTotalDailyReward(std::string_view txt);
    void TurnOff();
    bool IsShow() const;
    void TurnOffAllSpecialObjs();

private:
    void Awake() override;
    void LoadIcon(std::string_view refSprite);
    void OnStaffInfoButtonTap();
    void OnLootBoxInfoButtonTap();

    engine::Ref<IAPContent> m_iapContent;
    std::shared_ptr<IAPContentData> m_IAPContentData;
    std::string staffUID;
};

}  // namespace velmora
