#include "core/support/TextureStore.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(SavedPictures, AreTheBase64OfAPngAndOnlyRealPicturesComeBack) {
    const engine::SpritePixels picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const std::string text = TextureStore::WriteTexture(picture);
    EXPECT_THAT(text, testing::StartsWith("iVBORw0KGgo"));  // the signature that opens every PNG file
    EXPECT_TRUE(TextureStore::ReadTexture(text));
    EXPECT_EQ(engine::DecodePicture(engine::EncodePng(picture)).rgba, picture.rgba);
    EXPECT_EQ(TextureStore::WriteTexture({}), "");

    EXPECT_TRUE(TextureStore::ReadTexture(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVQI12P4z8AAAAMBAQAY3Y2wAAAAAElFTkSuQmCC"));

    for (const char* text : {"", "Zm9vYg==", "not base 64!"}) EXPECT_FALSE(TextureStore::ReadTexture(text)) << text;
}

}  // namespace
}  // namespace velmora
