#pragma once
// Mesh: plain geometry shared by renderers, colliders and navigation builds: vertices with
// optional normals, uv, colours and bone weights, triangles in one or more sub-meshes (one per
// material slot), bind poses for skinning, bounds. Held by std::shared_ptr like textures.
//
// Every change bumps changeCount(), so a user (a mesh collider, a navigation build) can tell it
// must rebuild. Counts are plain ints: no 16-bit limit on vertices or bones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoneWeight.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    // New vertices keep the other per-vertex lists only when their lengths still match.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const { return _bindposes; }
    void SetBindposes(std::vector<Matrix4x4> bindposes);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    // Triangles: three vertex indices each. Indices outside the vertex list are refused (logged)
    // and leave the sub-mesh unchanged.
    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh = 0) const;
    // All sub-meshes' triangles, in order.
    std::vector<int> triangles() const;

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds);
    // Bounds of the vertices (empty at the origin when there are none).
    void RecalculateBounds();
    // Face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();

    uint64_t changeCount() const { return _changeCount; }

    // A box of `size` centred at the origin (24 vertices, 12 triangles), and a quad in the XY
    // plane facing -z (uv 0..1), for probes and tests.
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    static std::shared_ptr<Mesh> Quad(float width, float height);

private:
    void Changed() { ++_changeCount; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4x4> _bindposes;
    std::vector<std::vector<int>> _subMeshes{1};
    Bounds _bounds;
    uint64_t _changeCount = 0;
};

}  // namespace engine
