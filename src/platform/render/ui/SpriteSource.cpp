#include "platform/render/ui/SpriteSource.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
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
    SpritePixels picture = DecodePicture(bytes);
    if (picture.rgba.empty()) return {};
    return RegisterSprite(std::move(key), [picture = std::move(picture)](int) { return picture; });
}

SpritePixels DecodePicture(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    return TakePixels(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::string EncodePng(const SpritePixels& picture) {
    const auto pixelCount = static_cast<std::size_t>(std::max(picture.width, 0)) * std::max(picture.height, 0);
    if (picture.rgba.empty() || picture.rgba.size() != pixelCount * 4) return {};
    std::vector<uint8_t> pixels = picture.rgba;  // the surface wants them writable
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return {};

    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The writer only appends; it may ask where it is.
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        if (offset != 0 || whence == RW_SEEK_SET) return -1;
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    const bool isWritten = IMG_SavePNG_RW(surface.get(), sink, 1) == 0;
    return isWritten ? png : std::string();
}

SpritePixels PaintSprite(const Sprite& sprite, int pixels) {
    const SpritePainter painter = FindPainter(sprite.Key());
    SpritePixels picture = painter ? painter(pixels) : SpritePixels{};
    if (picture.rgba.empty()) Log::Warning("No picture for the sprite \"{}\"", Log::Excerpt(sprite.Key()));
    Premultiply(picture);
    return ShrunkTo(std::move(picture), pixels);
}

int SpriteRevision(const Sprite& sprite) {
    const auto found = Registry().find(sprite.Key());
    return found == Registry().end() ? 0 : found->second.revision;
}

}  // namespace engine
