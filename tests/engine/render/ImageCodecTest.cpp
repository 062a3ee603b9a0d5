// PNG and JPEG on textures: round trips, content over name, damaged files refused; shipped
// images through the content catalogue.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// Both sides must be at least 2, since the ramps divide by w - 1 and h - 1. For w = 13, x = 6
// gives 6 * 255 / 12 = 127 and x = 12 gives 255. Alpha is 0 in column 0 and 255 - y elsewhere, so
// the picture has clear, translucent and (in row 0) opaque pixels.
std::shared_ptr<Texture2D> Gradient(int w, int h) {
    auto tex = Texture2D::Create(w, h, "Gradient");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex->SetPixel32(x, y, Color32(static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)), 90,
                                          static_cast<uint8_t>(x == 0 ? 0 : 255 - y)));
    return tex;
}

// The process id keeps parallel runs apart. The folder is emptied first, so each caller needs its
// own name or it would delete another test's files. The path comes back without a trailing slash,
// and callers add one.
std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("petapp_codec_" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(ImageCodecTest, PngRoundTripIsExactAndKeepsAlpha) {
    auto tex = Gradient(13, 7);
    std::vector<uint8_t> png = tex->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(ImageCodec::Sniff(png.data(), png.size()), ImageCodec::Format::Png);
    // Starts at 1 x 1, so the size checks below also show that LoadImage resizes the texture.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 13);
    EXPECT_EQ(back.height(), 7);
    EXPECT_EQ(back.GetRawTextureData(), tex->GetRawTextureData());  // bottom row stays the bottom row
    // A texture without pixels gives an empty vector, not a PNG of no size.
    EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
}

TEST(ImageCodecTest, BothPngCompressionsRoundTripExactly) {
    // Noise does not compress: the fast setting must still fit its buffer.
    auto noise = Texture2D::Create(257, 129, "Noise");
    // A fixed seed gives the same noise on each run. The top byte is taken because the low bits of
    // a generator that wraps at 2^32 repeat after short periods.
    uint32_t state = 7;
    for (uint8_t& byte : noise->GetRawTextureData()) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    // An opaque picture (as the screen always is) is written without alpha and reads back opaque.
    auto opaque = Gradient(31, 9);
    // Starting at 3 and stepping by 4 touches just the alpha bytes. Without this, Gradient's clear
    // column 0 would make the encoder keep the alpha channel.
    for (size_t i = 3; i < opaque->GetRawTextureData().size(); i += 4) opaque->GetRawTextureData()[i] = 255;
    // 2 x 2 is the smallest size Gradient can make.
    const std::shared_ptr<Texture2D> images[] = {Gradient(13, 7), Gradient(2, 2), noise, opaque};
    for (const auto& tex : images) {
        for (auto compression : {ImageCodec::PngCompression::Standard, ImageCodec::PngCompression::Fast}) {
            SCOPED_TRACE(tex->width());
            SCOPED_TRACE(static_cast<int>(compression));
            const std::vector<uint8_t> png = tex->EncodeToPNG(compression);
            ASSERT_FALSE(png.empty());
            EXPECT_EQ(ImageCodec::Sniff(png.data(), png.size()), ImageCodec::Format::Png);
            Texture2D back(1, 1);
            ASSERT_TRUE(back.LoadImage(png));
            EXPECT_EQ(back.width(), tex->width());
            EXPECT_EQ(back.GetRawTextureData(), tex->GetRawTextureData());
        }
    }
    // Kept pictures take the standard setting unless they ask.
    EXPECT_EQ(Gradient(13, 7)->EncodeToPNG(), Gradient(13, 7)->EncodeToPNG(ImageCodec::PngCompression::Standard));
    // The pixel pointer is null, so the zero width has to be refused before any pixel is read, and
    // the refusal must leave a reason in why.
    std::string why;
    EXPECT_TRUE(ImageCodec::EncodePng(0, 4, nullptr, why, ImageCodec::PngCompression::Fast).empty());
    EXPECT_FALSE(why.empty());
}

TEST(ImageCodecTest, FastPngIsExactDeterministicAndKeepsAlphaOnlyWhenUsed) {
    struct Case {
        int width, height;
        bool opaque;
    };
    // 1 x 1 and 3 x 5 in one strip of rows, 5 x 1001 in eight uneven ones, the screen in eight.
    const Case cases[] = {{1, 1, true},    {1, 1, false},    {3, 5, true},       {3, 5, false},
                          {5, 1001, true}, {5, 1001, false}, {2400, 1080, true}, {2400, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.opaque ? " opaque" : " translucent"));
        // Flat runs, steps and noise, so rows differ from the ones above them; one translucent
        // pixel (the last) is enough to keep the alpha channel.
        auto tex = Texture2D::Create(c.width, c.height, "Frame");
        std::vector<uint8_t>& bytes = tex->GetRawTextureData();
        uint32_t state = 11;
        // The generator advances for every pixel, also where its value goes unused. Red steps by 9
        // every 37 columns (x = 36 gives 0, x = 37 gives 9), green climbs by 3 a row and wraps
        // (row 86 gives 258, stored as 2), and blue is noise in diagonal bands 5 pixels wide out
        // of every 50.
        for (size_t p = 0; p < bytes.size() / 4; ++p) {
            state = state * 1664525u + 1013904223u;
            const size_t x = p % static_cast<size_t>(c.width), y = p / static_cast<size_t>(c.width);
            bytes[p * 4] = static_cast<uint8_t>(x / 37 * 9);
            bytes[p * 4 + 1] = static_cast<uint8_t>(y * 3);
            bytes[p * 4 + 2] = (x + y) % 50 < 5 ? static_cast<uint8_t>(state >> 24) : 200;
            bytes[p * 4 + 3] = 255;
        }
        // The last byte is the alpha of the last pixel of the last row, so an encoder that stopped
        // looking for alpha before the end would wrongly write RGB.
        if (!c.opaque) bytes.back() = 7;
        const std::vector<uint8_t> png = tex->EncodeToPNG(ImageCodec::PngCompression::Fast);
        // 33 bytes are the 8 of the signature and the 25 of the header chunk (length 4, type 4,
        // data 13, CRC 4). The colour type follows width, height and bit depth: 8 + 4 + 4 + 4 + 4
        // + 1 = 25.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[25], c.opaque ? 2 : 6);  // the header's colour type: RGB or RGBA
        // The same pixels encoded again must give the same file, byte for byte.
        EXPECT_EQ(png, tex->EncodeToPNG(ImageCodec::PngCompression::Fast));
        Texture2D back(1, 1);
        ASSERT_TRUE(back.LoadImage(png));
        EXPECT_EQ(back.width(), c.width);
        EXPECT_EQ(back.height(), c.height);
        EXPECT_TRUE(back.GetRawTextureData() == bytes);  // bottom row stays the bottom row
    }
}

