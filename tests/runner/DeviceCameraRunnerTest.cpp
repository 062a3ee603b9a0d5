// petapp's device camera (camera open, close, switch, save "FILE") and barcodes read from what
// the cameras film and from files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/barcode/BarcodeWriter.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

using engine::Color32;

// Flat, fully opaque colours, so a quarter that lands in the wrong place or has its channels
// swapped reads as a clearly different value and not as a near miss.
const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

// Ends in a newline so that further script lines can be appended directly. "camera open" needs
// this wait: before start-up is done it fails because the permissions manager is not running.
const char* const kStarted = "until \"[StartMgr] StartUp Successful.\" 20\n";

void WritePicture(const engine::Texture2D& picture, const std::string& path) {
    // The assertion returns from this helper only. The calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, picture.EncodeToPNG())) << path;
}

// 64 x 36 in four quarters: blue and white along the bottom, red and green along the top.
engine::Texture2D Quarters() {
    engine::Texture2D picture(64, 36);
    // Row 0 is the bottom row, so y below 18 is the blue and white half.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) picture.SetPixel32(x, y, y < 18 ? (x < 32 ? kBlue : kWhite) : (x < 32 ? kRed : kGreen));
    return picture;
}

// A white picture with the code drawn across its middle.
engine::Texture2D Code(engine::BarcodeFormat format, const std::string& text) {
    // The code fills x 80 to 560 and y 80 to 280 of the 640 x 360 picture, which leaves 80 white
    // pixels on all four sides. A barcode reader needs such a blank margin to find where the bars
    // begin and end.
    engine::Texture2D picture(640, 360);
    picture.Fill(kWhite);
    std::string error;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(engine::BarcodeWriter::Draw(picture, format, text, 80, 80, 480, 200, error)) << error;
    return picture;
}

// Where `line` first stands in the output as a whole line (or lines), or npos.
size_t At(const ProcessResult& r, const std::string& line) { return r.output.find("\n" + line + "\n"); }

