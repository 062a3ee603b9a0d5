// Layer names of the running engine and masks made from them.

#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

// An unknown name gives -1; an unnamed or out-of-range layer gives an empty name.
TEST_F(PhysicsTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::NameToLayer("SceneFloor"), -1);

    LayerMask::SetLayerName(8, "SceneObject");
    LayerMask::SetLayerName(9, "Pet");
    LayerMask::SetLayerName(24, "Puddle");
    LayerMask::SetLayerName(25, "Sea");
    // Layer numbers end at 31, so this name is not stored.
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // Each name adds the bit 1 << layer: 256 + 512 = 768 for layers 8 and 9. An unknown name adds
    // nothing, so Pet alone gives 512.
    EXPECT_EQ(LayerMask::GetMask("SceneObject", "Pet"), 768);
    EXPECT_EQ(LayerMask::GetMask("Puddle", std::string("Sea")), 50331648);
    EXPECT_EQ(LayerMask::GetMask("Pet", "NoSuchLayer"), 512);
    LayerMask mask = LayerMask::GetMask("UI");
    EXPECT_EQ(static_cast<int>(mask), 32);

    // A new engine starts from the engine's own names.
    engine.reset();
    // The old engine is dropped before this one is made, and the names set above go with it.
    engine = std::make_unique<Engine>();
    EXPECT_EQ(LayerMask::NameToLayer("SceneObject"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
}

}  // namespace
}  // namespace physicstest
