#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace velmora {

// Turns a picture into the Base64 text of a PNG file and back, so that friends' pictures can be kept in the save. The
// save is outside too: what it holds is read back within the bounds of a download (engine::DecodePicture).
struct TextureStore {
    // Friends' pictures are shown at this side, and kept no larger, so that the save holds a few kilobytes a friend.
    static constexpr int kPictureSide = 128;

    // Empty for a picture without pixels.
    static std::string WriteTexture(const engine::SpritePixels& tex);
    // An empty sprite when the text is empty or holds no picture that may be decoded, with a warning then.
    static engine::Sprite ReadTexture(std::string_view data);
};

}  // namespace velmora