// Saves twice, once while the camera runs and once after "camera close", and holds both files to
// the same size and colours. The last picture must therefore outlive the camera.
TEST(DeviceCameraRunner, OpensTheCameraOnThePictureAndSavesItAtTheRequestedSize) {
    const std::string dir = MakeTempDir("devcam");
    WritePicture(Quarters(), dir + "/in.png");
    // The script waits for "Check Texture: Opening Camera" before it saves, because a save with no
    // picture yet fails its line and with it the run.
    ProcessResult r = RunPetapp("--screen 2400x1080 --permission camera=granted --data '" + MakeTempDir("devcamdata") +
                                    "' --script -",
                                std::string(kStarted) + "camera \"" + dir + "/in.png\"\ncamera open\n"
                                "until \"Check Texture: Opening Camera\" 2\n"
                                "camera save \"" + dir + "/frame.png\"\n"
                                "camera close\ncamera save \"" + dir + "/closed.jpg\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // At matches whole lines, so the same words inside a longer line do not count.
    const size_t open = At(r, "WARNING ----- OPEN DEVICE CAMERA -----");
    const size_t started = At(r, "<b>Camera Started</b>\n[1] Front Camera, 1280x720, frontfacing: True, "
                                 "rotation angle: 0, vertically mirrored: False");
    const size_t valid = At(r, "Check Texture: Opening Camera\n[1] Front Camera, 1280x720, frontfacing: True, "
                               "rotation angle: 0, vertically mirrored: False");
    // These checks must come before the comparisons: npos is the largest size_t, so a missing
    // later line would still pass EXPECT_LT.
    ASSERT_NE(open, std::string::npos) << r.output;
    ASSERT_NE(started, std::string::npos) << r.output;
    ASSERT_NE(valid, std::string::npos) << r.output;
    EXPECT_LT(open, started);
    EXPECT_LT(started, valid);

    // The picture scaled by 20 to cover 1280 x 720; the quarters read back exactly.
    struct Spot {
        int x, y;
        Color32 color;
    };
    // The centres of the four quarters, with y counted from the bottom. Spot 320,180 divided by
    // the scale of 20 is source pixel 16,9, inside the blue quarter (x below 32, y below 18).
    // Centres lie far from the colour edges, where JPEG smears.
    const Spot spots[] = {{320, 180, kBlue}, {960, 180, kWhite}, {320, 540, kRed}, {960, 540, kGreen}};
    for (const char* name : {"/frame.png", "/closed.jpg"}) {
        SCOPED_TRACE(name);
        std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(dir + name);
        ASSERT_TRUE(bytes);
        const bool png = std::string(name).ends_with(".png");
        // Judges the format by the bytes, so a PNG written under a .jpg name would fail here.
        EXPECT_EQ(engine::ImageCodec::Sniff(bytes->data(), bytes->size()),
                  png ? engine::ImageCodec::Format::Png : engine::ImageCodec::Format::Jpeg);
        // The empty size is only a start; the size checked below comes from the loaded image.
        engine::Texture2D frame(0, 0);
        ASSERT_TRUE(frame.LoadImage(*bytes));
        ASSERT_EQ(frame.width(), 1280);
        ASSERT_EQ(frame.height(), 720);
        for (const Spot& spot : spots) {
            const Color32 seen = frame.GetPixel32(spot.x, spot.y);
            if (png) {
                EXPECT_EQ(seen.ToString(), spot.color.ToString()) << spot.x << "," << spot.y;
            } else {
                // JPEG is lossy, so each channel may be off by 8 of 255. Alpha is left out because
                // JPEG does not store it.
                EXPECT_NEAR(seen.r, spot.color.r, 8) << spot.x << "," << spot.y;
                EXPECT_NEAR(seen.g, spot.color.g, 8) << spot.x << "," << spot.y;
                EXPECT_NEAR(seen.b, spot.color.b, 8) << spot.x << "," << spot.y;
            }
        }
    }
}

// A line that parses but cannot do its work ends the run with status 1; a line that does not parse
// gives status 2, as the last case shows.
TEST(DeviceCameraRunner, WordFormsFailTheirLineWithTheReason) {
    const std::string dir = MakeTempDir("devcamfail");
    // A plain file under this name makes "/blocker/frame.png" a path whose folder cannot exist.
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/blocker", "a file where a folder should be"));
    struct Case {
        std::string lines, reason;
    };
    // Each script goes just far enough to meet its own reason. With no frame run the scene is not
    // loaded; five frames load it but do not finish start-up; the last case opens the camera
    // fully, so that the save gets past the picture check and stops at the folder.
    const Case cases[] = {
        {"camera open", "the scene Main that keeps the device camera is not loaded"},
        {"frames 5\ncamera save \"" + dir + "/none.png\"", "the device camera has no picture yet (camera open first)"},
        {"frames 5\ncamera open", "the app's permissions manager is not running yet (wait for start-up)"},
        {std::string(kStarted) + "camera open\nuntil \"Check Texture: Opening Camera\" 2\ncamera save \"" + dir +
             "/blocker/frame.png\"",
         "the folder '" + dir + "/blocker' does not exist"},
    };
    for (const Case& c : cases) {
        ProcessResult r = RunPetapp("--permission camera=granted --data '" + MakeTempDir("devcamfaildata") + "' --script -",
                                    c.lines + "\n");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_TRUE(Has(r, "failed: " + c.reason)) << r.output;
    }
    // Needs no data folder, since the script is refused while it is being parsed.
    ProcessResult bad = RunPetapp("--script -", "camera zoom\n");
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_TRUE(Has(bad, "unknown camera word 'zoom'")) << bad.output;
}

TEST(DeviceCameraRunner, WithoutThePermissionNoCameraStarts) {
    struct Case {
        const char* permission;
        const char* screen;  // shown on "DefaultCanvas" instead
        const char* line;
    };
    // A denied request still logs the opening line before the message appears, so that line alone
    // does not prove that a camera started. The expect-not lines in the script settle that.
    const Case cases[] = {
        {"camera=denied", "GenericMessage_Ctrl", "WARNING ----- OPEN DEVICE CAMERA -----"},
        // Not asked yet: the explanation first, which waits for an answer.
        {"camera=asks-grant", "ConfirmMessage_Ctrl", "PermissionsManager (PermissionsManager): Requesting CAMERA permission..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permission);
        // A failed expect-not fails its line, so the check for status 0 below also covers the two
        // absent texts. The 30 frames give the dialog time to come up before it is listed.
        ProcessResult r = RunPetapp(std::string("--screen 2400x1080 --permission ") + c.permission + " --data '" +
                                        MakeTempDir("devcamdenied") + "' --script -",
                                    std::string(kStarted) + "camera open\nframes 30\ndialogs\n"
                                    "expect-not \"Camera Started\"\nexpect-not \"Available Cameras\"\n");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(Has(r, c.line)) << r.output;
        EXPECT_TRUE(Has(r, std::string("CURRENT DIALOGS\n    CANVAS: DefaultCanvas\n        ") + c.screen + "\n"))
            << r.output;
    }
}

// One run takes good and bad pictures in turn. The last "barcode" repeats a readable file, which
// shows that the blank and the cut picture before it did not end the run.
TEST(DeviceCameraRunner, BarcodesFromTheCameraAndFromFilesWithoutStopping) {
    const std::string dir = MakeTempDir("devcambarcode");
    // Both texts carry a valid check digit. For 506012010001 the weights 1 and 3 in turn give 12 +
    // 3 x 4 = 24, and 6 brings it to 30. A wrong last digit would make the code unreadable.
    WritePicture(Code(engine::BarcodeFormat::EAN13, "5060120100016"), dir + "/ean.png");
    WritePicture(Code(engine::BarcodeFormat::UPCA, "084512100014"), dir + "/upc.png");
    engine::Texture2D blank(640, 360);
    blank.Fill(kWhite);
    WritePicture(blank, dir + "/blank.png");
    // Half of a real PNG: the header is intact but the image data breaks off, so the failure comes
    // while decoding and not from an unknown format.
    std::vector<uint8_t> truncated = *engine::Files::ReadAllBytes(dir + "/upc.png");
    truncated.resize(truncated.size() / 2);
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir + "/truncated.png", truncated));

    // The six answers in order: nothing set yet, the camera on the EAN picture, the UPC file while
    // the camera still films the EAN one, the blank picture, the cut file, and the EAN file.
    ProcessResult r = RunPetapp("--data '" + MakeTempDir("devcambarcodedata") + "' --script -",
                                "frames 1\nbarcode\n"
                                "camera \"" + dir + "/ean.png\"\nbarcode\n"
                                "barcode \"" + dir + "/upc.png\"\n"
                                "camera \"" + dir + "/blank.png\"\nbarcode\n"
                                "barcode \"" + dir + "/truncated.png\"\n"
                                "barcode \"" + dir + "/ean.png\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> barcodes;  // the answers; warnings are printed as "WARNING ..."
    size_t begin = 0;
    // The step moves begin first and then searches from it, so the order around the comma matters.
    // Text after the last newline is not looked at.
    for (size_t end = r.output.find('\n'); end != std::string::npos; begin = end + 1, end = r.output.find('\n', begin)) {
        const std::string line = r.output.substr(begin, end - begin);
        if (line.starts_with("[Barcode] ")) barcodes.push_back(line);
    }
    EXPECT_EQ(barcodes, (std::vector<std::string>{"[Barcode] none", "[Barcode] EAN_13 5060120100016",
                                                  "[Barcode] UPC_A 084512100014", "[Barcode] none", "[Barcode] none",
                                                  "[Barcode] EAN_13 5060120100016"}))
        << r.output;
    EXPECT_TRUE(Has(r, dir + "/truncated.png")) << r.output;  // the warning names the file
}

}  // namespace