TEST(ImageCodecTest, JpegRoundTripIsCloseAndOpaque) {
    auto tex = Gradient(32, 16);
    for (int quality : {90, 200}) {  // 200 is taken as 100
        std::vector<uint8_t> jpg = tex->EncodeToJPG(quality);
        ASSERT_FALSE(jpg.empty());
        EXPECT_EQ(ImageCodec::Sniff(jpg.data(), jpg.size()), ImageCodec::Format::Jpeg);
        Texture2D back(1, 1);
        ASSERT_TRUE(back.LoadImage(jpg));
        ASSERT_EQ(back.width(), 32);
        ASSERT_EQ(back.height(), 16);
        // The largest difference of any one colour channel over the whole picture. Column 0 counts
        // too: its alpha is 0 but its blue is 90, so an encoder that multiplied colour by alpha
        // would be off by about 90 there and fail the limit of 16. Alpha is checked apart, as JPEG
        // has none and must read back as 255.
        int worst = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                Color32 a = tex->GetPixel32(x, y), b = back.GetPixel32(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                EXPECT_EQ(b.a, 255);
            }
        EXPECT_LT(worst, 16) << quality;
    }
    // The quality must reach the encoder: a low one gives a smaller file than a high one.
    EXPECT_LT(tex->EncodeToJPG(5).size(), tex->EncodeToJPG(95).size());
}

