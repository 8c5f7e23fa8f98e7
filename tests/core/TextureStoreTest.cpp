/*
 * Writes pictures as base64 text and reads them back, checking that text holding a picture gives a
 * true result and that empty, malformed, hostile or oversized text gives a false one.
 */
#include "core/support/TextureStore.h"

#include <gmock/gmock.h>

#include "support/HostilePictures.h"

namespace velmora {
namespace {

TEST(SavedPictures, AreTheBase64OfAPngAndOnlyRealPicturesComeBack) {
    // Width times height times four gives the eight bytes; the half-transparent second pixel shows
    // whether alpha survives.
    const engine::SpritePixels picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const std::string text = TextureStore::WriteTexture(picture);
    EXPECT_THAT(text, testing::StartsWith("iVBORw0KGgo"));  // the signature that opens every PNG file
    EXPECT_TRUE(TextureStore::ReadTexture(text));
    EXPECT_EQ(engine::DecodePicture(engine::EncodePng(picture)).pixels.rgba, picture.rgba);
    EXPECT_EQ(TextureStore::WriteTexture({}), "");

    EXPECT_TRUE(TextureStore::ReadTexture(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVQI12P4z8AAAAMBAQAY3Y2wAAAAAElFTkSuQmCC"));

    for (const char* text : {"", "Zm9vYg==", "not base 64!"}) EXPECT_FALSE(TextureStore::ReadTexture(text)) << text;
}

// A save is as much from outside as a download is.
TEST(SavedPictures, AreReadBackWithinTheBoundsOfADownload) {
    for (const pictures::File& file : pictures::HostileFiles()) {
        EXPECT_EQ(static_cast<bool>(TextureStore::ReadTexture(pictures::Base64(file.bytes))), file.isPicture)
            << file.name;
    }
    // These 3,145,728 letters are well-formed base64 for 2,359,296 zero bytes, so the alphabet is
    // not what refuses them.
    EXPECT_FALSE(TextureStore::ReadTexture(std::string(3 << 20, 'A')));
}

}  // namespace
}  // namespace velmora
