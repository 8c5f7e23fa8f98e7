/*
 * Builds picture files in memory, some sound and some whose headers, chunk lengths or pixel data
 * do not agree, and lists them with a flag and a message for each. PNGs that must be wrong in a
 * chosen way are put together chunk by chunk over zlib streams of zeros, while ordinary ones come
 * from SDL_image or libpng's own writer. The JPEG and GIF makers write a false size over or around
 * a small picture's data. Noise comes from fixed seeds, so its pixels are the same on every run. A
 * library that fails to produce its part ends the work with a runtime_error.
 */
#include "support/HostilePictures.h"

#include <SDL2/SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace velmora::pictures {
namespace {

using namespace std::string_literals;

// Has no NUL among its bytes, so the view made from the plain literal is whole.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// These two are the colour type byte of a PNG header, with the same values as libpng's constants.
constexpr char kGrey = 0;
constexpr char kPalette = 3;

// Each cast keeps the low eight bits of its shift: 100,000 is 0x186A0 and becomes 00 01 86 A0.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Keeps the low 16 bits only, so values must stay below 65,536: 30,000 becomes 75 30, and 30 75
// from LittleEndian16.
std::string BigEndian16(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string LittleEndian16(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// The length counts the data alone, but the checksum covers type and data. An empty chunk is
// therefore 12 bytes: length, type and checksum.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(static_cast<std::uint32_t>(crc));
}

// Thirteen bytes: two sizes of four, a depth of 8 bits, the colour type, then zeros for
// compression, filter and no interlacing. The `s` suffix keeps those zeros, which a plain literal
// would lose at its first NUL.
std::string Header(int width, int height, char colourType) {
    return BigEndian(width) + BigEndian(height) + '\x08' + colourType + "\0\0\0"s;
}

// `rows` zero rows of `rowBytes`, each after its filter byte. Runs of one byte are all there is to find.
std::string DeflatedZeroRows(int rowBytes, int rows) {
    constexpr int kWindowBits = 15, kMemoryLevel = 9;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_RLE) != Z_OK) {
        throw std::runtime_error("zlib will not deflate");
    }
    // The extra byte is the row's filter type, where zero means unfiltered. One row serves for
    // all, so memory does not grow with the picture's pixels.
    const std::string row(static_cast<std::size_t>(rowBytes) + 1, '\0');
    std::string deflated;
    char out[1 << 16];
    // The turn past the last row brings no input; it only finishes the stream, so zlib writes what
    // it still holds and its checksum.
    for (int y = 0; y <= rows; ++y) {
        const bool isLast = y == rows;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = isLast ? 0 : static_cast<uInt>(row.size());
        // A full output buffer may mean that more is waiting, so the loop goes on until a call
        // leaves room in it.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

// `count` zero bytes, deflated with a zlib wrapper. Past its first stretch every stretch of zeros deflates to the same
// bytes, so the stream is one stretch repeated: two billion zeros take no longer to make than a few dozen million.
std::string DeflatedZeros(std::uint64_t count) {
    constexpr uInt kStretch = 1 << 24;
    constexpr int kWindowBits = 15, kMemoryLevel = 9;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_RLE) != Z_OK) {
        throw std::runtime_error("zlib will not deflate");
    }
    // One block of zeros feeds every call, so no call may ask for more than kStretch.
    const std::string zeros(kStretch, '\0');
    // Continues the same stream on every call. A sync flush ends the output on a whole byte, which
    // is what lets a piece be copied and joined to others; Z_FINISH may come only once, last.
    const auto deflated = [&](uInt size, int flush) {
        std::string out;
        char buffer[1 << 16];
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = size;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0 || stream.avail_in > 0);
        return out;
    };
    // The first stretch stands alone because it also holds the zlib header and has nothing before
    // it to refer back to.
    std::string out = deflated(static_cast<uInt>(std::min<std::uint64_t>(count, kStretch)), Z_SYNC_FLUSH);
    std::uint64_t left = count - std::min<std::uint64_t>(count, kStretch);
    // Two whole stretches are needed here, as the second is made only to prove that the first may
    // be repeated.
    if (left >= 2 * std::uint64_t{kStretch}) {
        const std::string stretch = deflated(kStretch, Z_SYNC_FLUSH);
        if (deflated(kStretch, Z_SYNC_FLUSH) != stretch) throw std::runtime_error("zeros deflate unevenly");
        // For 2,000,000,002 zeros: one stretch of 16,777,216 came first, these two follow, the
        // loop adds 116 copies, and 3,511,298 zeros are left for the finish.
        for (left -= 2 * std::uint64_t{kStretch}, out += stretch + stretch; left >= kStretch; left -= kStretch) {
            out += stretch;
        }
    }
    // Runs at most once, when too little was left to compare two stretches. 32 MiB is two
    // stretches: one is made above, one here, and the finish then gets no input but still closes
    // the stream.
    for (; left >= kStretch; left -= kStretch) out += deflated(kStretch, Z_SYNC_FLUSH);
    out += deflated(static_cast<uInt>(left), Z_FINISH);
    deflateEnd(&stream);
    // The checksum of zeros only counts them.
    constexpr std::uint32_t kAdlerBase = 65521;
    // zlib counted only the zeros it was given, not the copied stretches, so its trailer is
    // replaced. Over zeros the low half of Adler-32 stays 1 and the high half grows by one per
    // byte: two zeros give 00 02 00 01.
    out.replace(out.size() - 4, 4, BigEndian(static_cast<std::uint32_t>(count % kAdlerBase) << 16 | 1));
    return out;
}

