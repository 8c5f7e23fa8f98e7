#include "platform/ui/PngCleaner.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kPaletteColours = 3;

struct Chunk {
    std::string_view type;
    std::string_view data;
    bool isSound;  // its checksum holds
};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string BigEndianBytes(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0) {
    // The check bounds a file to a few megabytes, far below what one call takes.
    return static_cast<std::uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string ChunkBytes(std::string_view type, std::string_view data) {
    return BigEndianBytes(static_cast<std::uint32_t>(data.size())) + std::string(type) + std::string(data) +
           BigEndianBytes(Crc(data, Crc(type)));
}

// Chunk after chunk up to the end chunk; CheckPicture saw that each lies inside the file.
std::vector<Chunk> Chunks(std::string_view file) {
    std::vector<Chunk> chunks;
    for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
        const std::uint32_t length = BigEndian(file.substr(at));
        if (length > file.size() - at - 12) break;
        const std::string_view typed = file.substr(at + 4, 4 + std::size_t{length});
        chunks.push_back({typed.substr(0, 4), typed.substr(4), Crc(typed) == BigEndian(file.substr(at + 8 + length))});
        at += 12 + std::size_t{length};
        if (chunks.back().type == "IEND") break;
    }
    return chunks;
}

struct Layout {
    std::uint32_t width;
    std::uint32_t height;
    std::uint8_t depth;
    std::uint8_t colourType;
    bool isInterlaced;

    std::uint64_t RowBytes(std::uint64_t pixels) const {
        constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};  // by colour type
        return (pixels * depth * kChannels.at(colourType) + 7) / 8;
    }

    // Each row starts with its filter's byte; an interlaced picture is seven smaller ones, and one with no pixels
    // has no rows at all.
    std::uint64_t PixelBytes() const {
        if (!isInterlaced) return height * (1 + RowBytes(width));
        struct Pass {
            std::uint32_t x, y, stepX, stepY;
        };
        constexpr std::array<Pass, 7> kPasses = {
            {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        std::uint64_t bytes = 0;
        for (const Pass& pass : kPasses) {
            const std::uint64_t columns = width > pass.x ? (width - pass.x + pass.stepX - 1) / pass.stepX : 0;
            const std::uint64_t rows = height > pass.y ? (height - pass.y + pass.stepY - 1) / pass.stepY : 0;
            if (columns > 0) bytes += rows * (1 + RowBytes(columns));
        }
        return bytes;
    }
};

Layout LayoutOf(std::string_view header) {
    return {BigEndian(header), BigEndian(header.substr(4)), static_cast<std::uint8_t>(header[8]),
            static_cast<std::uint8_t>(header[9]), header[12] != 0};
}

// What stands in the way of the pixel data ending with its last row, if anything; `pixels` is then cut to the end of
// its stream. The data is inflated only until one byte past the rows, so a stream that goes on for gigabytes costs as
// little as one that stops.
std::optional<std::string> CutToRows(std::string& pixels, std::uint64_t rowBytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "a PNG that cannot be inflated here";
    stream.next_in = reinterpret_cast<Bytef*>(pixels.data());
    stream.avail_in = static_cast<uInt>(pixels.size());
    std::array<Bytef, 1 << 16> scratch{};
    std::uint64_t inflated = 0;
    int result = Z_OK;
    while (result == Z_OK && inflated <= rowBytes) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(std::min<std::uint64_t>(scratch.size(), rowBytes + 1 - inflated));
        result = inflate(&stream, Z_NO_FLUSH);
        inflated += stream.next_out - scratch.data();
    }
    pixels.erase(pixels.size() - stream.avail_in);
    inflateEnd(&stream);
    if (inflated > rowBytes) return fmt::format("a PNG whose pixels go on past the {} bytes of its rows", rowBytes);
    if (result == Z_STREAM_END && inflated == rowBytes) return std::nullopt;
    if (result == Z_BUF_ERROR && inflated == rowBytes) return "a PNG whose pixel data is cut short";
    if (result == Z_STREAM_END || result == Z_BUF_ERROR) {
        return fmt::format("a PNG whose pixels end after {} of the {} bytes of its rows", inflated, rowBytes);
    }
    return "a PNG whose pixels do not inflate";
}

}  // namespace

CleanedPng CleanPng(std::string_view checked) {
    const std::vector<Chunk> chunks = Chunks(checked);
    if (chunks.empty() || chunks.front().type != "IHDR" || chunks.front().data.size() != 13) {
        return {{}, "a PNG that does not open with its header"};
    }
    const Layout layout = LayoutOf(chunks.front().data);
    std::optional<Chunk> palette, transparency;
    std::string pixels;
    for (const Chunk& chunk : chunks) {
        const bool isCritical = chunk.type == "IHDR" || chunk.type == "PLTE" || chunk.type == "IDAT";
        if (isCritical && !chunk.isSound)
            return {{}, fmt::format("a PNG whose {} chunk fails its checksum", chunk.type)};
        const bool isBeforePixels = pixels.empty();
        if (chunk.type == "IDAT") {
            pixels += chunk.data;
        } else if (chunk.type == "PLTE" && layout.colourType == kPaletteColours && isBeforePixels && !palette) {
            const std::size_t colours = chunk.data.size() / 3;
            if (chunk.data.size() % 3 != 0 || colours == 0 || colours > 256) return {{}, "a PNG of a broken palette"};
            palette = chunk;
        } else if (chunk.type == "tRNS" && chunk.isSound && isBeforePixels && !transparency) {
            // One grey value, one colour, or an alpha for each colour of the palette at most.
            const std::size_t size = chunk.data.size();
            const bool fits = layout.colourType == 0   ? size == 2
                              : layout.colourType == 2 ? size == 6
                                                       : layout.colourType == kPaletteColours && palette && size > 0 &&
                                                             size <= palette->data.size() / 3;
            if (fits) transparency = chunk;
        }
        // Everything else says nothing of the pixels that a profile picture shows: it is left out unread.
    }
    if (layout.colourType == kPaletteColours && !palette) return {{}, "a PNG of a palette without one"};
    if (pixels.empty()) return {{}, "a PNG without pixels"};
    if (auto fault = CutToRows(pixels, layout.PixelBytes())) return {{}, std::move(*fault)};

    std::string clean = std::string(kSignature) + ChunkBytes("IHDR", chunks.front().data);
    if (palette) clean += ChunkBytes("PLTE", palette->data);
    if (transparency) clean += ChunkBytes("tRNS", transparency->data);
    return {clean + ChunkBytes("IDAT", pixels) + ChunkBytes("IEND", ""), {}};
}

}  // namespace engine
