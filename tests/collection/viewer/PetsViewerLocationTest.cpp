#include <gtest/gtest.h>

#include "collection/viewer/PetsViewerLocation.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

// The pet viewer has no way back: its parent is an error and "Root", so a back step changes nothing.
TEST_F(PlaceFixture, ThePetViewerAnswersRootWithAnError) {
    ASSERT_TRUE(Visit("PetsViewer"));
    ASSERT_NE(places->GetCurrentLocation<PetsViewerLocation>(), nullptr);
    log.Clear();
    places->GoBack();
    ASSERT_TRUE(UntilReady());
    const int error = log.IndexOf("[PetsViewer] Parent is not implemented");
    ASSERT_NE(error, -1);
    EXPECT_EQ(log.Lines()[error].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("[LocationMgr] The current Scene is the Root Location. You cannot travel Back from here."));
    EXPECT_EQ(CurrentName(), "PetsViewer");
}

}  // namespace
