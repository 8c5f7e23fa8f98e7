#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

namespace engine {

// Decides where letters and sprites lie in the one texture that the whole UI is drawn from. Each is made on first
// use, a sprite once for each step of size at which it shows; the letters new in a frame are made together, on several
// threads, as their uploads are taken. The pass that owns the texture uploads what is new.
// Its width sets the largest step a picture may take; its height only how much fits, so it can start low and grow.
class Atlas {
public:
    struct Entry {
        Rect uv;
        Rect area;  // a letter: in ems from the pen; a sprite: its pixels
    };
    struct Upload {
        glm::ivec2 corner;
        std::shared_ptr<const SpritePixels> pixels;
    };

    explicit Atlas(glm::ivec2 size) : size(size) {}
    // An atlas of this size that takes over what the one given has made since its uploads were last taken, so that a
    // frame that starts the atlas over makes no letter and paints no picture twice.
    Atlas(glm::ivec2 size, Atlas&& previous);

    // Null when there is no such picture, or no room for it.
    const Entry* Letter(char32_t character);
    const Entry* Picture(const Sprite& sprite, float pixels, bool grey);

    glm::ivec2 Size() const { return size; }
    // Something found no room: start a new atlas and paint the frame again.
    bool IsFull() const { return full; }
    std::vector<Upload> TakeUploads();

private:
    // The lowest free row over a stretch of columns; together they run across the whole width, left to right.
    struct Skyline {
        int left, width, top;
    };
    using PictureKey = std::tuple<std::string, int /*revision*/, int /*pixels*/, bool /*grey*/>;
    // Framed, ready to upload; null when there is nothing to show.
    struct Made {
        std::shared_ptr<const SpritePixels> pixels;
        Rect area;
    };
    // A letter that has its place, but whose field is made with the others at the end of the frame.
    struct Unmade {
        font::LetterDrawing letter;
        std::shared_ptr<SpritePixels> framed;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 extent);
    static Made Frame(const SpritePixels& pixels, const Rect& area);
    std::optional<Entry> Add(const Made& made);
    void MakeLetters();

    glm::ivec2 size;
    bool full = false;
    std::vector<Skyline> skyline{{0, size.x, 0}};
    std::vector<Upload> uploads;
    std::unordered_map<char32_t, std::optional<Entry>> letters;
    std::map<PictureKey, std::optional<Entry>> pictures;
    std::unordered_map<char32_t, Made> madeLetters;
    std::map<PictureKey, Made> madePictures;
    std::vector<Unmade> unmade;
};

}  // namespace engine
