#pragma once

#include <string_view>

#include "platform/scene/Object.h"

// The people of the park, and its treasure. Each stands on its origin and faces +z.

namespace velmora {

// Guests are shown at 0.7 of their size, so these are about 1.55 tall. Hundreds are about: a variant shares one mesh.
engine::ObjectPtr GuestModel(int variant);  // 0 to 5
engine::ObjectPtr VipModel(int variant);    // 0 to 4
// About 2 tall.
engine::ObjectPtr StaffModel(std::string_view uid);
// Pictures each member of staff as "staff:<uid>".
void RegisterStaffPortraits();
// Afloat, with the waterline at y = 0.
engine::ObjectPtr ChestModel();

}  // namespace velmora
