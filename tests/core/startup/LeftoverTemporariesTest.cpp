// The start-up clean-up of killed writes, with every layer's writers registered as in the app:
// the temporary files of the app's own files go, in the folders it writes them to; a user's own
// files that look alike stay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Files;

TEST(LeftoverTemporariesTest, OnlyTheAppsOwnTemporariesInItsFoldersAreRemoved) {
    platform_test::TempDir dir;
    struct Case {
        const char* name;  // no process has the id 0, so each is a leftover by its name
        bool removed;
    };
    const Case cases[] = {
        {"Save/PlayerSave.txt.0.1.tmp", true},
        {"Save/DeviceSave.txt.0.2.tmp", true},
        {"Save/PlayerSave.txt.bad.0.3.tmp", true},
        {"PlayerPrefs.json.0.4.tmp", true},
        {"Analytics/userProperties.json.0.5.tmp", true},
        {"UserCreatedPages/ucp_1.jpg.0.6.tmp", true},
        {"UserCreatedPages/ucp_1_thumb.jpg.0.7.tmp", true},
        {"TracingPages/ucp_2.jpg.0.8.tmp", true},
        {"ColoringSaves/page.gz.0.9.tmp", true},
        {"ColoringSaves/page_thumb.jpg.0.10.tmp", true},
        {"ColoringSaves/FreeDraw/fd_1.gz.0.11.tmp", true},
        {"notes.0.1.tmp", false},
        {"Save/notes.0.1.tmp", false},
        {"UserCreatedPages/notes.txt.0.1.tmp", false},
        {"Analytics/events.jsonl.0.1.tmp", false},  // appended in place, never through a temporary
        {"PlayerSave.txt.0.1.tmp", false},           // not where the save is written
        {"Documents/Save/PlayerSave.txt.0.1.tmp", false},
    };
    for (const Case& c : cases) ASSERT_TRUE(Files::WriteAllText(dir / c.name, "part of a write")) << c.name;
    engine::LogCapture log;
    engine::Application::SetPersistentDataPath(dir.Path());
    for (const Case& c : cases) EXPECT_EQ(!Files::Exists(dir / c.name), c.removed) << c.name;
    engine::Application::Reset();
}

}  // namespace
