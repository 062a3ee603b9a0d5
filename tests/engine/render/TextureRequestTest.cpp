// File textures read off the main thread and answered at the start of the next frame.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRequest.h"

namespace {

using namespace engine;

TEST(TextureRequestTest, AnsweredNextFrameWithATextureOrAnError) {
    const auto dir = std::filesystem::temp_directory_path() / ("petapp_request_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto image = Texture2D::Create(3, 2);
    image->Fill(Color32(10, 20, 30, 255));
    ASSERT_TRUE(Files::WriteAllBytes((dir / "skin.png").string(), image->EncodeToPNG()));
    ASSERT_TRUE(Files::WriteAllBytes((dir / "photo.png").string(), image->EncodeToJPG()));  // JPEG under a .png name
    ASSERT_TRUE(Files::WriteAllText((dir / "broken.png").string(), "not an image"));

    Engine engine;
    engine.Step();
    struct Case {
        std::string url;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {"file://" + (dir / "skin.png").string(), true, ""},
        {"file://" + (dir / "photo.png").string(), true, ""},
        {"file://" + (dir / "missing.png").string(), false, "cannot read"},
        {"file://" + (dir / "broken.png").string(), false, "neither PNG nor JPEG"},
        {"https://example.invalid/skin.png", false, "only file:// addresses are read"},
    };
    std::vector<std::shared_ptr<TextureRequest>> requests;
    std::vector<int> answers(std::size(cases), 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        requests.push_back(TextureRequest::Get(cases[i].url));
        requests.back()->OnCompleted([&answers, i](TextureRequest&) { ++answers[i]; });
    }
    auto disposed = TextureRequest::Get(cases[0].url);
    bool disposedAnswered = false;
    disposed->OnCompleted([&](TextureRequest&) { disposedAnswered = true; });
    disposed->Dispose();
    for (auto& r : requests) EXPECT_FALSE(r->isDone());  // never in the frame it was made

    LogCapture log;
    engine.Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& r = *requests[i];
        EXPECT_TRUE(r.isDone()) << cases[i].url;
        EXPECT_EQ(answers[i], 1) << cases[i].url;
        EXPECT_EQ(r.texture() != nullptr, cases[i].ok) << cases[i].url;
        if (cases[i].ok) {
            EXPECT_EQ(r.texture()->width(), 3);
            EXPECT_TRUE(r.error().empty());
        } else {
            EXPECT_NE(r.error().find(cases[i].error), std::string::npos) << r.error();
        }
    }
    EXPECT_EQ(requests[0]->texture()->GetPixel32(2, 1).g, 20);
    EXPECT_EQ(log.Count("[TextureRequest]"), 3);
    EXPECT_FALSE(disposed->isDone());
    EXPECT_FALSE(disposedAnswered);
    engine.Step();
    for (int a : answers) EXPECT_EQ(a, 1);  // once

    // Asked for after the answer: the callback runs at once.
    int late = 0;
    requests[0]->OnCompleted([&](TextureRequest&) { ++late; });
    EXPECT_EQ(late, 1);
    std::filesystem::remove_all(dir);
}

// Addresses that are no picture file: a folder, a pipe no one writes to, an endless device and
// a file too large to be a texture. Each is answered in the next frame with a warning and no
// texture, as a missing file is; none ends the process, blocks the frame or reads without end.
TEST(TextureRequestTest, FoldersPipesDevicesAndHugeFilesAreAnsweredWithWarnings) {
    const auto dir = std::filesystem::temp_directory_path() / ("petapp_request_odd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder.png");
    const std::string fifo = (dir / "pipe.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (dir / "huge.png").string();
    {
        std::ofstream out(huge, std::ios::binary);
        out << "\x89PNG";
    }
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse: takes no disk space

    Engine engine;
    engine.Step();
    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"file://" + (dir / "folder.png").string(), "it is a folder"},
        {"file://" + fifo, "not a regular file"},
        {"file:///dev/zero", "not a regular file"},
        {"file://" + huge, "larger than"},
        {"file://", "cannot read"},
    };
    std::vector<std::shared_ptr<TextureRequest>> requests;
    for (const Case& c : cases) requests.push_back(TextureRequest::Get(c.url));
    LogCapture log;
    engine.Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(requests[i]->isDone()) << cases[i].url;
        EXPECT_EQ(requests[i]->texture(), nullptr) << cases[i].url;
        EXPECT_NE(requests[i]->error().find(cases[i].error), std::string::npos) << requests[i]->error();
    }
    EXPECT_EQ(log.Count("[TextureRequest]"), static_cast<int>(std::size(cases)));
    std::filesystem::remove_all(dir);
}

}  // namespace