// The other chunks go before the pixel data, so a reader going in order meets them first. All
// pixel data goes into a single IDAT.
std::string Png(const std::string& header, std::string_view data, std::string_view otherChunks = "") {
    return std::string(kPngSignature) + Chunk("IHDR", header) + std::string(otherChunks) + Chunk("IDAT", data) +
           Chunk("IEND", "");
}

// A grey picture whose pixel data goes on with `tail` zeros past its rows.
std::string GreyPngGoingOn(int width, int height, std::uint64_t tail) {
    // Each grey row is its width plus a filter byte: 1024 x 1024 needs 1025 * 1024 = 1,049,600
    // bytes before the tail begins. The product is taken in 64 bits.
    return Png(Header(width, height, kGrey),
               DeflatedZeros(std::uint64_t{1 + static_cast<unsigned>(width)} * height + tail));
}

// Two zeros are the whole pixel data, a filter byte and one grey byte, so the picture itself is
// complete whatever the chunks hold.
std::string OnePixelWithChunks(const std::string& chunks) {
    return Png(Header(1, 1, kGrey), DeflatedZeros(2), chunks);
}

std::string Repeated(const std::string& part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += part;
    return whole;
}

// A chunk ends with its checksum, so inverting the last byte always breaks that and leaves length,
// type and data as they were.
std::string WithBadChecksum(std::string chunk) {
    chunk.back() = static_cast<char>(~chunk.back());
    return chunk;
}

// Filled by position in HostileFiles, so the order of the fields matters. Colour type and depth
// are passed to libpng as they are.
struct Layout {
    int width;
    int height;
    int colourType;
    int depth;
    bool isInterlaced;
};

// Its rows are made by the PNG library's own writer, not by the code that reads them back. The writer jumps back here
// on an error, so nothing in this function may need destroying.
bool WriteLibraryPng(const Layout& layout, std::string* file, std::vector<png_bytep>* rows, png_colorp palette) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp gives zero when first called and non-zero when libpng jumps back after an error.
    // Neither pointer changes in between, so both can still be destroyed here. If creating either
    // struct failed, the test stops before setjmp.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // libpng hands the file over piece by piece. The string travels as its I/O pointer because a C
    // callback cannot capture anything.
    png_set_write_fn(
        png, file,
        [](png_structp self, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, layout.width, layout.height, layout.depth, layout.colourType,
                 layout.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        // A depth of 2 gives four colours, one for each alpha. The minimum below matters at depth
        // 1, where the palette has two colours and may not have more alphas than that.
        const int colours = 1 << layout.depth;
        png_set_PLTE(png, info, palette, colours);
        const png_byte alphas[] = {0, 64, 128, 255};
        png_set_tRNS(png, info, alphas, std::min(colours, 4), nullptr);
    }
    png_write_info(png, info);
    // Takes whole rows even for an interlaced picture; libpng makes the passes itself.
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Owns the pixels, row pointers and output string, so that an error jump inside WriteLibraryPng
// skips no destructor.
std::string LibraryPng(Layout layout) {
    // Indexed by PNG colour type: grey, RGB, palette, grey with alpha and RGBA sit at 0, 2, 3, 4
    // and 6. The zeros at 1 and 5 mark numbers that are no colour type.
    constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};
    // Rounds a row's bits up to whole bytes: five palette pixels of 2 bits are 10 bits, and (10 +
    // 7) / 8 gives 2 bytes.
    const std::size_t rowBytes =
        (std::size_t{static_cast<unsigned>(layout.width)} * layout.depth * kChannels.at(layout.colourType) + 7) / 8;
    std::vector<std::uint8_t> pixels(rowBytes * layout.height);
    std::uint32_t seed = 54321;
    // The multiplication is meant to wrap at 32 bits. The top byte is taken because the low bits
    // of such a generator repeat soonest.
    for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
    std::vector<png_bytep> rows;
    // The row pointers lead into `pixels`, which must not be resized from here on.
    for (int y = 0; y < layout.height; ++y) rows.push_back(pixels.data() + rowBytes * y);
    std::array<png_color, 256> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {static_cast<png_byte>(i), 100, static_cast<png_byte>(255 - i)};
    std::string file;
    if (!WriteLibraryPng(layout, &file, &rows, palette.data())) throw std::runtime_error("libpng will not write");
    return file;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Noise(int width, int height, Uint32 format) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    std::uint32_t seed = 12345;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // Goes by pitch rather than width, so any padding at the end of a row is filled as well.
    for (int i = 0; i < surface->pitch * height; ++i) {
        seed = seed * 1664525 + 1013904223;
        pixels[i] = static_cast<std::uint8_t>(seed >> 24);
    }
    return surface;
}

