/*
 * Replaces a structure's model once the template of the new skin has loaded. ChangeSkin settles
 * which skin to load, and OnSkinLoaded clears away the old model, builds the new one under
 * modelParentTo, raises the events and runs the caller's callback last.
 */
#include "progression/skins/Skins.h"

#include "core/assets/AssetLoader.h"
#include "guests/visitors/Visitor.h"
#include "platform/motion/Animator.h"
#include "progression/skins/Skin_Force_Use.h"
#include "progression/skins/SkinsData.h"
#include "progression/skins/StructuresSkinsData.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/structures/Structures.h"

namespace velmora {

void Skins::ChangeSkin(const StructuresSkinsData& data, Callback callback) {
    // Nothing is loaded here, so the callback does not run either.
    if (isNoSkin) return;
    const StructuresSkinsData& skin = skin_Force_Use ? *skin_Force_Use->structuresSkinsData : data;
    AssetLoader::LoadTemplate(
        skin.uniqueID, this,
        [this, callback = std::move(callback)](const engine::Template& loaded) { OnSkinLoaded(loaded, callback); });
}

// The old model stays until the new one is here, so there is no frame in which a boarding guest finds no seat.
void Skins::OnSkinLoaded(const engine::Template& loaded, const Callback& callback) {
    // Read while the old model is still there. The fraction drops the finished loops: 3.25 plays
    // give 0.25, a quarter of the way through.
    const float animationKeyFrame = structures->animator ? glm::fract(structures->animator->NormalizedTime()) : 0;
    // Riders are parented to the old model's seats, so they must be moved out before
    // DestroyChildren or they would go with it.
    for (const auto& rider : structures->playingQueue) rider->GetObject().SetParent(GetObject().Top());
    if (model) model->SetActive(false);
    modelParentTo->DestroyChildren();

    const auto& skin = engine::Instantiate<SkinsData>(loaded, *modelParentTo);
    // Set before the event, so that a listener asking for Model() gets the new one.
    model = skin.GetObject();
    onSkinChange(skin, animationKeyFrame);
    if (TutorialManager::inTutorial) onSkinChangeForTutorial(structures->Uid());
    if (callback) callback(structures->Uid());
}

}  // namespace velmora
