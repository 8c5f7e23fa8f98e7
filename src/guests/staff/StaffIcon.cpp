/*
 * Loads the staff member's sprite on enable and remembers only success, so a load that yields no
 * sprite is tried again on the next enable.
 */
#include "guests/staff/StaffIcon.h"

#include "core/assets/AssetLoader.h"
#include "core/design/StaffData.h"
#include "platform/ui/Image.h"

namespace velmora {

void StaffIcon::OnEnable() {
    if (isInitial) return;
    AssetLoader::LoadSprite(staffData->icon, this, [this](const engine::Sprite& sprite) {
        if (!sprite) return;
        imgIcon->sprite = sprite;
        isInitial = true;
    });
}

}  // namespace velmora
