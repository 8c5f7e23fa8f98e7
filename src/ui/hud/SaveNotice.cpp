/*
 * Turns the save system's events into two panels and a toast. Trouble that arose before this
 * object subscribed is picked up in Start, from what the save still holds.
 */
#include "ui/hud/SaveNotice.h"

#include <algorithm>
#include <utility>

#include "core/Data.h"
#include "platform/scene/Object.h"
#include "platform/text/Terms.h"
#include "platform/ui/Label.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void SaveNotice::Awake() {
    PlayerSave::onCannotSave.Add(this, &SaveNotice::OnCannotSave);
    PlayerSave::onSavesAgain.Add(this, &SaveNotice::OnSavesAgain);
    PlayerSave::onDamagedSaveKept.Add(this, &SaveNotice::OnDamagedSaveKept);
}

void SaveNotice::Start() {
    // Taken into a local copy, so the reference passed on stays valid when the handler takes the
    // save's own copy again.
    if (const auto copy = Save().TakeDamagedCopy()) OnDamagedSaveKept(*copy);
    if (const auto& trouble = Save().SaveTrouble()) OnCannotSave(*trouble);
}

void SaveNotice::OnCannotSave(const PlayerSave::Trouble& trouble) {
    using Kind = PlayerSave::Trouble::Kind;
    constexpr std::pair<Kind, const char*> kTerms[] = {{Kind::NoSpace, "txt_save_failed_no_space"},
                                                       {Kind::NoPermission, "txt_save_failed_folder"},
                                                       {Kind::CannotWrite, "txt_save_failed_file"},
                                                       {Kind::TooLarge, "txt_save_failed_too_large"}};
    // A new Kind needs its row in the table, because the search result is used directly.
    const char* term = std::ranges::find(kTerms, trouble.kind, &std::pair<Kind, const char*>::first)->second;
    txtCannotSave->SetText(
        engine::Term(term, {{"FILE", trouble.file.string()}, {"FOLDER", trouble.file.parent_path().string()}}));
    savedAgainToast->SetActive(false);
    cannotSavePanel->Show();
}

void SaveNotice::OnSavesAgain() {
    if (cannotSavePanel->IsShown()) cannotSavePanel->Hide();
    // Switched off first, so that a toast still showing is activated afresh.
    savedAgainToast->SetActive(false);
    savedAgainToast->SetActive(true);
}

void SaveNotice::OnDamagedSaveKept(const PlayerSave::DamagedCopy& copy) {
    // Told here, so not again at Start.
    Save().TakeDamagedCopy();
    // isNewGame matters only for a save that was partly read. Otherwise the plain text is used,
    // whatever that flag says.
    const char* term = !copy.isPartlyRead ? "txt_save_damaged_kept"
                       : copy.isNewGame   ? "txt_save_damaged_new_game_kept"
                                          : "txt_save_damaged_partly_kept";
    txtDamaged->SetText(engine::Term(term, {{"FILE", copy.file.string()}}));
    damagedPanel->Show();
}

}  // namespace velmora
