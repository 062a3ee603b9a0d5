// File textures read off the main thread and answered at the start of the next frame.

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
