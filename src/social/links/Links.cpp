/*
 * Looks up a web address by its settings key and has the device open it, with a dialog as the
 * answer to failure.
 */
#include "social/links/Links.h"

#include "platform/host/Device.h"
#include "platform/services/Dialogs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"

namespace velmora {

using engine::Term;

void OpenLink(std::string_view setting) {
    const std::string address = engine::Settings::Text(setting);
    if (!address.empty() && engine::Device::OpenUrl(address)) return;

    engine::Dialogs::Show({.title = Term("txt_link_title"),
                           .text = Term(address.empty() ? "txt_link_missing" : "txt_link_failed"),
                           .buttons = {{"okButton", Term("txt_ok")}},
                           .picture = "emoji:🔗"});
}

}  // namespace velmora
