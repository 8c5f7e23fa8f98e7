/*
 * Walks the structure of a PNG or JPEG without decoding any pixels, and returns either its kind
 * and size or the reason for refusing it. CheckPicture picks the walk by the first bytes. Each
 * walk moves a Reader over the file, cuts out one chunk or segment at a time and gives the
 * dimensions to Sized. That result is held back until the end of the picture is reached, so a good
 * header alone does not pass.
 */
#include "platform/ui/PictureHeader.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8\xff";
// Indexed by PictureKind, so the order must match the enum's.
constexpr std::array<std::string_view, 2> kKindNames = {"PNG", "JPEG"};

// Reads forwards; every caller asks Has before it takes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    std::size_t Left() const { return bytes.size() - at; }
    // Comparing with what is left, instead of adding count to the position, cannot overflow. It
    // relies on the position never passing the end, which holds as long as callers ask here first.
    bool Has(std::size_t count) const { return count <= Left(); }
    std::uint8_t Peek(std::size_t ahead = 0) const { return static_cast<std::uint8_t>(bytes[at + ahead]); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes[at++]); }
    std::uint32_t BigEndian(int count) {
        std::uint32_t value = 0;
        while (count-- > 0) value = value << 8 | Byte();
        return value;
    }
    std::string_view Take(std::size_t count) { return bytes.substr(std::exchange(at, at + count), count); }
    void Skip(std::size_t count) { at += count; }
    // To the next 0xff, or to the end.
    void SkipToMarker() { at = std::min(bytes.find('\xff', at), bytes.size()); }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

template <typename... Args>
PictureCheck Refuse(fmt::format_string<Args...> why, Args&&... args) {
    return {std::nullopt, fmt::format(why, std::forward<Args>(args)...)};
}

// The limits are tested while the sides are still unsigned, so the casts to int below lose
// nothing.
PictureCheck Sized(PictureKind kind, std::uint32_t width, std::uint32_t height) {
    const auto name = kKindNames[static_cast<std::size_t>(kind)];
    if (width == 0 || height == 0) return Refuse("a {} of no pixels", name);
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return Refuse("a {} of {} x {} pixels, beyond {} x {}", name, width, height, kMaxPictureSide, kMaxPictureSide);
    }
    return {PictureHeader{kind, static_cast<int>(width), static_cast<int>(height)}, {}};
}

