#include <gtest/gtest.h>

#include <cmath>

#include "core/motion/UVScroller.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/core/motion/MotionTestKit.h"

namespace uvscrollertest {

class UVScrollerTest : public motiontest::MotionTest {};

// The offset of the mesh's own material grows by both speeds, keeps within -1..1 and follows a
// speed changed on the way; the shared material keeps its offset.
TEST_F(UVScrollerTest, TheOwnMaterialsOffsetGrowsByTheSpeedsAsTheyChange) {
    engine::GameObject* go = Object("Tank");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(engine::Vector3(1, 1, 1)));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create(nullptr, "Swirl");
    renderer->SetSharedMaterial(shared);
    auto* scroller = go->AddComponent<UVScroller>();
    scroller->UScrollSpeed = -0.2f;
    scroller->VScrollSpeed = 0.45f;
    Frames(10);  // 1 s
    EXPECT_NEAR(scroller->U(), -0.2f, 1e-4);
    EXPECT_NEAR(scroller->V(), 0.45f, 1e-4);
    scroller->UScrollSpeed = -0.9f;
    Frames(10);
    EXPECT_NEAR(scroller->U(), -0.1f, 1e-4);  // -1.1 wrapped by one whole step
    EXPECT_NEAR(scroller->V(), 0.9f, 1e-4);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_LE(std::fabs(scroller->U()), 1.0f);
        ASSERT_LE(std::fabs(scroller->V()), 1.0f);
    }
    EXPECT_EQ(renderer->material()->mainTextureOffset().x, scroller->U());
    EXPECT_EQ(renderer->material()->mainTextureOffset().y, scroller->V());
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f);
}

}  // namespace uvscrollertest
