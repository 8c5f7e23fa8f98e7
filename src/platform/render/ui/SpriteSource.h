#pragma once

#include "platform/ui/Sprite.h"

namespace engine {

// The sprite, premultiplied, no longer than `pixels` on either side. Empty, with a warning, for an unknown key.
SpritePixels PaintSprite(const Sprite& sprite, int pixels);
// Changes whenever the key is registered anew.
int SpriteRevision(const Sprite& sprite);

}  // namespace engine
