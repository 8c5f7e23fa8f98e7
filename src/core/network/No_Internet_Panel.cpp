/*
 * Shows the wired panel when an online action finds no connection.
 */
#include "core/network/No_Internet_Panel.h"

#include "ui/panels/UI_Panel.h"

namespace velmora {

void No_Internet_Panel::OnNoInternet() {
    uiPanel->Show();
}

}  // namespace velmora
