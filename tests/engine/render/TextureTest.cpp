// Textures as pixel buffers, sprites cut from them and atlases of sprites.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// Checks pixel storage, sprite geometry and lookup by name on textures built in memory. Pixels
// take four bytes each and run left to right from the bottom row, so (x, y) has index y * width +
// x. Refused calls answer with false, null or an empty result, and LogCapture counts the messages
// they log.
TEST(RenderTextureTest, PixelsReadBackAsWrittenBottomRowFirst) {
    auto tex = Texture2D::Create(3, 2, "Tex");
    EXPECT_EQ(tex->name(), "Tex");
    EXPECT_EQ(tex->GetRawTextureData().size(), 3u * 2u * 4u);
    EXPECT_EQ(tex->GetPixel(1, 1), Color::Clear());
    tex->SetPixel32(2, 1, Color32(10, 20, 30, 40));
    tex->SetPixel(0, 0, Color(1.0f, 0.5f, 0.0f, 1.0f));
    Color32 top = tex->GetPixel32(2, 1);
    EXPECT_EQ(top.r, 10);
    EXPECT_EQ(top.a, 40);
    EXPECT_EQ(tex->GetPixel32(0, 0).g, 128);  // 0.5 rounds half to even: 127.5 -> 128
    // Row by row from the bottom: (2, 1) is the last pixel.
    auto all = tex->GetPixels32();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[5].b, 30);
    // Pixel (2, 1) has index 1 * 3 + 2 = 5, and blue is the third of its four bytes, so this reads
    // byte 22.
    EXPECT_EQ(tex->GetRawTextureData()[5 * 4 + 2], 30);

    // The block starts at (1, 1) and is two wide, so its second entry is (2, 1), written above
    // with alpha 40.
    auto block = tex->GetPixels(1, 1, 2, 1);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_NEAR(block[1].a, 40.0f / 255.0f, 1e-6f);
    ASSERT_TRUE(tex->SetPixels(0, 1, 2, 1, {Color::Red(), Color::Blue()}));
    EXPECT_EQ(tex->GetPixel(1, 1), Color::Blue());
}

TEST(RenderTextureTest, OutOfRangeAccessIsDefined) {
    LogCapture log;
    auto tex = Texture2D::Create(2, 2);
    tex->Fill(Color32(1, 2, 3, 4));
    tex->SetPixel32(1, 1, Color32(9, 9, 9, 9));
    // Writes are dropped while reads are clamped. A clamped write would have put 7 into (1, 1),
    // and the read at (99, 99) below would not find 9.
    tex->SetPixel32(5, 5, Color32(7, 7, 7, 7));  // ignored
    tex->SetPixel32(-1, 0, Color32(7, 7, 7, 7));
    EXPECT_EQ(tex->GetPixel32(99, 99).r, 9);  // clamped to the edge
    EXPECT_EQ(tex->GetPixel32(-3, 0).r, 1);
    EXPECT_EQ(log.Count("[Texture2D]"), 0);

    // A 2 by 2 texture needs 4 pixels or 16 bytes, so both inputs are one short. The block read
    // below would reach column 2, past the last column 1, and the block write has no colour for
    // its one pixel.
    EXPECT_FALSE(tex->SetPixels32(std::vector<Color32>(3)));
    EXPECT_FALSE(tex->LoadRawTextureData(std::vector<uint8_t>(15)));
    EXPECT_TRUE(tex->GetPixels(1, 1, 2, 2).empty());
    EXPECT_FALSE(tex->SetPixels(1, 0, 1, 1, {}));
    EXPECT_EQ(log.Count("[Texture2D]"), 4);
    EXPECT_EQ(tex->GetPixel32(0, 0).r, 1);  // nothing was written

    const std::pair<int, int> bad[] = {{-1, 4}, {4, -2}, {Texture2D::kMaxSize + 1, 1}};
    for (auto [w, h] : bad) {
        // A constructor cannot return a failure, so a bad size leaves an empty texture whose reads
        // give clear, as there is no edge pixel to clamp to.
        Texture2D t(w, h);
        EXPECT_EQ(t.width(), 0);
        EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
        EXPECT_FALSE(tex->Reinitialize(w, h));
    }
    // The refused calls left the old size in place.
    EXPECT_EQ(tex->width(), 2);
    ASSERT_TRUE(tex->Reinitialize(4, 1));
    EXPECT_EQ(tex->GetPixels32().size(), 4u);
}

TEST(RenderTextureTest, SpritesCoverPartOfATextureAroundTheirPivot) {
    auto tex = Texture2D::Create(400, 300);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 400, 300), Vector2(0.5f, 0.5f), 100.0f, "Whole");
    ASSERT_NE(sprite, nullptr);
    // The pivot goes in as a fraction and comes back in pixels: half of 400 by 300 is (200, 150).
    EXPECT_EQ(sprite->pivot(), Vector2(200, 150));
    EXPECT_EQ(sprite->bounds().Size(), Vector3(4, 3, 0));
    EXPECT_EQ(sprite->bounds().center, Vector3(0, 0, 0));
    auto corner = Sprite::Create(tex, Rect(100, 100, 200, 100), Vector2(0, 0), 50.0f, "Corner");
    ASSERT_NE(corner, nullptr);
    // 200 by 100 pixels at 50 per unit make 4 by 2 units. With the pivot in the lower-left corner
    // the centre lies at (2, 1), wherever the rect sits in the texture.
    EXPECT_EQ(corner->bounds().center, Vector3(2, 1, 0));
    EXPECT_EQ(corner->texture(), tex);

    LogCapture log;
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
    // 300 + 101 is 401, one pixel past the right edge.
    EXPECT_EQ(Sprite::Create(tex, Rect(300, 0, 101, 10)), nullptr);
    EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 0, 10)), nullptr);
    EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f), 0.0f), nullptr);
    EXPECT_EQ(log.Count("[Sprite]"), 4);
}

TEST(RenderTextureTest, AtlasFindsSpritesByName) {
    auto tex = Texture2D::Create(64, 64);
    SpriteAtlas atlas("UI_General");
    auto a = Sprite::Create(tex, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 100.0f, "Icon_X");
    auto b = Sprite::Create(tex, Rect(32, 0, 32, 32), Vector2(0.5f, 0.5f), 100.0f, "Icon_Menu");
    auto twin = Sprite::Create(tex, Rect(0, 32, 32, 32), Vector2(0.5f, 0.5f), 100.0f, "Icon_X");
    atlas.Add(a);
    atlas.Add(b);
    atlas.Add(twin);
    atlas.Add(nullptr);
    EXPECT_EQ(atlas.tag(), "UI_General");
    // The second Icon_X counts although its name is taken, and the null is skipped.
    EXPECT_EQ(atlas.spriteCount(), 3);
    EXPECT_EQ(atlas.GetSprite("Icon_Menu"), b);
    EXPECT_EQ(atlas.GetSprite("Icon_X"), a);  // the first of a name
    EXPECT_EQ(atlas.GetSprite("icon_menu"), nullptr);
    // Binding is asked of the sprite itself, so the twin passes even though a lookup by its name
    // returns the other one.
    EXPECT_TRUE(atlas.CanBindTo(twin.get()));
    EXPECT_FALSE(atlas.CanBindTo(nullptr));
}

}  // namespace
