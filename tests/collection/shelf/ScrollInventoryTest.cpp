// The shelf camera's placement: its distance by aspect and the limits it is given.

#include <gtest/gtest.h>

#include <vector>

#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"

namespace {

// One input aspect ratio with its expected result: z is the camera's depth in the first test and
// the shelf pitch in the second.
struct AspectCase {
    float aspect;
    float z;
};

TEST(ScrollInventoryAspectTest, TheCameraDistanceFollowsTheAspectBands) {
    // The distance changes in steps, not smoothly: 1.24 and 1.29 share -14.76, and 1.3 already
    // belongs to the next band.
    const std::vector<AspectCase> cases = {{1.2f, -10.0f},    {1.24f, -14.76f}, {1.29f, -14.76f}, {1.3f, -13.95f},
                                           {4.0f / 3, -13.95f}, {1.5f, -12.53f},  {1.6f, -11.83f},  {1.7f, -10.67f},
                                           {16.0f / 9, -10.67f}, {2.16f, -9.5f},  {3.0f, -9.5f}};
    for (const AspectCase& c : cases) EXPECT_FLOAT_EQ(ScrollInventory::CameraZForAspect(c.aspect), c.z) << c.aspect;
}

TEST(ScrollInventoryAspectTest, TheShelfPitchRunsFromNarrowToWideScreens) {
    // Between 1.3 and 2.2 the pitch is linear: 1.75 is halfway, giving 2.23 + 0.77 / 2 = 2.615.
    // Outside that range it is held at the end values.
    const std::vector<AspectCase> cases = {{1.0f, 2.23f}, {1.3f, 2.23f}, {1.75f, 2.615f}, {2.2f, 3.0f}, {2.5f, 3.0f}};
    for (const AspectCase& c : cases) EXPECT_NEAR(PetShelf::XOffsetForAspect(c.aspect), c.z, 1e-4f) << c.aspect;
}

}  // namespace
