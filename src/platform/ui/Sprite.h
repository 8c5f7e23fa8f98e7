#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/PictureHeader.h"

namespace engine {

// RGBA bytes, top row first.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool premultiplied = false;
};

// Names a picture, which is not loaded until it is drawn: "coin" is art/coin.svg or art/coin.png among the assets,
// "emoji:🎡" comes from the colour emoji font, and RegisterSprite adds any other key. An empty sprite is no picture.
class Sprite {
public:
    static constexpr std::string_view kEmojiPrefix = "emoji:";

    Sprite() = default;
    Sprite(std::string key) : key(std::move(key)) {}
    Sprite(std::string_view key) : key(key) {}
    Sprite(const char* key) : key(key) {}

    const std::string& Key() const { return key; }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Sprite&) const = default;

    // Whether the key leads to a picture. Needs no GL.
    bool Exists() const;

private:
    std::string key;
};

// Makes a picture whose longer side is about `pixels`. It runs when the sprite is first drawn at that size, and may
// use GL.
using SpritePainter = std::function<SpritePixels(int pixels)>;

Sprite RegisterSprite(std::string key, SpritePainter painter);
// From the bytes of a picture from outside, as DecodePicture takes them; an empty sprite when they are none.
Sprite RegisterSpriteFromBytes(std::string key, std::string_view bytes);

struct DecodedPicture {
    SpritePixels pixels;  // with straight alpha; empty when the bytes were refused
    std::string refusal;  // why, for the log
};
// The picture in the bytes of a file that came from outside, shrunk until its longer side is at most `side`. Only
// what CheckPicture lets pass reaches a decoder, and only the decoder of its kind; an error page, an SVG drawing or a
// header that claims more than a profile picture ever has is refused.
DecodedPicture DecodePicture(std::string_view bytes, int side = kMaxPictureSide);
// The bytes of a PNG file of a picture with straight alpha; empty for a picture without pixels.
std::string EncodePng(const SpritePixels& picture);

}  // namespace engine
