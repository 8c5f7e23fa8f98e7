/*
 * Starts a guest's visit, switches its walking and its visibility, and turns state changes and
 * structure entry or exit into events. Two flags are kept apart: isActive decides whether the
 * guest walks and hops, while isLastActive remembers whether its look should be seen, so that
 * closing the skin picker does not reveal a hidden guest. States that seat or park a guest first
 * drop its paths and pause its movement; a new visit undoes both before it sets the path and home
 * pier.
 */
#include "guests/visitors/Visitor.h"

#include "core/Data.h"
#include "devtools/cheats/DebugPanel.h"
#include "guests/emoji/GuestEmojiController.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "platform/render/Particles.h"
#include "progression/skins/SkinsPanel.h"
#include "world/booster/Booster.h"
#include "world/labels/DebugTextWorldCanvas.h"

namespace velmora {
namespace {

constexpr float kLookScale = 0.7f;

struct StateLabel {
    std::string_view name;
    int colorCode;
};
// Indexed by the numeric value of VisitorState, so the order and length must follow that enum.
constexpr StateLabel kStateLabels[] = {{"none", 1}, {"move", 0}, {"queue", 2}, {"prepare", 2}, {"action", 2}};

}  // namespace

void Visitor::Awake() {
    Booster::onBoostVisitorEvent.Add(this, &Visitor::OnBoosterBoostEvent);
    DebugPanel::onVisitorDebugStateChange.Add(this, &Visitor::OnDebugTextStateChanged);
    // The last argument marks the change as temporary: the remembered visibility stays as it was
    // and no spawn particle plays.
    SkinsPanel::onPause.Add(this, [this](bool isSelecting) { SetModelActive(!isSelecting, kNearestPoint, true); });
    OnDebugTextStateChanged(Tuning().isHideVisitorsStateText);
    // The resting height of the hop node, from which ResetAnimation and FitShadowToHop work.
    modelStartY = model->LocalPosition().y;
}

void Visitor::OnDebugTextStateChanged(bool isHide) {
    if (debugText) debugText->TurnOnOff(!isHide && !Tuning().isHideAllStateText);
}

// The order matters. Old paths are cleared before SetActive stores the new one, SetPiersEvent
// needs the pier that SetActive stores, and the guest is placed on the path before its look is
// shown.
void Visitor::BeginVisit(PathLogic& path, Piers& home) {
    isFacebookVisitor = isUsingStructure = isQueuingMovement = false;
    SetPaused(false);
    ClearPathLogic();
    SetActive(true, &path, &home, 0);
    SetPiersEvent(true);
    Initialize();
    UpdatePosAndRotByPathLogic();
    SetModelActive(true, 0);
}

void Visitor::Initialize() {
    monorail_Queue = nullptr;
    isClaimVIPReward = isMadEmojiShow = false;
    finishStructuresCount = 0;
    ResetAnimation();
    // Read after ResetAnimation, which has just put the shadow back to its full width; read in
    // mid-hop, the width would drift from visit to visit.
    shadowOriWidth = shadow->LocalScale().x;
    emojiController->ResetVariable();
}

void Visitor::SetActive(bool isOn, PathLogic* path, Piers* home, float distance) {
    isLastActive = isOn;
    if (path) pathLogic = path;
    if (home) {
        piers = home;
        spawnTeam = home->spawnTeam;
    }
    // The object is switched on even when isOn is false. Such a guest stays in the roster, and
    // EntitySystem passes over it because isActive is false.
    GetObject().SetActive(true);
    if (isOn) {
        isPauseAnimation = false;
        SetDistance(distance);
    }
    isActive = isOn;
}

void Visitor::SetModelActive(bool isOn, float distance, bool isFromSkinsSelect) {
    if (!isFromSkinsSelect) {
        isLastActive = isOn;
        if (isOn) PlaySpawnParticle();
    }
    // Both must hold: a guest hidden before the picker opened has isLastActive false and stays
    // hidden when the picker closes.
    if (objModel) objModel->SetActive(isOn && isLastActive);
    shadow->SetActive(isOn && isLastActive);
    SetDistance(distance);
    emojiController->SetFacebookEmojiActive(isFacebookVisitor);
}

void Visitor::SetModel(engine::ObjectPtr look) {
    // The guest keeps one look at a time, so the old one goes before the new one is adopted under
    // the hop node.
    if (objModel) objModel->Destroy();
    look->SetLocalPosition({});
    look->SetLocalRotation(engine::kNoRotation);
    look->SetLocalScale(kLookScale);
    objModel = model->Adopt(std::move(look));
}

void Visitor::PlaySpawnParticle() {
    if (spawnParticle) spawnParticle->Play();
}

void Visitor::SetUsingStructure(bool isUsing, Structures& structure) {
    structures = structure;
    isUsingStructure = isUsing;
    // A guest released without a path takes the structure's reservePath; one that has a path keeps
    // it and restarts it from distance 0.
    if (!isUsing && !pathLogic) pathLogic = structure.reservePath;
    distanceTravelled = 0;
    if (pathLogic) UpdatePosAndRotByPathLogic();
}

void Visitor::SetPiersEvent(bool isAdd) {
    if (isAdd) {
        Piers::onPiersTapAllVisitor.Add(this, &Visitor::OnPiersTap);
        piers->onPiersTap.Add(this, &Visitor::OnPiersTap);
    } else {
        Piers::onPiersTapAllVisitor.RemoveAll(this);
        piers->onPiersTap.RemoveAll(this);
        // The tap boost is dropped with the subscription, since no later tap event would reset it.
        piersTapBoostMultiplier = 0;
    }
}

bool Visitor::IsInPool() const {
    return piers && piers->spawner->IsInPool(*this);
}

void Visitor::SetState(VisitorState state) {
    visitorState = state;
    switch (state) {
        case VisitorState::none: break;
        case VisitorState::move:
            GetObject().SetLocalScale(1);
            onMove();
            break;
        case VisitorState::queue: onQueue(); break;
        case VisitorState::prepare:
            LeavePaths();
            SetEmojiActive(false);
            GetObject().SetLocalPosition({});
            GetObject().SetLocalRotation(engine::kNoRotation);
            GetObject().SetLocalScale(1);
            PlaySpawnParticle();
            onPrepare();
            break;
        case VisitorState::action:
            LeavePaths();
            SetEmojiActive(false);
            // ResetAnimation also ends the bounce in progress, so the guest freezes at its resting
            // height at once instead of finishing the hop.
            isPauseAnimation = true;
            ResetAnimation();
            onAction();
            break;
    }
    const StateLabel& label = kStateLabels[static_cast<int>(state)];
    if (debugText) debugText->DebugState(label.name, label.colorCode);
}

void Visitor::LeavePaths() {
    ClearPathLogic();
    isQueuingMovement = false;
    isPauseMovement = true;
}

void Visitor::TriggerSpawnAtPierEvent() {
    onSpawnAtPier();
    onSpawned(GetObject());
}

void Visitor::TriggerEnterStructureEvent() {
    LeavePaths();
    onEnterStructure();
    onEnterFacility(GetObject());
}

void Visitor::TriggerExitStructureEvent() {
    // Only the hop resumes here; the movement pause set by LeavePaths on entry is left in place.
    isPauseAnimation = false;
    SetEmojiActive(true);
    PlaySpawnParticle();
    onExitStructure();
    onExitFacility(GetObject());
}

void Visitor::OnBoosterBoostEvent(float multiplier, bool isOn, float /*timer*/) {
    // Zero stands for no boost: UpdateAnimation then plays the hop at rate 1, and Speed consults
    // isBoosting before it multiplies.
    boostMultiplier = isOn ? multiplier : 0;
    (isOn ? onBoost : onFinishBoost)();
    isBoosting = isOn;
}

}  // namespace velmora