TEST(ImageCodecTest, JpegStoredUnderAPngNameReadsBack) {
    // The name says PNG while the bytes are JPEG. LoadImage is given just the bytes, so the format
    // has to come from them.
    std::string path = TempDir("named") + "/PetTexture.png";
    ASSERT_TRUE(Files::WriteAllBytes(path, Gradient(8, 8)->EncodeToJPG()));
    auto bytes = Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    Texture2D tex(2, 2);
    EXPECT_TRUE(tex.LoadImage(*bytes));
    EXPECT_EQ(tex.width(), 8);
}

TEST(ImageCodecTest, DamagedDataIsRefusedAndTheTextureKept) {
    const std::vector<uint8_t> png = Gradient(40, 30)->EncodeToPNG();
    const std::vector<uint8_t> jpg = Gradient(40, 30)->EncodeToJPG();
    // n must not exceed the size of v, or the end iterator would lie past the data.
    auto cut = [](const std::vector<uint8_t>& v, size_t n) { return std::vector<uint8_t>(v.begin(), v.begin() + n); };
    auto flip = [](std::vector<uint8_t> v, size_t at) {
        // An XOR with a value other than zero changes the byte whatever it was, so the case can't
        // turn out undamaged by chance.
        v[at] ^= 0x5A;
        return v;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    // The cuts are counted from the PNG layout: 8 bytes are the signature, and 20 end right after
    // the width in the header chunk. The closing IEND chunk is 12 bytes (length, type and CRC, no
    // data), so without it the pixels are complete and the file must still be refused.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", cut(png, 8)},
        {"png cut in its header", cut(png, 20)},
        {"png cut in its data", cut(png, png.size() / 2)},
        {"png without its end", cut(png, png.size() - 12)},
        {"png with a damaged data byte", flip(png, png.size() / 2)},
        {"jpeg marker only", cut(jpg, 3)},
        {"jpeg cut in its header", cut(jpg, 100)},
        {"jpeg cut in its data", cut(jpg, jpg.size() / 2)},
    };
    for (const Case& c : cases) {
        // A fresh texture for each case, so that a load wrongly accepted in one case can't spoil
        // the checks of the next. The fill gives each channel its own value, and blue must still
        // be 3 after the refusal.
        auto tex = Texture2D::Create(3, 2, "Skin");
        tex->Fill(Color32(1, 2, 3, 4));
        // Made inside the loop, so the count of 1 below is for this case alone.
        LogCapture log;
        EXPECT_FALSE(tex->LoadImage(c.data)) << c.what;
        EXPECT_EQ(tex->width(), 3) << c.what;
        EXPECT_EQ(tex->height(), 2) << c.what;
        EXPECT_EQ(tex->GetPixel32(2, 1).b, 3) << c.what;
        EXPECT_EQ(log.Count("[Texture2D] LoadImage into 'Skin' refused"), 1) << c.what;
    }
}

// A PNG chunk: length, type, data, CRC.
void AppendPngChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // PNG stores its numbers with the highest byte first: 16384 (0x4000) becomes 00 00 40 00.
    auto put32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    };
    put32(static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's CRC covers its type and data but not
    // its length.
    const size_t start = png.size();
    // Exactly four characters are copied, so type must have at least four.
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = start; i < png.size(); ++i) {
        crc ^= png[i];
        // CRC-32 one bit at a time. 0 - (crc & 1) is all ones when the lowest bit is set and zero
        // otherwise, so the polynomial is mixed in just for set bits, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // Appended only after the loop, which runs to png.size() and would otherwise take in the CRC's
    // own bytes.
    put32(crc ^ 0xFFFFFFFFu);
}

