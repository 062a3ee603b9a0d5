// The `barcode "FILE"` command: PNG and JPEG files told by content, undecodable pictures as a
// warning and "[Barcode] none" with the script going on, and a file that cannot be read failing
// its line.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "tests/engine/barcode/BarcodeFixture.h"
#include "engine/barcode/BarcodeWriter.h"
#include "engine/camera/WebCamSource.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace barcodetest {
namespace {

// Runs the `barcode` command straight from the command table and judges it by its return value,
// its reason and the log lines it leaves. The pictures are written as files to a temporary folder
// or handed to the camera source. This context is the least a command can run with: its output
// goes to a string the tests do not look at, Step does nothing, and it never asks to quit. A
// LogCapture has to be made before each run, so that it holds the lines of that run alone.
class QuietContext : public engine::CommandContext {
public:
    std::ostream& out() override { return _out; }
    void Step() override {}
    bool quit() const override { return false; }
    const std::vector<engine::LogLine>& log() const override { return _log; }
    int FramesFor(double) const override { return 1; }

private:
    std::ostringstream _out;
    std::vector<engine::LogLine> _log;
};

// An ASSERT in a helper leaves only the helper, so after a failed write the calling test still
// goes on.
void WritePng(const Texture2D& picture, const std::string& path) {
    // Zeroed first because libpng's simplified API needs the opaque pointer to be null, besides
    // the version set below.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_RGBA;
    // A negative stride: the picture keeps its bottom row first.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, picture.GetRawTextureData().data(),
                                        -static_cast<png_int_32>(picture.width() * 4), nullptr))
        << image.message;
}

