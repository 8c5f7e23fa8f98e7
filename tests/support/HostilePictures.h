#pragma once

#include <string>
#include <string_view>
#include <vector>

// Picture files as a server may send them in place of a profile picture, made here rather than kept as files: most
// claim far more pixels than they hold or inflate to far more than they are, and the biggest are megabytes of zeros or
// noise.
namespace velmora::pictures {

struct File {
    std::string name;
    std::string bytes;
    bool isPicture;       // one that a profile picture may be: it is shown and kept
    std::string refusal;  // otherwise, part of the line that the game logs of it
};

// A grey PNG of zeros, its rows deflated as they are made, so that even 32769 x 32769 takes a second and a megabyte.
std::string GreyPng(int width, int height);
// Pictures of noise, which no compression shrinks: a valid file of a few megabytes.
std::string NoisePng(int width, int height);
std::string NoiseJpeg(int width, int height, int quality);

// As a save keeps a picture.
std::string Base64(std::string_view bytes);

// Every file of the table, the pictures among them.
const std::vector<File>& HostileFiles();

}  // namespace velmora::pictures
