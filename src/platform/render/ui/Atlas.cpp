#include "platform/render/ui/Atlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "platform/render/ui/Font.h"
#include "platform/render/ui/Pixels.h"
#include "platform/render/ui/SpriteSource.h"

namespace engine {
namespace {

constexpr std::array kSizeSteps{32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024};
constexpr int kLargestPicturesAcross = 4;
// A drawing waiting for its field takes up to two hundred kilobytes: a frame of many new letters makes them in batches.
constexpr std::size_t kMostUnmadeLetters = 64;
constexpr unsigned kMostThreads = 8;

int SizeStep(float pixels) {
    const auto step = std::ranges::find_if(kSizeSteps, [&](int size) { return size + 1 >= pixels; });
    return step == kSizeSteps.end() ? kSizeSteps.back() : *step;
}

std::size_t ThreadsFor(std::size_t jobs) {
    return std::min<std::size_t>({jobs, std::max(1U, std::thread::hardware_concurrency()), kMostThreads});
}

// Runs each of `count` jobs once, on this thread and others to make `threads`; each job is told which it runs on.
void EachAtOnce(std::size_t count, std::size_t threads, const std::function<void(std::size_t, std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&](std::size_t thread) {
        for (std::size_t i = next++; i < count; i = next++) job(i, thread);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t thread = 1; thread < threads; ++thread) {
        helpers.push_back(std::async(std::launch::async, work, thread));
    }
    work(0);
    for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace

Atlas::Atlas(glm::ivec2 size, Atlas&& previous)
    : size(size),
      madeLetters(std::move(previous.madeLetters)),
      madePictures(std::move(previous.madePictures)),
      unmade(std::move(previous.unmade)) {}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    MakeLetters();
    madeLetters.clear();
    madePictures.clear();
    return std::exchange(uploads, {});
}

const Atlas::Entry* Atlas::Letter(char32_t character) {
    const auto [known, isNew] = letters.try_emplace(character);
    if (isNew) {
        auto [made, isUnmade] = madeLetters.try_emplace(character);
        if (isUnmade) {
            font::LetterDrawing letter = font::DrawLetter(character);
            auto framed = std::make_shared<SpritePixels>(SpritePixels{letter.size.x + 2, letter.size.y + 2, {}});
            made->second = {framed, letter.area};
            unmade.push_back({std::move(letter), std::move(framed)});
            if (unmade.size() == kMostUnmadeLetters) MakeLetters();
        }
        known->second = Add(made->second);
    }
    return known->second ? &*known->second : nullptr;
}

const Atlas::Entry* Atlas::Picture(const Sprite& sprite, float pixels, bool grey) {
    const int step = std::min(SizeStep(pixels), size.x / kLargestPicturesAcross);
    const PictureKey key{sprite.Key(), SpriteRevision(sprite), step, grey};
    const auto [known, isNew] = pictures.try_emplace(key);
    if (isNew) {
        auto [made, isUnmade] = madePictures.try_emplace(key);
        if (isUnmade) {
            SpritePixels picture = PaintSprite(sprite, step);
            if (grey) Desaturate(picture);
            made->second = Frame(picture, {{0, 0}, Vec2(picture.width, picture.height)});
        }
        known->second = Add(made->second);
    }
    return known->second ? &*known->second : nullptr;
}

// Each goes as near the top as it can, at the left edge of one stretch of the skyline, resting on whichever of the
// stretches it covers is filled the furthest down.
std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 extent) {
    std::optional<glm::ivec2> best;
    std::size_t bestFirst = 0;
    for (std::size_t first = 0; first < skyline.size(); ++first) {
        const int left = skyline[first].left;
        if (left + extent.x > size.x) break;
        int top = 0;
        for (std::size_t i = first; i < skyline.size() && skyline[i].left < left + extent.x; ++i) {
            top = std::max(top, skyline[i].top);
        }
        if (top + extent.y <= size.y && (!best || top < best->y)) {
            best = glm::ivec2(left, top);
            bestFirst = first;
        }
    }
    if (!best) {
        full = true;
        return std::nullopt;
    }

    // The stretches it covers wholly give way to one along its bottom edge; one it covers in part keeps the rest.
    const int right = best->x + extent.x;
    auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(bestFirst);
    auto after = covered;
    while (after != skyline.end() && after->left + after->width <= right) ++after;
    if (after != skyline.end() && after->left < right) {
        after->width -= right - after->left;
        after->left = right;
    }
    skyline.insert(skyline.erase(covered, after), {best->x, extent.x, best->y + extent.y});
    return best;
}

// Everything is allotted here, on the thread that draws the UI: a room for each thread, and each letter's picture.
void Atlas::MakeLetters() {
    glm::ivec2 largest{0};
    for (Unmade& letter : unmade) {
        largest = glm::max(largest, letter.letter.size);
        SpritePixels& framed = *letter.framed;
        framed.rgba.assign(static_cast<std::size_t>(framed.width * framed.height) * 4, 0);
        framed.premultiplied = true;
    }
    const std::size_t threads = ThreadsFor(unmade.size());
    std::vector<font::FieldRoom> rooms;
    rooms.reserve(threads);
    for (std::size_t thread = 0; thread < threads; ++thread) rooms.emplace_back(largest);
    EachAtOnce(unmade.size(), threads, [&](std::size_t i, std::size_t thread) {
        font::MakeField(unmade[i].letter, rooms[thread], *unmade[i].framed, {1, 1});
    });
    unmade.clear();
}

Atlas::Made Atlas::Frame(const SpritePixels& pixels, const Rect& area) {
    if (pixels.rgba.empty()) return {nullptr, area};
    return {std::make_shared<const SpritePixels>(Framed(pixels)), area};
}

std::optional<Atlas::Entry> Atlas::Add(const Made& made) {
    if (!made.pixels) return std::nullopt;
    const glm::ivec2 framed{made.pixels->width, made.pixels->height};
    const auto corner = Reserve(framed);
    if (!corner) return std::nullopt;
    uploads.push_back({*corner, made.pixels});

    // Rows are stored top first, so the picture's lower edge has the larger v.
    const Vec2 topLeft = Vec2(*corner + 1) / Vec2(size);
    const Vec2 extent = Vec2(framed - 2) / Vec2(size);
    return Entry{{{topLeft.x, topLeft.y + extent.y}, {topLeft.x + extent.x, topLeft.y}}, made.area};
}

}  // namespace engine