// An RGBA PNG whose header claims width x height, with one row of zeros as its whole data.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    // Width comes before height. With the five bytes added below, the header has the 13 bytes that
    // PNG demands.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, no interlace
    // The chunks carry correct CRCs, so a refusal has to come from the claimed size and not from a
    // checksum.
    AppendPngChunk(png, "IHDR", header);
    // A zlib stream of one stored block: a filter byte and 4 zero bytes.
    AppendPngChunk(png, "IDAT", {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFF, 0, 0, 0, 0, 0, 0x00, 0x05, 0x00, 0x01});
    AppendPngChunk(png, "IEND", {});
    return png;
}

// A small JPEG whose frame header is changed to claim width x height.
std::vector<uint8_t> JpegClaiming(int width, int height) {
    std::vector<uint8_t> jpg = Gradient(16, 16)->EncodeToJPG();
    // The search starts after the two bytes of the start marker, and i + 8 < size keeps the four
    // writes below inside the file.
    for (size_t i = 2; i + 8 < jpg.size(); ++i) {
        // FF C0 opens a baseline frame header: two bytes of length and one of precision follow,
        // then height at i + 5 and width at i + 7, so height goes first here, unlike in PNG. The
        // scan data stays that of 16 x 16.
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            jpg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpg[i + 6] = static_cast<uint8_t>(height);
            jpg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpg[i + 8] = static_cast<uint8_t>(width);
            return jpg;
        }
    }
    // ADD_FAILURE and not FAIL, as FAIL returns without a value and can't be used in a function
    // that returns one.
    ADD_FAILURE() << "no frame header";
    return jpg;
}

// The process's peak resident memory, in MiB.
long PeakMiB() {
    // Linux gives ru_maxrss in KiB, hence the single division by 1024.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Pictures that claim more than they hold: more pixels than any real picture of the app (a
// 16384 x 16384 PNG, whose zeros would cost 1 GiB), or a header at the pixel limit over data
// for 16 x 16. Each is refused, and none costs more than a few MiB on the way (a decode takes at
// most 128 MiB for its pixels and 256 MiB for libjpeg's work; these refusals far less).
TEST(ImageCodecTest, PicturesThatClaimMoreThanTheyHoldAreRefusedCheaply) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        const char* why;
    };
    // The sizes sit on both sides of the pixel limit. 8192 x 4096 is 33554432 pixels, or 128 MiB
    // at 4 bytes each, and gets past the size check to fail on its data; 8193 x 4096 is 4096
    // pixels more and is refused as too large.
    const Case cases[] = {
        {"png of 16384 x 16384", PngClaiming(16384, 16384), "PNG of 16384 x 16384 pixels is too large"},
        {"png of 8193 x 4096", PngClaiming(8193, 4096), "too large"},
        {"jpeg of 16384 x 16384", JpegClaiming(16384, 16384), "JPEG of 16384 x 16384 pixels is too large"},
        {"jpeg of 8192 x 4096 over 16 x 16 data", JpegClaiming(8192, 4096), "damaged JPEG"},
        {"jpeg of 4096 x 4096 over 16 x 16 data", JpegClaiming(4096, 4096), "damaged JPEG"},
    };
    for (const Case& c : cases) {
        // The peak never falls during a process, so the difference below is how far this decode
        // raised it above everything that ran before.
        const long before = PeakMiB();
        ImageCodec::Image image;
        std::string why;
        EXPECT_FALSE(ImageCodec::Decode(c.data, Texture2D::kMaxSize, image, why)) << c.what;
        // A match on part of the message, so that the refusal is known to have come from the
        // intended check.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_LT(PeakMiB() - before, 16) << c.what;
    }
}

// The largest pictures the app makes still decode: a page captured at twice a large tablet's
// screen (5460 x 4096, JPEG) and the camera's largest picture (4096 x 4096, PNG).
TEST(ImageCodecTest, TheLargestPicturesOfTheAppDecode) {
    struct Case {
        int width, height;
        bool png;
    };
    // Both stay under the limit of 33554432 pixels: 5460 x 4096 is 22364160 and 4096 x 4096 is
    // 16777216.
    for (const Case& c : {Case{5460, 4096, false}, Case{4096, 4096, true}}) {
        std::vector<uint8_t> rgba(static_cast<size_t>(c.width) * c.height * 4, 200);
        std::string why;
        const std::vector<uint8_t> file = c.png ? ImageCodec::EncodePng(c.width, c.height, rgba.data(), why)
                                                : ImageCodec::EncodeJpeg(c.width, c.height, rgba.data(), 90, why);
        ASSERT_FALSE(file.empty()) << why;
        rgba = {};
        ImageCodec::Image image;
        ASSERT_TRUE(ImageCodec::Decode(file, Texture2D::kMaxSize, image, why)) << c.width << " x " << c.height << ": " << why;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
    }
}

