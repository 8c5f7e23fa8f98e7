// Picture files from outside, whatever a server or a save holds: the header check, and the decoder of the kind it
// lets pass. A refusal says why; a picture comes out whole and within the side asked for.

#include "Guided.h"
#include "platform/ui/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::guided::Require;
    constexpr int kSide = 128;
    const engine::DecodedPicture picture = engine::DecodePicture(velmora::guided::AsText(data, size), kSide);
    const engine::SpritePixels& pixels = picture.pixels;
    if (pixels.rgba.empty()) {
        Require(!picture.refusal.empty(), "a picture is refused without a reason");
        return 0;
    }
    Require(pixels.width > 0 && pixels.height > 0 && pixels.width <= kSide && pixels.height <= kSide,
            "a picture comes out beyond its side");
    Require(pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4,
            "a picture's pixels do not fill it");
    return 0;
}
