/*
 * Ends the app through Device once the confirm button, connected in Awake, is clicked.
 */
#include "core/app/QuitGamePanel.h"

#include "platform/host/Device.h"
#include "platform/ui/Button.h"

namespace velmora {

void QuitGamePanel::Awake() {
    btnSkip->onClick.Add(this, &QuitGamePanel::OnConfirm);
}

void QuitGamePanel::OnConfirm() {
    engine::Device::Quit();
}

}  // namespace velmora
