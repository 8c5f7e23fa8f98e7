/*
 * Turns a sprite key or the bytes of a picture file into RGBA pixels, and pixels back into a PNG.
 * A key resolves to a painter, looked up afresh for each paint: registered painters first, then
 * emoji, then the SVG and PNG files of the art folder. PaintSprite runs the painter, premultiplies
 * and shrinks, so a painter may hand back more pixels than were asked for. Bytes have their header
 * checked before a decoder sees them, and come out with straight alpha.
 */
#include "platform/render/ui/SpriteSource.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/render/ui/Font.h"
#include "platform/render/ui/Pixels.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/ui/PngCleaner.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

// That is four faces of 4 bytes and the three joiners of 3 bytes between them: 16 + 9 = 25.
constexpr std::size_t kLongestEmoji = 64;  // bytes; a family of four takes 25

struct Registration {
    SpritePainter painter;
    int revision = 0;
};

// Built on first use, so that registering is possible even while other files' statics are still
// being set up.
std::unordered_map<std::string, Registration>& Registry() {
    static std::unordered_map<std::string, Registration> registry;
    return registry;
}

// Drawn at the size asked for, so an SVG stays sharp at any scale. The loader leaves the stream
// open, hence the close here.
SpritePixels DrawSvg(const std::filesystem::path& file, int pixels) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, pixels, pixels);
    SDL_RWclose(stream);
    return TakePixels(surface);
}

// Alpha is the last of each four bytes: 3, 7, 11 and so on. A picture with no pixels counts as
// opaque.
bool IsOpaque(const SpritePixels& picture) {
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
        if (picture.rgba[alpha] != 255) return false;
    }
    return true;
}

// An empty painter means that the key is unknown. A registered key hides an emoji or art file of
// the same name, and a key with the emoji prefix never falls through to the files.
SpritePainter FindPainter(const std::string& key) {
    if (const auto found = Registry().find(key); found != Registry().end()) return found->second.painter;
    if (key.starts_with(Sprite::kEmojiPrefix)) {
        const std::string emoji = key.substr(Sprite::kEmojiPrefix.size());
        std::string_view unread = emoji;
        if (emoji.size() > kLongestEmoji) return {};
        // Only the first character is looked up in the font; the rest of a joined sequence is not
        // checked. The test for empty must come first, as there would be nothing to take.
        if (emoji.empty() || !font::HasEmoji(utf8::TakeFirst(unread))) return {};
        return [emoji](int) { return font::DrawEmoji(emoji); };
    }
    // Keys also come from servers, and must not reach beyond the art folder.
    if (key.find_first_of(std::string_view(".\0", 2)) != key.npos) return {};
    std::error_code unreadable;
    // Slashes are let through, so the key "park/bench" finds art/park/bench.svg. With the error
    // code, a path that cannot be examined counts as missing instead of throwing.
    if (const auto file = Files::AssetPath("art/" + key + ".svg"); exists(file, unreadable)) {
        return [file](int pixels) { return DrawSvg(file, pixels); };
    }
    if (const auto file = Files::AssetPath("art/" + key + ".png"); exists(file, unreadable)) {
        return [file](int) { return TakePixels(IMG_Load(file.c_str())); };
    }
    return {};
}

// The PNG library's own reader keeps the first of its warnings, where the reader behind SDL's prints each one.
DecodedPicture DecodePng(std::string_view bytes) {
    // The reader below works straight from these bytes, so they have to outlive it.
    const CleanedPng png = CleanPng(bytes);
    if (png.bytes.empty()) return {{}, png.refusal};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto finish = [&image](std::string_view what) {
        const std::string message = image.message;
        png_image_free(&image);
        return DecodedPicture{{}, fmt::format("a PNG that does not {}: {}", what, Log::Excerpt(message))};
    };
    if (png_image_begin_read_from_memory(&image, png.bytes.data(), png.bytes.size()) == 0) return finish("open");
    // Has to be set before the size is computed, which depends on it. The library then converts
    // palettes, greys and 16-bit channels to four bytes a pixel, so 10 by 10 needs 400 bytes.
    image.format = PNG_FORMAT_RGBA;
    SpritePixels pixels{static_cast<int>(image.width), static_cast<int>(image.height),
                        std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) == 0) return finish("decode");
    // A warning alone does not cost the picture; errors have returned by now.
    if ((image.warning_or_error & PNG_IMAGE_WARNING) != 0) {
        Log::Warning("The PNG decoder warns of a picture: {}", Log::Excerpt(image.message));
    }
    png_image_free(&image);
    return {std::move(pixels), {}};
}

