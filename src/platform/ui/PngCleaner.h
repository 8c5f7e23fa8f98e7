#pragma once

#include <string>
#include <string_view>

// A PNG from outside, made into the file that its decoder is handed. Bounding the bytes is not enough: a megabyte of
// pixel data may inflate to gigabytes, and a text chunk to as much again, all of it inflated in one frame. So only the
// chunks that a picture needs are kept, each whose checksum holds, and the pixel data is inflated here once, into a
// small scratch buffer, to see that it ends with the rows that the header promises, no sooner and no later. What is
// left costs the decoder no more than the picture itself, and gives it nothing to warn of.
namespace engine {

struct CleanedPng {
    std::string bytes;    // the file to decode; empty when refused
    std::string refusal;  // why, for the log: "a PNG whose pixels go on past its 1 rows"
};

// For a file that CheckPicture has let pass.
CleanedPng CleanPng(std::string_view checked);

}  // namespace engine
