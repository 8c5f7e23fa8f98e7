#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace velmora {

// Turns a picture into the Base64 text of a PNG file and back, so that friends' pictures can be kept in the save.
struct TextureStore {
    // Empty for a picture without pixels.
    static std::string WriteTexture(const engine::SpritePixels& tex);
    // An empty sprite when the text is empty or holds no picture.
    static engine::Sprite ReadTexture(std::string_view data);
};

}  // namespace velmora
