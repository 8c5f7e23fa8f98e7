#pragma once

#include "platform/ui/Sprite.h"

struct SDL_Surface;

namespace engine {

// Copies and frees the surface. Null gives an empty picture.
SpritePixels TakePixels(SDL_Surface* surface);

void Premultiply(SpritePixels& picture);
void Unpremultiply(SpritePixels& picture);
void Desaturate(SpritePixels& picture);
// Averages a premultiplied picture down until its longer side is at most `side`.
SpritePixels ShrunkTo(SpritePixels picture, int side);
// With a transparent pixel all round, so that filtering never reads an atlas neighbour.
SpritePixels Framed(const SpritePixels& picture);

// How light a colour looks once it is drawn in grey.
constexpr float Greyness(float red, float green, float blue) {
    return 0.3f * red + 0.55f * green + 0.15f * blue;
}

}  // namespace engine
