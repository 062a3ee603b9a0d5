/*
 * Checks that a box mesh faces outwards and fills its size, and that a mesh refuses bad triangle
 * lists without counting a change.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::Vector3;

TEST(Mesh, BoxNormalsPointOutAndBoundsFit) {
    auto box = Mesh::Box(Vector3(2, 4, 6));
    // Six faces with 4 corners of their own give 24 vertices, so each face can have flat normals;
    // two triangles a face give 36 indices.
    ASSERT_EQ(box->vertexCount(), 24);
    ASSERT_EQ(box->triangles().size(), 36u);
    for (int i = 0; i < box->vertexCount(); ++i)
        EXPECT_GT(Vector3::Dot(box->normals()[static_cast<size_t>(i)], box->vertices()[static_cast<size_t>(i)]), 0.0f);
    EXPECT_EQ(box->bounds().Size(), Vector3(2, 4, 6));
}

TEST(Mesh, BadTrianglesAreRefusedAndChangesAreCounted) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    uint64_t before = mesh.changeCount();
    // Index 3 is past the three vertices, and the next list isn't a multiple of three.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_EQ(mesh.changeCount(), before);
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_GT(mesh.changeCount(), before);
    mesh.SetSubMeshCount(2);
    EXPECT_TRUE(mesh.SetTriangles({2, 1, 0}, 1));
    // triangles() joins the sub-meshes in order.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_TRUE(mesh.GetTriangles(5).empty());
}

}  // namespace
