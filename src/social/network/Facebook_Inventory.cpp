/*
 * Hands the sign-in fields to the save record; `token` is not passed, so it stays out of the save.
 */
#include "social/network/Facebook_Inventory.h"

#include "platform/storage/Record.h"

namespace velmora {

void Facebook_Inventory::Fields(engine::Record& r) {
    r("playerLoginToken", playerLoginToken);
    r("isLogin", isLogin);
}

}  // namespace velmora
