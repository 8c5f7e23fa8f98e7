#include "platform/render/ui/SpriteSource.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <unordered_map>

#include "platform/render/ui/Font.h"
#include "platform/render/ui/Pixels.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t kLongestEmoji = 64;  // bytes; a family of four takes 25

struct Registration {
    SpritePainter painter;
    int revision = 0;
};

std::unordered_map<std::string, Registration>& Registry() {
    static std::unordered_map<std::string, Registration> registry;
    return registry;
}

SpritePixels DrawSvg(const std::filesystem::path& file, int pixels) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, pixels, pixels);
    SDL_RWclose(stream);
    return TakePixels(surface);
}

SpritePainter FindPainter(const std::string& key) {
    if (const auto found = Registry().find(key); found != Registry().end()) return found->second.painter;
    if (key.starts_with(Sprite::kEmojiPrefix)) {
        const std::string emoji = key.substr(Sprite::kEmojiPrefix.size());
        std::string_view unread = emoji;
        if (emoji.size() > kLongestEmoji) return {};
        if (emoji.empty() || !font::HasEmoji(utf8::TakeFirst(unread))) return {};
        return [emoji](int) { return font::DrawEmoji(emoji); };
    }
    // Keys also come from servers, and must not reach beyond the art folder.
    if (key.find_first_of(std::string_view(".\0", 2)) != key.npos) return {};
    std::error_code unreadable;
    if (const auto file = Files::AssetPath("art/" + key + ".svg"); exists(file, unreadable)) {
        return [file](int pixels) { return DrawSvg(file, pixels); };
    }
    if (const auto file = Files::AssetPath("art/" + key + ".png"); exists(file, unreadable)) {
        return [file](int) { return TakePixels(IMG_Load(file.c_str())); };
    }
    return {};
}

}  // namespace

bool Sprite::Exists() const {
    return FindPainter(key) != nullptr;
}

Sprite RegisterSprite(std::string key, SpritePainter painter) {
    Registration& registration = Registry()[key];
    registration.painter = std::move(painter);
    ++registration.revision;
    return key;
}

Sprite RegisterSpriteFromBytes(std::string key, std::string_view bytes) {
    if (bytes.empty()) return {};
    SpritePixels picture = TakePixels(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (picture.rgba.empty()) return {};
    return RegisterSprite(std::move(key), [picture = std::move(picture)](int) { return picture; });
}

SpritePixels PaintSprite(const Sprite& sprite, int pixels) {
    const SpritePainter painter = FindPainter(sprite.Key());
    SpritePixels picture = painter ? painter(pixels) : SpritePixels{};
    if (picture.rgba.empty()) Log::Warning("No picture for the sprite \"{}\"", sprite.Key());
    Premultiply(picture);
    return ShrunkTo(std::move(picture), pixels);
}

int SpriteRevision(const Sprite& sprite) {
    const auto found = Registry().find(sprite.Key());
    return found == Registry().end() ? 0 : found->second.revision;
}

}  // namespace engine