TEST(ImageCodecTest, MutatedFilesNeverCrash) {
    // Bytes changed at fixed pseudo-random places: each decode either succeeds with a whole
    // image or fails cleanly (the sanitizer builds watch the memory).
    const std::vector<uint8_t> files[] = {Gradient(24, 16)->EncodeToPNG(), Gradient(24, 16)->EncodeToJPG(80)};
    uint32_t seed = 7;
    // Steps the seed and returns the new value. A fixed start makes a failing round come back on
    // the next run.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (const auto& original : files) {
        for (int round = 0; round < 300; ++round) {
            // Each round starts from the whole file, so damage doesn't add up over the rounds.
            std::vector<uint8_t> data = original;
            // One to four changes. A byte may be given the value it already had, so a round can
            // leave the file whole, and a successful decode is no failure.
            const int changes = 1 + static_cast<int>(next() % 4);
            for (int i = 0; i < changes; ++i) data[(next() >> 4) % data.size()] = static_cast<uint8_t>(next() >> 16);
            // Every third round also cuts the file, to between 1 byte and its full length, never
            // to nothing.
            if (round % 3 == 0) data.resize((next() >> 4) % data.size() + 1);
            ImageCodec::Image image;
            std::string why;
            // The originals are 24 x 16 and fit the limit of 64. On success the buffer must hold 4
            // bytes for each pixel of the size reported, as callers index it by that size.
            if (ImageCodec::Decode(data, 64, image, why)) {
                EXPECT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4);
            } else {
                EXPECT_FALSE(why.empty());
            }
        }
    }
}

