/*
 * Checks the engine's permission answers through static calls on Permissions, whose state lives in
 * the current Engine. Settings reach it either directly through Set or as "--permission" values
 * that OptionTable holds until ApplyAll. Check reads a status without asking, while Request may
 * ask once and then keeps the answer. The fixture therefore builds an Engine before each test and
 * clears the option table after it.
 */
#include "engine/platform/Permissions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/OptionTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using engine::PermissionAnswer;
using engine::Permissions;
using engine::PermissionStatus;

class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override {
        engine::OptionTable::Clear();
        engine_.reset();
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PermissionsTest, EachSettingChecksAsksAndRemembersItsAnswer) {
    struct Case {
        const char* label;
        std::optional<PermissionAnswer> setting;  // none: never set
        PermissionStatus before;
        bool granted;
        PermissionStatus after;
        int asked;
    };
    // Traced for "asks-deny": Check gives ShouldAsk, Request returns false and counts one
    // question, Check then gives Denied, and a second Request returns false with the count still
    // 1.
    const Case cases[] = {
        {"unset", std::nullopt, PermissionStatus::ShouldAsk, true, PermissionStatus::Granted, 1},
        {"granted", PermissionAnswer::Granted, PermissionStatus::Granted, true, PermissionStatus::Granted, 0},
        {"denied", PermissionAnswer::Denied, PermissionStatus::Denied, false, PermissionStatus::Denied, 0},
        {"asks-grant", PermissionAnswer::AsksGrant, PermissionStatus::ShouldAsk, true, PermissionStatus::Granted, 1},
        {"asks-deny", PermissionAnswer::AsksDeny, PermissionStatus::ShouldAsk, false, PermissionStatus::Denied, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one engine and the camera permission. Without this, the question counted
        // for "unset" would still show in "granted", which expects 0.
        Permissions::Reset();
        const std::string name = Permissions::kCamera;
        if (c.setting) Permissions::Set(name, *c.setting);
        EXPECT_EQ(Permissions::Check(name), c.before);
        EXPECT_EQ(Permissions::Request(name), c.granted);
        EXPECT_EQ(Permissions::Check(name), c.after);
        EXPECT_EQ(Permissions::Request(name), c.granted);  // the answer stands; nobody is asked again
        EXPECT_EQ(Permissions::AskedCount(name), c.asked);
        EXPECT_EQ(Permissions::Check(Permissions::kMicrophone), PermissionStatus::ShouldAsk);  // others untouched
    }
}

TEST_F(PermissionsTest, AnswersAreLoggedAndBelongToTheirEngine) {
    engine::LogCapture log;
    Permissions::Set(Permissions::kPhotoLibrary, PermissionAnswer::AsksDeny);
    Permissions::Request(Permissions::kPhotoLibrary);
    Permissions::Request(Permissions::kCamera);
    Permissions::OpenSettings();
    // The whole list is compared, so Set must log nothing and the order counts. The camera was
    // never set, hence granted.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Permissions] android.permission.WRITE_EXTERNAL_STORAGE denied",
                                                     "[Permissions] android.permission.CAMERA granted",
                                                     "[Permissions] OpenSettings"}));
    EXPECT_EQ(Permissions::OpenSettingsCount(), 1);

    // The new engine is built before the assignment destroys the old one, so the two overlap
    // briefly. Afterwards the static calls must reach the new, empty state.
    engine_ = std::make_unique<engine::Engine>();
    EXPECT_EQ(Permissions::Check(Permissions::kPhotoLibrary), PermissionStatus::ShouldAsk);
    EXPECT_EQ(Permissions::Check(Permissions::kCamera), PermissionStatus::ShouldAsk);
    EXPECT_EQ(Permissions::OpenSettingsCount(), 0);
}

TEST_F(PermissionsTest, TheRunnerOptionSetsEveryPermissionGivenAndRefusesBadOnes) {
    engine::OptionTable::Clear();
    // Set returns an error text, and an empty one means accepted. The three values of this one
    // option must add up, not replace each other.
    EXPECT_EQ(engine::OptionTable::Set("--permission", "camera=asks-deny"), "");
    EXPECT_EQ(engine::OptionTable::Set("--permission", "photolib=denied"), "");
    EXPECT_EQ(engine::OptionTable::Set("--permission", "microphone=granted"), "");
    EXPECT_EQ(engine::OptionTable::ApplyAll(), "");
    EXPECT_EQ(Permissions::Check(Permissions::kPhotoLibrary), PermissionStatus::Denied);
    EXPECT_EQ(Permissions::Check(Permissions::kMicrophone), PermissionStatus::Granted);
    EXPECT_FALSE(Permissions::Request(Permissions::kCamera));

    // In turn: no answer, unknown permission, unknown answer, empty name, wrong letter case. Set
    // itself must refuse them, before ApplyAll.
    for (const char* bad : {"camera", "speaker=granted", "camera=maybe", "=granted", "CAMERA=granted"})
        EXPECT_NE(engine::OptionTable::Set("--permission", bad), "") << bad;
}

}  // namespace
