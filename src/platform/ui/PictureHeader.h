#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a picture from outside (a download, a save) says of itself, read before any decoder sees it. A decoder believes
// a header: a file of a few bytes can make it ask for gigabytes, or read on for ever past the end. So only the kinds of
// file that a profile picture comes in pass, no larger than one ever is, and with every length inside the file.
namespace engine {

constexpr int kMaxPictureSide = 1024;
// Half of what a reply may hold: a profile picture of the largest side takes a few hundred kilobytes.
constexpr std::size_t kMaxPictureBytes = std::size_t{2} << 20;
// A progressive JPEG needs ten or so; each further scan costs a pass over the whole picture.
constexpr int kMaxJpegScans = 64;

// Not GIF: its decoder here frees memory that it never took, on some files whose every block lies inside them.
enum class PictureKind { Png, Jpeg };

struct PictureHeader {
    PictureKind kind;
    int width;
    int height;
};

struct PictureCheck {
    std::optional<PictureHeader> header;
    std::string refusal;  // why there is no header, for the log: "a PNG of 32769 x 32769 pixels, beyond 1024 x 1024"
};

PictureCheck CheckPicture(std::string_view bytes);

}  // namespace engine
