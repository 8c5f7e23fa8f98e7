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

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Object> skinsSelectorMainPanel{this,
                                                         "skinsSelectorMainPanel"};  // the overlay around the selectors
    engine::Wired<engine::UiRect> mainCanvasRt{this, "mainCanvasRt"};
    engine::Template skinsSelector;
    engine::Wired<engine::Object> groupSkinsSelector{this, "groupSkinsSelector"};
    engine::Wired<SkinsSelect> islandSkinsSelector{this, "islandSkinsSelector"};
    engine::Wired<Island_Skin> island_Skin{this, "island_Skin"};

    engine::Wired<UI_Panel> skinsSelectorListPanel{this, "skinsSelectorListPanel"};
    engine::Wired<engine::Label> structuresNameText{this, "structuresNameText"};
    engine::Template skinsSelectorContent;
    engine::Wired<engine::Object> contentParentTo{this, "contentParentTo"};
    engine::Wired<engine::Button> backOnSkinsSelectorListButton{this, "backOnSkinsSelectorListButton"};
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
