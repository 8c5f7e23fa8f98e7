#include "core/support/TextureStore.h"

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
    if (pendingBits > 0) text += kAlphabet[pending << (6 - pendingBits) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

}  // namespace

std::string TextureStore::WriteTexture(const engine::SpritePixels& tex) {
    return Encode(engine::EncodePng(tex));
}

engine::Sprite TextureStore::ReadTexture(std::string_view data) {
    const std::string bytes = Decode(data);
    if (bytes.empty()) return {};
    return engine::RegisterSpriteFromBytes("saved:" + std::to_string(std::hash<std::string_view>()(data)), bytes);
}

}  // namespace velmora
