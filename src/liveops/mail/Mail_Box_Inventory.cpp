/*
 * Records the ids of claimed mails, each once, and stores them as "mailGot" with the bound kMails.
 */
#include "liveops/mail/Mail_Box_Inventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

void Mail_Box_Inventory::Claim(int mailId) {
    AddOnce(mailGot, mailId);
}

void Mail_Box_Inventory::Fields(engine::Record& r) {
    r("mailGot", mailGot, bounds::kMails);
}

}  // namespace velmora