// JPEG rows are written from the top, while the texture keeps its bottom row first, so the rows
// are taken in reverse. With grey the same RGBA input is stored as a single brightness channel.
void WriteJpeg(const Texture2D& picture, const std::string& path, bool grey) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // own errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = picture.width();
    info.image_height = picture.height();
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Chooses the file's colour space from the input format set above, so it has to come after
    // that and before the grey override, which it would undo.
    jpeg_set_defaults(&info);
    if (grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // For a height of 60, scanline 0 takes row 59 and scanline 59 takes row 0.
        const std::size_t fromBottom = picture.height() - 1 - info.next_scanline;
        // libjpeg asks for a pointer to non-const samples but only reads them when compressing, so
        // the picture stays unchanged.
        auto row = const_cast<JSAMPROW>(picture.GetRawTextureData().data() + fromBottom * picture.width() * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out what is still buffered, so it has to come before fclose; libjpeg does not close
    // the file itself.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// The process id keeps test processes that run at the same time apart. Within one process the
// tests share the folder, and each one that uses it removes it at its end.
std::string TempDir() {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("petapp_barcode_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs `barcode "path"`; the last line it logged.
std::string RunBarcode(const std::string& path) {
    const engine::Command* command = engine::CommandTable::Find("barcode");
    EXPECT_TRUE(command);
    // EXPECT only records the failure, and ASSERT cannot be used in a function that returns a
    // value, so the null pointer has to be caught here.
    if (!command) return "";
    engine::LogCapture log;
    QuietContext context;
    std::string why;
    EXPECT_TRUE(command->run(engine::CommandArgs({path}, {true}), context, why)) << why;
    return log.Texts().empty() ? "" : log.Texts().back();
}

TEST(BarcodeCommandsTest, BarcodeFileLogsTheCodeOrNone) {
    const engine::Command* command = engine::CommandTable::Find("barcode");
    ASSERT_TRUE(command);
    const std::string dir = TempDir();
    auto at = [&](const char* name) { return engine::Files::Combine(dir, name); };

    const Texture2D upc = FrameWithCode(BarcodeFormat::UPCA, "084512100014", 480, 200);
    const Texture2D ean = FrameWithCode(BarcodeFormat::EAN13, "5060120100016", 480, 200);
    WritePng(upc, at("upc.png"));
    WritePng(Frame(), at("blank.png"));
    WriteJpeg(ean, at("ean.jpg"), false);
    // A JPEG under a PNG name: reading it by its extension would fail.
    WriteJpeg(ean, at("jpeg-named.png"), false);
    WriteJpeg(upc, at("grey.jpg"), true);
    std::vector<uint8_t> png = *engine::Files::ReadAllBytes(at("upc.png"));
    // The front half keeps the PNG signature, so the file is still told as PNG and fails only
    // while it is decoded.
    png.resize(png.size() / 2);
    engine::Files::WriteAllBytes(at("truncated.png"), png);
    std::vector<uint8_t> jpeg = *engine::Files::ReadAllBytes(at("ean.jpg"));
    // 40 bytes keep the JPEG's opening marker but stop well before any image data. A cut further
    // on might not fail, as libjpeg can fill in the rest of a picture that ends early.
    jpeg.resize(40);
    engine::Files::WriteAllBytes(at("truncated.jpg"), jpeg);
    engine::Files::WriteAllText(at("notes.png"), "not a picture");

    struct Case {
        const char* file;
        const char* line;
        // True where the file cannot be decoded. A picture that decodes but holds no code, like
        // blank.png, gives the same line without a warning.
        bool warns;
    };
    const Case cases[] = {
        {"upc.png", "[Barcode] UPC_A 084512100014", false},
        {"ean.jpg", "[Barcode] EAN_13 5060120100016", false},
        {"jpeg-named.png", "[Barcode] EAN_13 5060120100016", false},
        {"grey.jpg", "[Barcode] UPC_A 084512100014", false},
        {"blank.png", "[Barcode] none", false},
        {"truncated.png", "[Barcode] none", true},
        {"truncated.jpg", "[Barcode] none", true},
        {"notes.png", "[Barcode] none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::LogCapture log;
        QuietContext context;
        std::string why;
        const engine::CommandArgs args({at(c.file)}, {true});
        // An empty string means that the arguments are accepted; the damage is found only when the
        // command runs.
        ASSERT_EQ(command->check(args), "");
        EXPECT_TRUE(command->run(args, context, why)) << why;
        const std::vector<std::string> texts = log.Texts();
        ASSERT_FALSE(texts.empty());
        // Only the last line is compared, because a warning may come before the answer.
        EXPECT_EQ(texts.back(), c.line);
        int warnings = 0;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Warning) {
                ++warnings;
                EXPECT_NE(line.text.find(at(c.file)), std::string::npos) << line.text;
            }
        EXPECT_EQ(warnings, c.warns ? 1 : 0);
    }
    // Missing, or a folder: the line fails with the reason and logs no answer.
    for (const std::string& path : {at("missing.png"), dir}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        QuietContext context;
        std::string why;
        EXPECT_FALSE(command->run(engine::CommandArgs({path}, {true}), context, why));
        // Since nothing was read, the reason goes to the caller through `why`, and "none" would
        // wrongly say that a picture had been looked at.
        EXPECT_EQ(why, "cannot read the picture \"" + path + "\": no such file, or it cannot be read");
        for (const std::string& text : log.Texts()) EXPECT_EQ(text.find("[Barcode] none"), std::string::npos) << text;
    }
    std::filesystem::remove_all(dir);
}

// 40 damaged copies of each file: odd i cuts the file short, even i changes up to four bytes. The
// fixed seed repeats the same choices on each run, so a failure can be found again from the file
// and the i in its message.
TEST(BarcodeCommandsTest, DamagedFilesNeverStopTheScript) {
    const std::string dir = TempDir();
    Texture2D picture = Frame(255, 300, 60);
    std::string error;
    ASSERT_TRUE(engine::BarcodeWriter::Draw(picture, BarcodeFormat::EAN13, "5060120100016", 0, 0, 300, 60, error));
    const std::string png = engine::Files::Combine(dir, "code.png"), jpeg = engine::Files::Combine(dir, "code.jpg");
    WritePng(picture, png);
    WriteJpeg(picture, jpeg, false);
    const std::string damaged = engine::Files::Combine(dir, "damaged");
    uint32_t seed = 5;
    for (const std::string& file : {png, jpeg}) {
        const std::vector<uint8_t> bytes = *engine::Files::ReadAllBytes(file);
        for (int i = 0; i < 40; ++i) {
            std::vector<uint8_t> copy = bytes;
            if (i % 2) {
                // Keeps i fortieths of the file: of 1000 bytes, i = 1 leaves 25 and i = 39 leaves
                // 975.
                copy.resize(copy.size() * i / 40);
            } else {
                for (int n = 0; n < 4; ++n) {
                    seed = seed * 1664525u + 1013904223u;
                    // The position comes from the whole number and the bits to flip from its top
                    // byte. Positions can repeat and the top byte can be 0, so a copy may have
                    // fewer than four changed bytes.
                    copy[seed % copy.size()] ^= static_cast<uint8_t>(seed >> 24);
                }
            }
            engine::Files::WriteAllBytes(damaged, copy);
            const std::string line = RunBarcode(damaged);
            // Some damage leaves the bars readable, so the right code is as good as none. A wrong
            // code fails, and so does a run that logs nothing.
            EXPECT_TRUE(line == "[Barcode] none" || line == "[Barcode] EAN_13 5060120100016") << file << " " << i;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(BarcodeCommandsTest, BarcodeAloneReadsWhatTheCamerasFilm) {
    const engine::Command* command = engine::CommandTable::Find("barcode");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->check(engine::CommandArgs()), "");
    // The same argument passes in the file tests, where its flag is true; with false it is refused
    // before anything is read.
    EXPECT_NE(command->check(engine::CommandArgs({"x.png"}, {false})), "");
    engine::Engine engine;
    const engine::CommandArgs none;
    struct Case {
        const char* what;
        std::optional<Texture2D> picture;  // nothing: the test pattern
        const char* line;
    };
    const Case cases[] = {
        {"an EAN-13 in a camera frame", FrameWithCode(BarcodeFormat::EAN13, "5060120100016", 480, 200),
         "[Barcode] EAN_13 5060120100016"},
        {"a small UPC-A", FrameWithCode(BarcodeFormat::UPCA, "084512100014", 300, 80), "[Barcode] UPC_A 084512100014"},
        {"a blank frame", Frame(), "[Barcode] none"},
        {"the test pattern", std::nullopt, "[Barcode] none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer leads into `cases`, which lives until the test ends. The last case passes
        // null, so no pointer to these pictures is left behind for later tests.
        engine::WebCamSource::SetPicture(c.picture ? &*c.picture : nullptr);
        engine::LogCapture log;
        QuietContext context;
        std::string why;
        EXPECT_TRUE(command->run(none, context, why)) << why;
        // The whole log is compared, so the answer has to be the only line.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace barcodetest
