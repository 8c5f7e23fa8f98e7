#include "core/support/TextureStore.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SavedPictures, AreBase64AndOnlyRealPicturesComeBack) {
    EXPECT_EQ(TextureStore::WriteTexture("\xFF\xFE"), "//4=");
    EXPECT_EQ(TextureStore::WriteTexture("foob"), "Zm9vYg==");

    EXPECT_TRUE(TextureStore::ReadTexture(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVQI12P4z8AAAAMBAQAY3Y2wAAAAAElFTkSuQmCC"));
    for (const char* text : {"", "Zm9vYg==", "not base 64!"}) EXPECT_FALSE(TextureStore::ReadTexture(text)) << text;
}

}  // namespace
}  // namespace velmora
