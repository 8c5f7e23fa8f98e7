/*
 * Packs a picture as PNG bytes in Base64 text and turns such text back into a registered sprite.
 * Reading refuses oversized text before any decoding, and a failed step ends in an empty sprite,
 * with a warning unless the text was empty.
 */
#include "core/support/TextureStore.h"

#include "platform/scene/Log.h"

namespace velmora {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Empty when the text is not Base64.
std::string Decode(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        const size_t digit = kAlphabet.find(letter);
        if (digit == kAlphabet.npos) return {};
        // Old bits shift out at the top of the unsigned value; the cast below keeps the low eight.
        // "TWFu" gives "Man".
        pending = pending << 6 | static_cast<unsigned>(digit);
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        bytes += static_cast<char>(pending >> pendingBits);
    }
    return bytes;
}

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6;) text += kAlphabet[pending >> (pendingBits -= 6) & 63];
    }
    // One spare byte leaves 2 bits, which zeros widen to a sixth-bit letter; the padding then
    // rounds 2 letters up to 4.
    if (pendingBits > 0) text += kAlphabet[pending << (6 - pendingBits) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

}  // namespace

std::string TextureStore::WriteTexture(const engine::SpritePixels& tex) {
    return Encode(engine::EncodePng(tex));
}

engine::Sprite TextureStore::ReadTexture(std::string_view data) {
    if (data.empty()) return {};
    // Four letters for every three bytes.
    if (data.size() > (engine::kMaxPictureBytes + 2) / 3 * 4) {
        engine::Log::Warning("A saved picture is not read: its {} letters are beyond a picture's", data.size());
        return {};
    }
    const engine::DecodedPicture picture = engine::DecodePicture(Decode(data), kPictureSide);
    if (picture.pixels.rgba.empty()) {
        engine::Log::Warning("A saved picture is not read: it is {}", picture.refusal);
        return {};
    }
    // The name comes from the text, so the same saved picture gets the same name each time.
    return engine::RegisterSprite("saved:" + std::to_string(std::hash<std::string_view>()(data)),
                                  [pixels = picture.pixels](int) { return pixels; });
}

}  // namespace velmora