DecodedPicture DecodeJpeg(std::string_view bytes) {
    // Within the checked bounds, and so far below what an int holds.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) return {{}, fmt::format("a picture that does not decode: {}", IMG_GetError())};
    SpritePixels pixels = TakePixels(surface);
    if (pixels.rgba.empty()) return {{}, "a picture whose pixels cannot be read"};
    return {std::move(pixels), {}};
}

}  // namespace

// Finds the painter without running it, so a file that is there but does not decode still exists.
bool Sprite::Exists() const {
    return FindPainter(key) != nullptr;
}

// The revision goes from 0 to 1 at the first registration, so replacing an art file's picture
// shows as a change too.
Sprite RegisterSprite(std::string key, SpritePainter painter) {
    Registration& registration = Registry()[key];
    registration.painter = std::move(painter);
    ++registration.revision;
    return key;
}

// Bytes that do not decode give an empty sprite and leave an earlier registration of the key in
// place. The painter ignores the size it is asked for and copies the full picture each time;
// PaintSprite shrinks it.
Sprite RegisterSpriteFromBytes(std::string key, std::string_view bytes) {
    DecodedPicture picture = DecodePicture(bytes);
    if (picture.pixels.rgba.empty()) return {};
    return RegisterSprite(std::move(key), [pixels = std::move(picture.pixels)](int) { return pixels; });
}

DecodedPicture DecodePicture(std::string_view bytes, int side) {
    const PictureCheck check = CheckPicture(bytes);
    if (!check.header) return {{}, check.refusal};
    const PictureHeader& header = *check.header;
    DecodedPicture decoded = header.kind == PictureKind::Png ? DecodePng(bytes) : DecodeJpeg(bytes);
    SpritePixels& pixels = decoded.pixels;
    if (pixels.rgba.empty()) return decoded;
    if (pixels.width != header.width || pixels.height != header.height) {
        return {{}, "a picture that decodes to another size than its header says"};
    }
    // With a side of 512, a picture of 512 by 300 returns here untouched, and one of 2000 by 1000
    // goes on to be shrunk.
    if (std::max(pixels.width, pixels.height) <= side) return decoded;
    // Straight and premultiplied alpha are the same where every pixel is opaque, as in every JPEG.
    const bool isOpaque = IsOpaque(pixels);
    // Shrinking blends neighbours, and with straight alpha the hidden colour of transparent pixels
    // would bleed into the edges.
    if (!isOpaque) Premultiply(pixels);
    pixels = ShrunkTo(std::move(pixels), side);
    pixels.premultiplied = !isOpaque;
    Unpremultiply(pixels);
    return {std::move(pixels), {}};
}

std::string EncodePng(const SpritePixels& picture) {
    // Negative sides count as 0. A picture of 3 by 2 must hold exactly 6 * 4 = 24 bytes; anything
    // else gives an empty string, as the surface would read past the end.
    const auto pixelCount = static_cast<std::size_t>(std::max(picture.width, 0)) * std::max(picture.height, 0);
    if (picture.rgba.empty() || picture.rgba.size() != pixelCount * 4) return {};
    std::vector<uint8_t> pixels = picture.rgba;  // the surface wants them writable
    // The surface borrows the pixels, which are declared before it and so are freed after it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return {};

    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    sink->type = SDL_RWOPS_UNKNOWN;
    // The stream holds only a pointer: the string must stay where it is until the stream is
    // closed.
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The writer only appends; it may ask where it is.
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // The position is always the end of the string, so a move by 0 from the current place or
        // the end can be answered, and others are refused.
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
    // The 1 hands the stream over to be closed, even on failure, so it must not be touched
    // afterwards. A half-written PNG is dropped.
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
