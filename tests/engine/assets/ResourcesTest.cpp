// Built-in images by path, and the release of assets nothing holds a frame after it is asked.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/ContentCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Each test gets its own Engine and an emptied root directory set as the streaming assets path, so
// neither files nor engine objects pass from one test to the next.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs that go on at the same time out of each
        // other's directory.
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_resources_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::remove_all(root_);
        engine_ = std::make_unique<Engine>();
        Application::SetStreamingAssetsPath(root_);
    }
    void TearDown() override {
        // The engine goes first, while the files it may have loaded from still exist.
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    // A failed ASSERT leaves only this helper: the test is marked failed but its body goes on.
    void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(Files::WriteAllBytes(Files::Combine(root_, file), bytes));
    }
    std::string root_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(ResourcesTest, ASpriteCoversItsImageAndIsSharedBetweenLoads) {
    auto image = Texture2D::Create(4, 2);
    // The load path leaves out the Resources folder and the extension: "UI/Icon" finds
    // Resources/UI/Icon.png, and the sprite's name is the last part.
    Write("Resources/UI/Icon.png", image->EncodeToPNG());
    auto sprite = Resources::Load<Sprite>("UI/Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "Icon");
    EXPECT_EQ(sprite->rect().width, 4.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    // This compares pointers, so a second load must give the very same object, not an equal copy.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon"), sprite);
    EXPECT_EQ(Resources::Load<Texture2D>("UI/Icon"), sprite->texture());
}

TEST_F(ResourcesTest, BadPathsAndFilesGiveNothingWithAWarning) {
    Write("Resources/Broken.png", {1, 2, 3});
    // A valid image really lies at ../Outside, so the null result comes from refusing the path,
    // not from a file that is absent.
    Write("Outside.png", Texture2D::Create(1, 1)->EncodeToPNG());
    for (const std::string path : {"Missing", "Broken", "../Outside", "/etc/passwd", "UI//Icon", ""}) {
        // A new capture for each path keeps a warning from an earlier path from satisfying this
        // check.
        LogCapture log;
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr) << path;
        ASSERT_FALSE(log.Lines().empty()) << path;
        EXPECT_NE(log.Lines().back().text.find("[Resources] " + path), std::string::npos) << log.Lines().back().text;
    }
    EXPECT_EQ(Resources::FileOf("../Outside"), "");
}

TEST_F(ResourcesTest, UnusedAssetsGoAFrameAfterTheRequest) {
    ASSERT_TRUE(Files::WriteAllText(Files::Combine(root_, "A.txt"), "a"));
    ASSERT_TRUE(Files::WriteAllText(Files::Combine(root_, "B.txt"), "b"));
    ASSERT_TRUE(Files::WriteAllText(Files::Combine(root_, "manifest.json"), R"({"assets": [
        {"key": "A", "kind": "text", "file": "A.txt"}, {"key": "B", "kind": "text", "file": "B.txt"}]})"));
    ASSERT_TRUE(ContentCatalog::LoadManifest(root_));
    std::shared_ptr<TextAsset> kept;
    {
        auto a = ContentCatalog::LoadAssetAsync<TextAsset>("A");
        auto b = ContentCatalog::LoadAssetAsync<TextAsset>("B");
        engine_->Step();
        // Only B gets a holder that outlives the handles, which leave scope at the brace below.
        kept = b.Result();
    }
    ASSERT_NE(kept, nullptr);
    // A still counts as loaded with its handle gone: dropping the last holder does not unload by
    // itself.
    EXPECT_EQ(ContentCatalog::LoadedCount(), 2);

    auto first = Resources::UnloadUnusedAssetsAsync();
    // A second request before the step must finish in the same step as the first.
    auto second = Resources::UnloadUnusedAssetsAsync();
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(Resources::LastUnloadedCount(), 0);
    engine_->Step();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    // Of two loaded assets A is released and B, held by kept, stays: 2 - 1 = 1.
    EXPECT_EQ(Resources::LastUnloadedCount(), 1);
    EXPECT_EQ(ContentCatalog::LoadedCount(), 1);
    EXPECT_EQ(ContentCatalog::ReferenceCount("A"), 0);
    EXPECT_EQ(kept->Text(), "b");
}

GameObject* BuildResourcesProbeTemplate(Transform* parent) {
    return GameObject::Create("FromTemplate", parent);
}

// Registration runs during static initialisation, before a test creates its Engine, so it cannot
// depend on one.
const bool kResourcesProbeTemplate = Resources::RegisterTemplate("Probe/Templates/Thing", &BuildResourcesProbeTemplate);

TEST_F(ResourcesTest, TemplatesByPathGiveTheirBuilderOrNothingWithAWarning) {
    ASSERT_TRUE(kResourcesProbeTemplate);
    Resources::TemplateBuilder builder = Resources::LoadTemplate("Probe/Templates/Thing");
    ASSERT_TRUE(builder);
    GameObject* made = builder(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "FromTemplate");

    // The last two contain the registered path, so a lookup that trimmed "../" or "/" would
    // wrongly find the builder.
    for (const std::string path : {"Probe/Templates/Missing", "../Probe/Templates/Thing", "/Probe/Templates/Thing"}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadTemplate(path)) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning) << path;
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << path;
    }
    // Registration refuses a path that climbs out, and an empty builder under a good path.
    EXPECT_FALSE(Resources::RegisterTemplate("../Outside", &BuildResourcesProbeTemplate));
    EXPECT_FALSE(Resources::RegisterTemplate("Probe/Empty", {}));
}
