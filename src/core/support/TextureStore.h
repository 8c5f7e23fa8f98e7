#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace velmora {

// Turns a picture into Base64 text and back, so that friends' pictures can be kept in the save.
struct TextureStore {
    // `imageFile` is the bytes of a picture file, as downloaded.
    static std::string WriteTexture(std::string_view imageFile);
    // An empty sprite when the text is empty or holds no picture.
    static engine::Sprite ReadTexture(std::string_view data);
};

}  // namespace velmora
