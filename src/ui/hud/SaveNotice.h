#pragma once

#include <filesystem>

#include "core/save/PlayerSave.h"
#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class UI_Panel;

// Tells the player what became of their progress: once when it cannot be saved, with what to do about it; once when
// saving works again; and where the copy of a save that could not be read whole is kept.
class SaveNotice : public engine::Component {
public:
    engine::Ref<UI_Panel> cannotSavePanel;
    engine::Ref<engine::Label> txtCannotSave;
    engine::Ref<UI_Panel> damagedPanel;
    engine::Ref<engine::Label> txtDamaged;
    engine::Ref<engine::Object> savedAgainToast;

private:
    void Awake() override;
    // The load may have come before this woke.
    void Start() override;

    void OnCannotSave(const PlayerSave::Trouble& trouble);
    void OnSavesAgain();
    void OnDamagedSaveKept(const PlayerSave::DamagedCopy& copy);
};

}  // namespace velmora
