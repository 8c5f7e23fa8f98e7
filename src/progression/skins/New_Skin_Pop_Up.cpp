/*
 * Queues newly gained skins and shows them one at a time in a single window. The shop and mail
 * events both lead to OnGotNewSkin, which loads the picture and then adds uid and picture to the
 * waiting list. ShowNext takes the front entry if the window is free, and each closing of the
 * window calls it again.
 */
#include "progression/skins/New_Skin_Pop_Up.h"

#include "core/Data.h"
#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "liveops/events/Event_Shop_Content.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinEffectText.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void New_Skin_Pop_Up::Awake() {
    Event_Shop_Content::onStructureSkinPurchase.Add(this, &New_Skin_Pop_Up::OnGotNewSkin);
    Mail_Box_Panel::onGotSkin.Add(this, &New_Skin_Pop_Up::OnGotNewSkin);
    // A frame later, when whatever closed the window has finished with it.
    uiPanel->OnTurnOff.Add(this, [this] { engine::Stage::Defer(this, [this] { ShowNext(); }); });
}

void New_Skin_Pop_Up::OnGotNewSkin(const std::string& uid) {
    const auto skin = Design().GetStructuresSkinData(uid);
    if (!skin) return;
    AssetLoader::LoadSprite(skin->iconSquare, this, [this, uid](const engine::Sprite& picture) {
        // Entries queue in the order their pictures arrive, which need not be the order of the
        // events. A skin whose picture fails to load is not announced.
        if (picture) waiting.emplace_back(uid, picture);
        ShowNext();
    });
}

void New_Skin_Pop_Up::ShowNext() {
    if (waiting.empty() || uiPanel->IsShown()) return;
    // A copy, not a reference, because pop_front destroys the entry.
    const auto [uid, picture] = waiting.front();
    waiting.pop_front();

    const auto skin = Design().GetStructuresSkinData(uid);
    // A skin without a target structure belongs to the island.
    const bool isIslandSkin = skin->data.Target_Structure.empty();
    objIsland->SetActive(isIslandSkin);
    objStuctures->SetActive(!isIslandSkin);
    imgDynamic->sprite = picture;
    txtTitle->SetText(skin->m_displayName());
    txtEffect->SetText(SkinEffectText(*skin));
    uiPanel->Show();
}

}  // namespace velmora
