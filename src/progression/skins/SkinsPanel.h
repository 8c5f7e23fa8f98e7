#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace velmora {

class Island_Skin;
class SkinsContent;
class SkinsSelect;
class Structures;
class UI_Panel;
class World;

// The skin picker: a selector floats over every structure, and tapping one lists its skins as cards. While it is
// selecting the park stands still, so every way of hiding its window ends in Close. It also unlocks the skins.
class SkinsPanel : public engine::Component {
public:
    static inline engine::Event<bool> onPause;
    static inline engine::Event<> onUnlocked;
    // The focus point of the structure whose skins are listed; null when the list closes.
    static inline engine::Event<engine::Object*> onFocus;
    static inline engine::Event<> onIslandFocus;

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Object> skinsSelectorMainPanel;  // the overlay around the selectors
    engine::Ref<engine::UiRect> mainCanvasRt;
    engine::Template skinsSelector;
    engine::Ref<engine::Object> groupSkinsSelector;
    engine::Ref<SkinsSelect> islandSkinsSelector;
    engine::Ref<Island_Skin> island_Skin;

    engine::Ref<UI_Panel> skinsSelectorListPanel;
    engine::Ref<engine::Label> structuresNameText;
    engine::Template skinsSelectorContent;
    engine::Ref<engine::Object> contentParentTo;
    engine::Ref<engine::Button> backOnSkinsSelectorListButton;
    std::vector<engine::Ref<engine::Button>> closeButtons;

    static bool IsSkinsSelecting() { return isSkinSelecting; }
    static void SetSkinsSelecting(bool isSelecting) { onPause(isSkinSelecting = isSelecting); }

    // At every start: hands out the free skins and unlocks those of the structures that stand.
    static void AddFreeSkins();
    // Unlocks the skins of every built structure.
    static void UnlockSkin();
    static void OnParkLevelUp(bool /*isWatchAds*/) { UnlockSkin(); }
    // Despite its name, the highest level that any skin waits for.
    static int GetLowestSkinUnlockLv();

    void Close();

private:
    void Awake() override;
    void Open();
    void ShowSelectors(bool isShown);

    void TapOnSkinsSelector(Structures& structure);
    void TapOnIslandSkinsSelector();
    void ShowList(const std::string& title);
    SkinsContent& AddCard(const std::string& skinUID);
    void OnUseSkins(SkinsContent& card);
    void TapBackFromSkinsSelectorPanel();

    static inline bool isSkinSelecting = false;
    static inline const engine::ResetOnShutdown reset{isSkinSelecting};

    engine::Ref<World> world;
    engine::Ref<Structures> lastTapStructures;
};

}  // namespace velmora
