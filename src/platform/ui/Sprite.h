#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// From the bytes of an image file; gives an empty sprite when they are not one.
Sprite RegisterSpriteFromBytes(std::string key, std::string_view bytes);

// The picture in the bytes of an image file of any kind that the game reads; empty when they hold none, as an error
// page does.
SpritePixels DecodePicture(std::string_view bytes);
// The bytes of a PNG file of a picture with straight alpha; empty for a picture without pixels.
std::string EncodePng(const SpritePixels& picture);

}  // namespace engine
