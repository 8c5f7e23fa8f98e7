#include "liveops/mail/Mail_Box_Inventory.h"

#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

void Mail_Box_Inventory::Claim(int mailId) {
    AddOnce(mailGot, mailId);
}

void Mail_Box_Inventory::Fields(engine::Record& r) {
    r("mailGot", mailGot);
}

}  // namespace velmora
