/*
 * Runs one skin card, from its lock and price to putting the skin on. Initialize fills the card
 * and must come first, since the other steps read the row it stores. SetState changes the state
 * together with the objects that show it. A purchase runs on into the use path, where an island
 * skin is applied directly and a structure skin waits for its model; both end in
 * OnChangeSkinCallback.
 */
#include "progression/skins/SkinsContent.h"

#include "core/assets/AssetLoader.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "liveops/events/Event_Panel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinEffectText.h"
#include "progression/skins/Skins.h"
#include "progression/skins/StructuresSkinsData.h"
#include "world/islands/Island_Skin_Controller.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

// Between events there is no name to give.
std::string EventLockText() {
    const std::string nameTerm = fmt::format("txt_event_name_{}", Event_Panel::eventId);
    const std::string event = engine::Term("txt_event_00");
    return engine::Terms::Has(nameTerm) ? engine::Term(nameTerm) + '\n' + event : event;
}

}  // namespace

void SkinsContent::Awake() {
    buyButton->onClick.Add(this, &SkinsContent::OnBuyTap);
    useButton->onClick.Add(this, &SkinsContent::OnUseTap);
}

void SkinsContent::Initialize(State initialState, std::shared_ptr<StructuresSkinsData> row, engine::Ref<Skins> loader) {
    structuresSkinsData = std::move(row);
    skins = std::move(loader);
    const StructuresSkinsData& skin = *structuresSkinsData;

    AssetLoader::LoadSprite(skin.icon, *icon);
    title->SetText(skin.m_displayName());
    desc->SetText(SkinEffectText(skin));
    descLocked->SetText(fmt::format("{}+", skin.data.Unlock_At_Lv));
    for (const auto& label : price) label->SetText(AmountText(skin.data.Price));

    // Owning the skin lifts the event lock, so a bought event skin keeps the state the caller
    // passed in.
    const bool isEventLocked = skin.data.isHide_For_Event && !Saved().skinsInventory.IsBoughtSkin(skin.uniqueID);
    // Must be set before SetState, which looks at this object to decide whether the ordinary lock
    // shows.
    eventLock->SetActive(isEventLocked);
    if (isEventLocked) descEventLocked->SetText(EventLockText());
    SetState(isEventLocked ? State::locked : initialState);
}

void SkinsContent::SetState(State newState) {
    state = newState;
    const bool isForSale = state == State::readyToBuy;
    // Compared anew on each call, so setting the same state again brings the buy button up to
    // date. At a price of 100, a balance of 100 is enough and 99 shows the not-enough object.
    const bool isAffordable = Saved().hardCurrency.IsGreaterOrEqual(structuresSkinsData->data.Price);
    inUseObj->SetActive(state == State::inUse);
    readyToUseObj->SetActive(state == State::readyToUse);
    readyToBuyObj->SetActive(isForSale && isAffordable);
    readyToBuyNotEnoughObj->SetActive(isForSale && !isAffordable);
    lockedObj->SetActive(state == State::locked && !eventLock->IsActiveSelf());
    iconLock->SetActive(isForSale || state == State::locked);
}

void SkinsContent::SetToNoUse() {
    // A card for sale is looked at again as well: the gems may have gone on the new skin.
    SetState(state == State::inUse ? State::readyToUse : state);
}

Structures* SkinsContent::Structure() const {
    return skins ? skins->structures.Get() : nullptr;
}

void SkinsContent::OnBuyTap() {
    // A failed payment ends here, before the skin is recorded or the card changes.
    if (!Saved().hardCurrency.Spend(structuresSkinsData->data.Price)) return;
    Saved().skinsInventory.BoughtSkin(structuresSkinsData->uniqueID);
    // Needed before OnUseTap, which ignores a card in any other state.
    SetState(State::readyToUse);
    OnUseTap();
}

void SkinsContent::OnUseTap() {
    if (state != State::readyToUse) return;
    // An island skin has no model to wait for here, so the card is marked as in use straight away.
    if (!skins) {
        Saved().currentIslandSkin = structuresSkinsData->uniqueID;
        Island_Skin_Controller::Instance->RefreshIslandSkin();
        return OnChangeSkinCallback();
    }
    // The save first: the structure reads it to dress its base and its carts.
    Saved().inventorySaveStructures.SetSkin(Structure()->Uid(), structuresSkinsData->uniqueID);
    // The load may outlast the card, so the callback holds a Ref and checks it. The choice is
    // already saved by then; a card that is gone just misses its own update.
    skins->ChangeSkin(*structuresSkinsData, [card = engine::Ref(this)](const std::string&) {
        if (card) card->OnChangeSkinCallback();
    });
}

void SkinsContent::OnChangeSkinCallback() {
    // The state changes before the event, so listeners find this card in use. One that calls
    // SetToNoUse on the other cards must leave this one out, or it would fall back to ready to
    // use.
    SetState(State::inUse);
    onUsed(*this);
}

}  // namespace velmora
