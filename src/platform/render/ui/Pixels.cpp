/*
 * Converts SDL surfaces into plain RGBA pictures and reworks their pixels for the UI:
 * premultiplying, greying, shrinking and framing. Pictures are tightly packed rows, top first,
 * four bytes to a pixel, and a flag on each tells whether its colours are already multiplied by
 * alpha. Functions that build a new picture start from Blank and find their bytes through Offset.
 */
#include "platform/render/ui/Pixels.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Where a pixel's bytes start, in a size that no picture wraps.
size_t Offset(int x, int y, int width) {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

// Negative sizes become 0, and the bytes start at zero, which is fully transparent.
SpritePixels Blank(int width, int height, bool premultiplied) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    return {width, height, std::vector<uint8_t>(Offset(0, height, width)), premultiplied};
}

// Shrinks the rows to `length` and turns them into columns, so that two calls shrink both ways.
SpritePixels ShrinkRowsAndTranspose(const SpritePixels& source, int length) {
    // The result is as wide as the source is high. It is flagged as premultiplied, so the source
    // must be too; plain colours would let clear pixels tint the average.
    SpritePixels result = Blank(source.height, length, true);
    const float span = static_cast<float>(source.width) / static_cast<float>(length);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < length; ++x) {
            const float from = x * span;
            const float to = from + span;
            std::array<float, 4> sum{};
            // Each source pixel counts by how much of it is covered. Shrinking 10 to 4 gives a
            // span of 2.5, so result pixel 1 covers 2.5 to 5: half of pixel 2, and all of 3 and 4.
            // The check against the width stops a rounded-up end from reading past the row.
            for (int i = static_cast<int>(from); i < to && i < source.width; ++i) {
                const float weight = std::min<float>(i + 1, to) - std::max<float>(i, from);
                const uint8_t* pixel = source.rgba.data() + Offset(i, y, source.width);
                for (int c = 0; c < 4; ++c) sum[c] += weight * pixel[c];
            }
            uint8_t* pixel = result.rgba.data() + Offset(y, x, result.width);
            for (int c = 0; c < 4; ++c) pixel[c] = static_cast<uint8_t>(std::lround(sum[c] / span));
        }
    }
    return result;
}

}  // namespace

SpritePixels TakePixels(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return {};

    SpritePixels picture = Blank(converted->w, converted->h, false);
    const auto* rows = static_cast<const uint8_t*>(converted->pixels);
    // Copied row by row, since a surface's pitch may be larger than its width in bytes.
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(rows + static_cast<size_t>(y) * static_cast<size_t>(converted->pitch),
                    static_cast<size_t>(picture.width) * 4, picture.rgba.data() + Offset(0, y, picture.width));
    }
    SDL_FreeSurface(converted);
    return picture;
}

void Premultiply(SpritePixels& picture) {
    if (picture.premultiplied) return;
    picture.premultiplied = true;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        uint8_t* pixel = &picture.rgba[i];
        // Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, not 100.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
}

void Unpremultiply(SpritePixels& picture) {
    if (!picture.premultiplied) return;
    picture.premultiplied = false;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        uint8_t* pixel = &picture.rgba[i];
        // Clear pixels have no colour to recover, and dividing by their alpha would fail. Faint
        // ones come back coarsely: 200 at alpha 1 is stored as 1 and returns as 255.
        if (pixel[3] == 0) continue;
        for (int c = 0; c < 3; ++c) {
            pixel[c] = static_cast<uint8_t>(std::min((pixel[c] * 255 + pixel[3] / 2) / pixel[3], 255));
        }
    }
}

void Desaturate(SpritePixels& picture) {
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        uint8_t* pixel = &picture.rgba[i];
        // The weights add up to 1 and alpha is untouched, so this suits premultiplied and plain
        // pictures alike.
        std::fill_n(pixel, 3, static_cast<uint8_t>(Greyness(pixel[0], pixel[1], pixel[2])));
    }
}

SpritePixels ShrunkTo(SpritePixels picture, int side) {
    const int longer = std::max(picture.width, picture.height);
    if (longer <= side) return picture;
    // Rounds to the nearest but keeps at least one pixel: 300 by 100 shrunk to 64 gives 64 by 21,
    // and 1000 by 2 gives 64 by 1.
    const auto shrunk = [&](int length) { return std::max(1, (length * side + longer / 2) / longer); };
    return ShrinkRowsAndTranspose(ShrinkRowsAndTranspose(picture, shrunk(picture.width)), shrunk(picture.height));
}

SpritePixels Framed(const SpritePixels& picture) {
    // The border is what the copy below leaves untouched of the blank picture.
    SpritePixels framed = Blank(picture.width + 2, picture.height + 2, picture.premultiplied);
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.rgba.data() + Offset(0, y, picture.width), static_cast<size_t>(picture.width) * 4,
                    framed.rgba.data() + Offset(1, y + 1, framed.width));
    }
    return framed;
}

}  // namespace engine