// What a saver writes into memory of that size.
template <typename Save>
std::string Saved(std::size_t capacity, Save save) {
    // A memory stream cannot grow, so the capacity must cover the largest result; a saver that
    // runs out of room fails. The position afterwards is the length to keep, and must be read
    // before the stream is closed.
    std::string bytes(capacity, '\0');
    SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (save(sink) != 0) throw std::runtime_error(SDL_GetError());
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(sink)));
    SDL_RWclose(sink);
    return bytes;
}

std::string Jpeg(SDL_Surface* surface, int quality) {
    // Twice the raw pixels plus room for headers: a 16 x 16 RGB picture has rows of 48 bytes and
    // gets 48 * 16 * 2 + 4096 = 5,632.
    const auto capacity = static_cast<std::size_t>(surface->pitch) * surface->h * 2 + 4096;
    // The 0 tells SDL_image not to close the sink, which Saved still has to ask for its position
    // and close.
    return Saved(capacity, [&](SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

// Its frame header claims that size; the rest is a small picture's.
std::string JpegClaiming(int width, int height) {
    std::string jpeg = Jpeg(Noise(16, 16, SDL_PIXELFORMAT_RGB24).get(), 50);
    const auto frame = jpeg.find("\xff\xc0");
    if (frame == jpeg.npos) throw std::runtime_error("the JPEG has no baseline frame");
    // Two bytes of marker, two of length and one of precision come before the sizes, hence the 5.
    // Height goes first in a JPEG. Four bytes replace four, so nothing after them moves.
    jpeg.replace(frame + 5, 4, BigEndian16(height) + BigEndian16(width));
    return jpeg;
}

std::string GifClaiming(int width, int height) {
    // The same size is written twice, for the whole screen and for the one image on it. The block
    // length of 8 must match the data literal after it, and literals with NULs need their `s`
    // suffix.
    const std::string size = LittleEndian16(width) + LittleEndian16(height);
    return "GIF89a" + size + "\0\0\0"s + '\x2c' + "\0\0\0\0"s + size + '\0' + '\x02' + '\x08' +
           "\x84\x8f\xa9\xcb\xed\x0f\x63\x2b" + '\0' + '\x3b';
}

}  // namespace

// Really holds all the rows it claims: 23,200 x 23,200 inflates to 23,200 * 23,201 = 538,263,200
// bytes, though the file is small.
std::string GreyPng(int width, int height) {
    return Png(Header(width, height, kGrey), DeflatedZeroRows(width, height));
}

std::string NoisePng(int width, int height) {
    const SurfacePtr noise = Noise(width, height, SDL_PIXELFORMAT_RGBA32);
    // Noise hardly compresses, so the file comes out near its raw size: 1000 x 1000 pixels of four
    // bytes are 4,000,000 bytes, in a buffer of 8,004,096.
    return Saved(static_cast<std::size_t>(noise->pitch) * height * 2 + 4096,
                 [&](SDL_RWops* sink) { return IMG_SavePNG_RW(noise.get(), sink, 0); });
}

std::string NoiseJpeg(int width, int height, int quality) {
    // The temporary surface lives until the whole expression ends, so the pointer holds while Jpeg
    // runs.
    return Jpeg(Noise(width, height, SDL_PIXELFORMAT_RGB24).get(), quality);
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // The cast to unsigned keeps bytes from 0x80 up from spreading their sign over the
            // group. Places past the end count as zero bits.
            group = group << 8 | (at + i < bytes.size() ? static_cast<std::uint8_t>(bytes[at + i]) : 0);
        }
        // One byte left over gives two letters and two bytes give three; the rest is padding. A
        // lone "A" is 0x41, its group 0x410000, and the text "QQ==".
        const std::size_t letters = std::min<std::size_t>(bytes.size() - at, 3) + 1;
        for (std::size_t i = 0; i < 4; ++i) text += i < letters ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

const std::vector<File>& HostileFiles() {
    // Made once, on the first call, which bears the cost of building every file; later calls
    // return the same list.
    static const std::vector<File> files = [] {
        // A palette picture whose text chunk claims 100,000 bytes and holds three.
        const std::string lyingText =
            std::string(kPngSignature) + Chunk("IHDR", Header(16, 16, kPalette)) + BigEndian(100'000) + "tEXtabc";
        // Only three of the 20,000 claimed rows are there, 3 * 20,001 = 60,003 bytes once
        // inflated.
        const int claimed = 20'000;
        constexpr std::uint64_t kLongTail = 2'000'000'000;
        // Byte counts in the messages follow from the sizes: a 4 x 4 grey picture needs four rows
        // of 5, so three rows give 15 of 20. The compressed texts come to 61 * 32 = 1,952 MiB if
        // all are inflated, beside a picture of a single pixel.
        return std::vector<File>{
            {"grey-32769.png", GreyPng(32'769, 32'769), false, "a PNG of 32769 x 32769 pixels, beyond 1024 x 1024"},
            {"grey-23200.png", GreyPng(23'200, 23'200), false, "a PNG of 23200 x 23200 pixels"},
            {"claims-30000.gif", GifClaiming(30'000, 30'000), false, "no PNG or JPEG file"},
            {"claims-30000.jpg", JpegClaiming(30'000, 30'000), false, "a JPEG of 30000 x 30000 pixels"},
            {"lying-text.png", lyingText, false, "tEXt chunk claims 100000 bytes, past the end of the file"},
            {"claims-20000.png", Png(Header(claimed, claimed, kGrey), DeflatedZeroRows(claimed, 3)), false,
             "a PNG of 20000 x 20000 pixels"},
            {"huge.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000">)"
             R"(<rect width="16000" height="16000" fill="#3a6"/></svg>)",
             false, "no PNG or JPEG file"},
            // Downloads stop at the bound; a save is read up to it.
            {"noise-4mb.png", NoisePng(1000, 1000), false, "The reply is too large"},
            {"noise-1024.jpg", NoiseJpeg(1024, 1024, 80), true, ""},
            {"noise-96.png", NoisePng(96, 64), true, ""},
            {"dot.gif", "GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s, false,
             "no PNG or JPEG file"},
            // Inside every bound of the file, and of its header, but its pixel data inflates to two gigabytes.
            {"grey-1-going-on.png", GreyPngGoingOn(1, 1, kLongTail), false,
             "a PNG whose pixels go on past the 2 bytes of its rows"},
            {"grey-1024-going-on.png", GreyPngGoingOn(1024, 1024, kLongTail), false,
             "a PNG whose pixels go on past the 1049600 bytes of its rows"},
            {"grey-4-of-three-rows.png", Png(Header(4, 4, kGrey), DeflatedZeros(3 * 5)), false,
             "a PNG whose pixels end after 15 of the 20 bytes of its rows"},
            // A picture, with what it needs no decoder to read.
            {"texts-of-32mb.png",
             OnePixelWithChunks(Repeated(Chunk("zTXt", "Comment\0\0"s + DeflatedZeros(32 << 20)), 61)), true, ""},
            {"texts-failing-checksums.png",
             OnePixelWithChunks(Repeated(WithBadChecksum(Chunk("tEXt", "Comment\0hello"s)), 62)), true, ""},
            {"interlaced-rgba16-301x203.png", LibraryPng({301, 203, PNG_COLOR_TYPE_RGB_ALPHA, 16, true}), true, ""},
            {"interlaced-palette2-5x3.png", LibraryPng({5, 3, PNG_COLOR_TYPE_PALETTE, 2, true}), true, ""},
            {"grey-alpha-7x9.png", LibraryPng({7, 9, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}), true, ""},
        };
    }();
    return files;
}

}  // namespace velmora::pictures