TEST(ImageCodecTest, CatalogueLoadsTexturesSpritesAndAtlasPages) {
    const std::string root = TempDir("catalog");
    // Left half red, right half blue, so that a pixel tells which sprite's rectangle it came from.
    auto page = Texture2D::Create(8, 4);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) page->SetPixel32(x, y, x < 4 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    // TempDir made only the root, so the write has to create the UI folder itself, and Atlases
    // likewise below.
    ASSERT_TRUE(Files::WriteAllBytes(root + "/UI/Panel.png", page->EncodeToPNG()));
    ASSERT_TRUE(Files::WriteAllBytes(root + "/Atlases/UI-0.png", page->EncodeToPNG()));
    // Blue names no page and must fall back to page 0; Red gives neither pivot nor border.
    ASSERT_TRUE(Files::WriteAllText(root + "/Atlases/UI.spriteatlas",
                                    R"({"tag": "UI", "pages": ["UI-0.png"], "sprites": [
                                         {"name": "Red", "page": 0, "rect": [0, 0, 4, 4]},
                                         {"name": "Blue", "rect": [4, 0, 4, 4], "pivot": [0, 0], "border": [1, 1, 1, 1]}]})"));
    ASSERT_TRUE(Files::WriteAllText(root + "/Broken.png", "not an image"));
    ASSERT_TRUE(Files::WriteAllText(root + "/manifest.json", R"({"assets": [
        {"key": "PanelTexture", "kind": "texture", "file": "UI/Panel.png"},
        {"key": "Panel", "kind": "sprite", "file": "UI/Panel.png", "border": [2, 1, 2, 1], "pixelsPerUnit": 50},
        {"key": "UIAtlas", "kind": "spriteatlas", "file": "Atlases/UI.spriteatlas"},
        {"key": "Broken", "kind": "texture", "file": "Broken.png"}]})"));
    // The catalogue is reached through static calls and outlives a test, so it is emptied before
    // this manifest is loaded and again at the end.
    ContentCatalog::Reset();
    Engine engine;
    ASSERT_TRUE(ContentCatalog::LoadManifest(root));
    auto texture = ContentCatalog::LoadAssetAsync<Texture2D>("PanelTexture");
    auto sprite = ContentCatalog::LoadAssetAsync<Sprite>("Panel");
    auto atlas = ContentCatalog::LoadAssetAsync<SpriteAtlas>("UIAtlas");
    // Must exist before the broken texture is asked for, so that its error is caught whether it is
    // logged at the request or in Update.
    LogCapture log;
    auto broken = ContentCatalog::LoadAssetAsync<Texture2D>("Broken");
    // The handles are read only after this call, which lets the pending loads finish.
    ContentCatalog::Update();
    ASSERT_EQ(texture.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(texture.Result()->width(), 8);
    EXPECT_EQ(texture.Result()->GetPixel32(6, 1).b, 255);
    ASSERT_EQ(sprite.Status(), AsyncOperationStatus::Succeeded);
    // The manifest gives no rectangle, so the sprite covers the full 8 pixels of its picture.
    EXPECT_EQ(sprite.Result()->rect().width, 8);
    EXPECT_FLOAT_EQ(sprite.Result()->border().x, 2);
    EXPECT_FLOAT_EQ(sprite.Result()->pixelsPerUnit(), 50);
    ASSERT_EQ(atlas.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(atlas.Result()->tag(), "UI");
    ASSERT_EQ(atlas.Result()->spriteCount(), 2);
    auto blue = atlas.Result()->GetSprite("Blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->texture(), atlas.Result()->GetSprite("Red")->texture());  // one shared page
    // Blue's rectangle starts at column 4, the first blue one. A rectangle left at 0 would read
    // red, whose blue channel is 0.
    EXPECT_EQ(blue->texture()->GetPixel32(static_cast<int>(blue->rect().x), 0).b, 255);
    EXPECT_FLOAT_EQ(blue->border().w, 1);
    // One bad file fails its own handle; the others, finished in the same Update, have succeeded.
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains("Broken.png: neither PNG nor JPEG data"));
    ContentCatalog::Reset();
}

}  // namespace

namespace {

TEST(ImageCodecTest, ShippedImagesLoadByKey) {
    ContentCatalog::Reset();
    Engine engine;
    // The macro must expand to a quoted string, since it is joined to "/assets" as adjacent
    // literals.
    ASSERT_TRUE(ContentCatalog::LoadManifest(PETAPP_SOURCE_DIR "/assets"));
    auto circle = ContentCatalog::LoadAssetAsync<Texture2D>("UI/Circle");
    auto panel = ContentCatalog::LoadAssetAsync<Sprite>("UI/Panel");
    auto atlas = ContentCatalog::LoadAssetAsync<SpriteAtlas>("Assets/SpriteAtlases/UI-SD.spriteatlas");
    ContentCatalog::Update();
    ASSERT_EQ(circle.Status(), AsyncOperationStatus::Succeeded) << circle.Error();
    EXPECT_EQ(circle.Result()->width(), 64);
    // The centre is opaque and the corner clear, which shows that the alpha channel came through.
    EXPECT_EQ(circle.Result()->GetPixel32(32, 32).a, 255);
    EXPECT_EQ(circle.Result()->GetPixel32(0, 0).a, 0);
    ASSERT_EQ(panel.Status(), AsyncOperationStatus::Succeeded) << panel.Error();
    EXPECT_FLOAT_EQ(panel.Result()->border().z, 24);
    ASSERT_EQ(atlas.Status(), AsyncOperationStatus::Succeeded) << atlas.Error();
    EXPECT_EQ(atlas.Result()->tag(), "UI");
    ASSERT_TRUE(atlas.Result()->GetSprite("Circle"));
    // The sprite's texture is the whole atlas page, 128 wide, not the 64 wide picture loaded under
    // UI/Circle.
    EXPECT_EQ(atlas.Result()->GetSprite("Circle")->texture()->width(), 128);
    ContentCatalog::Reset();
}

}  // namespace