bool IsPngDepth(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        // Palette pictures stop at 8 bits, since a PNG palette holds no more than 256 colours.
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Chunk by chunk up to the end chunk, each inside the file.
PictureCheck CheckPng(std::string_view bytes) {
    constexpr std::uint32_t kLongestChunk = 0x7fff'ffff;
    // Besides its pixels a picture has a few: the decoder warns of each chunk that it dislikes, on the log.
    constexpr int kMostOtherChunks = 64;
    Reader file(bytes.substr(kPngSignature.size()));
    PictureCheck check = Refuse("a PNG that does not open with its header");
    bool hasPixels = false;
    int otherChunks = 0;
    // Each turn consumes at least 12 bytes, for length, type and checksum, so the loop ends even
    // when the chunks are empty.
    for (bool isFirst = true;; isFirst = false) {
        if (!file.Has(8)) return Refuse("a PNG that ends before its last chunk");
        const std::uint32_t length = file.BigEndian(4);
        const std::string_view type = file.Take(4);
        // Setting bit 0x20 turns capitals into small letters, so one range covers both. This comes
        // before the refusal below, which quotes the type.
        if (!std::ranges::all_of(type, [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; })) {
            return Refuse("a PNG with a chunk that is none");
        }
        // The 4 is for the checksum behind the data. The length is widened before the addition, so
        // a huge claim cannot wrap round to a small one.
        if (length > kLongestChunk || !file.Has(std::size_t{length} + 4)) {
            return Refuse("a PNG whose {} chunk claims {} bytes, past the end of the file", type, length);
        }
        Reader data(file.Take(length));
        file.Skip(4);  // the checksum, which the decoder checks
        if (isFirst) {
            // The exact length stands in for asking Has: two sides of 4 bytes and five single
            // bytes make 13.
            if (type != "IHDR" || length != 13) return check;
            const std::uint32_t width = data.BigEndian(4);
            const std::uint32_t height = data.BigEndian(4);
            const std::uint8_t depth = data.Byte(), colourType = data.Byte();
            const std::uint8_t compression = data.Byte(), filter = data.Byte(), interlace = data.Byte();
            if (!IsPngDepth(colourType, depth) || compression != 0 || filter != 0 || interlace > 1) {
                return Refuse("a PNG of an unknown kind of pixels");
            }
            if (check = Sized(PictureKind::Png, width, height); !check.header) return check;
        } else if (type == "IHDR") {
            return Refuse("a PNG of two headers");
        }
        hasPixels = hasPixels || type == "IDAT";
        // The header and the end chunk count too, which leaves room for 62 others; the 65th chunk
        // that is not IDAT is refused.
        if (type != "IDAT" && ++otherChunks > kMostOtherChunks) {
            return Refuse("a PNG of more than {} chunks", kMostOtherChunks);
        }
        // Whatever follows the end chunk is not looked at.
        if (type == "IEND") return hasPixels ? check : Refuse("a PNG without pixels");
    }
}

bool IsJpegFrame(std::uint8_t marker) {
    // The three exceptions lie within the range of frame markers but do not start a frame.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Segment by segment up to the end marker, each inside the file, through every scan of coded pixels.
PictureCheck CheckJpeg(std::string_view bytes) {
    constexpr std::uint8_t kProgressiveFrame = 0xc2, kScan = 0xda, kEnd = 0xd9;
    // Only the start marker's two bytes are skipped; the third byte matched by kJpegStart already
    // belongs to the next marker.
    Reader file(bytes.substr(2));
    PictureCheck check = Refuse("a JPEG without a frame");
    int scans = 0;
    for (;;) {
        if (!file.Has(2)) return Refuse("a JPEG that ends before its last segment");
        if (file.Byte() != 0xff) return Refuse("a JPEG with something between its segments");
        std::uint8_t marker = file.Byte();
        while (marker == 0xff && file.Has(1)) marker = file.Byte();  // fill bytes
        // A scan is accepted only after a frame, so once scans are counted, check holds a header.
        if (marker == kEnd) return scans > 0 ? check : Refuse("a JPEG without pixels");
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // markers without a segment
        // The marker can still be 0xff here only if the file ran out among fill bytes.
        if (marker == 0x00 || marker == 0xd8 || marker == 0xff) return Refuse("a JPEG with a marker that is none");
        if (!file.Has(2)) return Refuse("a JPEG that ends before its last segment");
        const std::uint32_t length = file.BigEndian(2);
        // The length includes its own two bytes. Anything below 2 would wrap round in the unsigned
        // subtraction, so that test comes first.
        if (length < 2 || !file.Has(length - 2)) {
            return Refuse("a JPEG whose segment {:02X} claims {} bytes, past the end of the file", marker, length);
        }
        Reader segment(file.Take(length - 2));
        if (IsJpegFrame(marker)) {
            if (check.header) return Refuse("a JPEG of two frames");
            if (marker > kProgressiveFrame) return Refuse("a kind of JPEG that no profile picture is");
            if (!segment.Has(6)) return Refuse("a JPEG of an unknown kind of pixels");
            const std::uint8_t precision = segment.Byte();
            const std::uint32_t height = segment.BigEndian(2);
            const std::uint32_t width = segment.BigEndian(2);
            const std::uint8_t components = segment.Byte();
            // Each component takes three bytes, and nothing may follow them: three components
            // leave exactly 9 bytes after the six already read.
            if (precision != 8 || (components != 1 && components != 3) || segment.Left() != 3u * components) {
                return Refuse("a JPEG of an unknown kind of pixels");
            }
            if (check = Sized(PictureKind::Jpeg, width, height); !check.header) return check;
        } else if (marker == kScan) {
            if (!check.header) return Refuse("a JPEG whose pixels come before its frame");
            if (++scans > kMaxJpegScans) return Refuse("a JPEG of more than {} scans", kMaxJpegScans);
            // The coded pixels run to the next marker that is neither a stuffed 0xff nor a restart.
            for (file.SkipToMarker(); file.Has(2); file.SkipToMarker()) {
                const std::uint8_t next = file.Peek(1);
                if (next != 0x00 && next != 0xff && (next < 0xd0 || next > 0xd7)) break;
                // A stuffed byte or a restart is passed whole, while after 0xff 0xff only the
                // first goes, as the second may begin a real marker. On a break the position stays
                // on that marker's 0xff, where the outer loop expects it.
                file.Skip(next == 0xff ? 1 : 2);
            }
        }
    }
}

}  // namespace

PictureCheck CheckPicture(std::string_view bytes) {
    // The size comes first, which bounds the work of both walks. The matched signatures also
    // guarantee the bytes that each walk cuts off at its start.
    if (bytes.size() > kMaxPictureBytes) return Refuse("a file of {} bytes, beyond {}", bytes.size(), kMaxPictureBytes);
    if (bytes.starts_with(kPngSignature)) return CheckPng(bytes);
    if (bytes.starts_with(kJpegStart)) return CheckJpeg(bytes);
    return Refuse("no PNG or JPEG file");
}

}  // namespace engine
