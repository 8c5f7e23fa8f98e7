/*
 * Drives a manager's figure from the saved skill timers and the hire state. Initialize picks the
 * model and sets the first pose; after that, purchases rebuild the whole look through CheckState,
 * while timer changes and taps touch only the pose, the bubbles and their texts. The figure moves
 * between Fly and Rest, and LandSoon brings it down shortly before the skill runs out. The events
 * are shared by all managers, so each handler that gets a uid first drops those of other
 * structures.
 */
#include "world/managers/ManagerActor.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Log.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/panel/IAPPanel.h"
#include "ui/widgets/Children.h"
#include "world/managers/ManagerUI.h"
#include "world/managers/Structure_Manager_Effect.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

constexpr float kBubbleSeconds = 3;
// The figure comes down `kLandingSeconds` after the skill first has no more than `kLastSeconds` left.
constexpr float kLastSeconds = 3;
// Shorter than kLastSeconds, so the figure is down before the skill ends: if 2.9 seconds are left
// when the landing begins, about 0.9 are left when it rests.
constexpr float kLandingSeconds = 2;

Structure_Manager_Effect_Inventory& Timers() {
    return Saved().upgrade_Manager_Effect_Inventory;
}

}  // namespace

void ManagerActor::Awake() {
    // This comes after the timers were set, whose own event has already put the figure to rest;
    // flying has to be the later of the two.
    Structure_Manager_Effect::onManagerStartEffect.Add(this, [this](const std::string& uid) {
        if (IsOwn(uid) && GetObject().IsActive()) Fly();
    });
    Structure_Manager_Effect::onManagerTapped.Add(this, &ManagerActor::OnTapped);
    Structure_Manager_Effect_Inventory::onValueChange.Add(this, &ManagerActor::OnTimersChanged);
    Structures::onPurchaseSuccess.Add(this, &ManagerActor::CheckState);
    IAPPanel::onIAPBoughtSuccess.Add(this, &ManagerActor::CheckState);
    PlayerSave::onFacebookPiersGave.Add(this, &ManagerActor::CheckState);
    DebugPanel::onShowHideManagers.Add(this, [this] { GetObject().SetActive(!GetObject().IsActiveSelf()); });
    ChooseModel();
}

void ManagerActor::Initialize() {
    // Sets the animator that the next lines use, so they do not depend on Awake having run.
    ChooseModel();
    animator->SetBool("On", false);
    animator->Play("Sleep");
    CheckState();
    structure->manager_effect->CheckDuration();
    initialized = true;
}

void ManagerActor::ChooseModel() {
    const auto row = Design().data.structureManagerData.GetData(structure->Uid());
    if (row && row->effect_Type != StructureManagerData::Effect_Type::None) {
        // None is 0 and has no model, so the kinds shift down by one: IncreaseTicketPrice (1)
        // takes model 0 and LowerUpgradeCost (3) takes model 2. Without a usable row the index
        // stays at its initial 0.
        currentBaseID = static_cast<size_t>(row->effect_Type) - 1;
    } else {
        engine::Log::Error("Manager has no effect type, use purple one");
    }
    for (size_t i = 0; i < models.size(); ++i) models[i]->SetActive(i == currentBaseID);
    animator = models[currentBaseID]->Get<engine::Animator>();
}

// Rebuilds everything from the save and the design row, so it can follow any purchase. An unhired
// manager stands on the grey base, a hired one on the base of its skill kind, and a locked or ad
// structure shows no figure.
void ManagerActor::CheckState() {
    managerUI->HideAll();
    GetObject().SetActive(!structure->structuresData->isAd && !structure->IsLock());

    const bool isHired = structure->IsManagerHired();
    SetAllActive(hiddenWhenInactive, isHired);
    SetAllActive(hiddenWhenHired, !isHired);
    for (size_t i = 0; i < bases.size(); ++i) bases[i]->SetActive(isHired && i == currentBaseID);
    greyBase->SetActive(!isHired);

    if (structure->structuresData->IsManagerActive()) {
        Fly();
    } else {
        Rest();
    }
}

bool ManagerActor::CheckIsBought() {
    if (structure->IsManagerHired()) return true;
    // During the tutorial the hire window stays closed until managers are made available. The
    // answer is false either way, so the tap starts no skill.
    if (!TutorialManager::inTutorial || TutorialManager::managerAvailable) onClickLocked(*this);
    return false;
}

bool ManagerActor::IsOwn(const std::string& uid) const {
    return uid == structure->Uid();
}

bool ManagerActor::IsReady() const {
    // Both timers must be at 0. With a duration of 60 and a cooldown of 30, the figure is still
    // not ready after 30 seconds.
    return !Timers().IsDurationOverZero(structure->Uid()) && !Timers().IsCooldownOverZero(structure->Uid());
}

void ManagerActor::Fly() {
    // A landing left over from an earlier flight would otherwise bring the figure down in the
    // middle of this one.
    Stop(landing);
    state = ManagerState::Active;
    animator->SetBool("Ready", false);
    animator->SetBool("On", true);
    onFly(*this);
}

void ManagerActor::Rest() {
    state = IsReady() ? ManagerState::Ready : ManagerState::Sleeping;
    animator->SetBool("Ready", IsReady());
    animator->SetBool("On", false);
}

engine::Routine ManagerActor::LandSoon() {
    co_await engine::Seconds(kLandingSeconds);
    Rest();
}

void ManagerActor::OnTimersChanged(const std::string& uid) {
    if (!initialized || !IsOwn(uid)) return;
    RefreshTexts();
    if (state != ManagerState::Active) {
        // The timers change many times within the last seconds, so a landing under way is left
        // alone rather than restarted, which would keep putting it off.
        Rest();
    } else if (!landing && Timers().GetDuration(uid) <= kLastSeconds) {
        Restart(landing, LandSoon());
    }
}

void ManagerActor::OnTapped(const std::string& uid) {
    if (!IsOwn(uid) || !GetObject().IsActive()) return;
    // Each tap starts the wait afresh, so the bubble stays for the full time after the last one.
    Restart(hideUI, HideBubblesSoon());
    // The duration is tested first because the cooldown runs from the same start: while the skill
    // lasts, both are usually above 0. A tap that starts the skill arrives here with its timers
    // already set, so it shows the countdown at once.
    if (Timers().IsDurationOverZero(uid)) {
        managerUI->ShowCountDown();
    } else if (Timers().IsCooldownOverZero(uid)) {
        managerUI->ShowCooldown();
    }
    RefreshTexts();
}

engine::Routine ManagerActor::HideBubblesSoon() {
    co_await engine::Seconds(kBubbleSeconds);
    managerUI->HideAll();
}

void ManagerActor::RefreshTexts() {
    const auto* timers = Timers().GetData(structure->Uid());
    // There is no row until the skill is first started. Texts are written only while a bubble is
    // open, so OnTapped opens one before it refreshes them.
    if (!timers || !managerUI->CanUpdateText()) return;
    managerUI->SetCooldown(timers->cooldown);
    managerUI->SetCountDown(timers->duration);
}

}  // namespace velmora
