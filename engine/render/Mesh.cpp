/*
 * Stores mesh data, checks triangle indices and derives bounds and normals from the vertices. The
 * setters take their lists by value and move them in, then bump the change count, which is how
 * users learn of an edit. Triangles are checked against the vertices present at that moment, so a
 * builder sets vertices first, then triangles, then recalculates normals, as Box does.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    size_t n = vertices.size();
    _vertices = std::move(vertices);
    // A list of another length could no longer be matched to vertices by index, so it is dropped;
    // one of equal length is kept even though the positions are new.
    if (_normals.size() != n) _normals.clear();
    if (_uv.size() != n) _uv.clear();
    if (_colors.size() != n) _colors.clear();
    if (_boneWeights.size() != n) _boneWeights.clear();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    _uv = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    _boneWeights = std::move(weights);
    Changed();
}

void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
    _bindposes = std::move(bindposes);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, so a count of 0 or less gives 1. Shrinking discards the
    // triangles of the last sub-meshes, and growing adds empty ones.
    _subMeshes.resize(static_cast<size_t>(std::max(count, 1)));
    Changed();
}

// All checks run before the list is moved in, so a refused call changes neither the triangles nor
// the change count. With 4 vertices, the valid indices are 0 to 3.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("[Mesh] '" + name + "': no sub-mesh " + std::to_string(subMesh) + ".");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("[Mesh] '" + name + "': the triangle list's length is not a multiple of 3.");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("[Mesh] '" + name + "': triangle index " + std::to_string(i) + " is out of the " +
                       std::to_string(vertexCount()) + " vertices.");
            return false;
        }
    _subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference stays valid after the call for a sub-mesh that does not
    // exist.
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return _subMeshes[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : _subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    Changed();
}

void Mesh::RecalculateBounds() {
    Bounds b;
    if (!_vertices.empty()) {
        // Starts from the first vertex, not from zero, so a mesh lying away from the origin does
        // not get bounds stretched to include it.
        Vector3 lo = _vertices.front(), hi = _vertices.front();
        for (const Vector3& v : _vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        b.SetMinMax(lo, hi);
    }
    SetBounds(b);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3::Zero());
    for (const auto& tris : _subMeshes)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3& a = _vertices[static_cast<size_t>(tris[i])];
            const Vector3& b = _vertices[static_cast<size_t>(tris[i + 1])];
            const Vector3& c = _vertices[static_cast<size_t>(tris[i + 2])];
            // Left unnormalised: its length is twice the triangle's area, so larger triangles
            // weigh more in the normal of a shared vertex.
            Vector3 n = Vector3::Cross(b - a, c - a);
            for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(tris[i + k])] += n;
        }
    // Normalising waits until all sub-meshes have added their share, because a vertex may be used
    // by several of them.
    for (Vector3& n : normals) n = n.Normalized();
    SetNormals(std::move(normals));
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _boneWeights.clear();
    // Leaves one empty sub-mesh, so SetTriangles with its default index works straight after a
    // Clear.
    _subMeshes.assign(1, {});
    _bounds = Bounds();
    Changed();
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>("Box");
    Vector3 h = size * 0.5f;
    // Each face: four corners ordered so that Cross(b - a, c - a) points out of the box.
    const Vector3 faces[6][4] = {
        {{-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}},  // -z
        {{h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}},      // +z
        {{-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}},  // -x
        {{h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}},      // +x
        {{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}},      // +y
        {{-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}},  // -y
    };
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    for (const auto& face : faces) {
        // Faces do not share corners, which keeps their normals flat and gives each its own full
        // uv square. The second face has base 4, so its triangles are 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        for (const Vector3& v : face) vertices.push_back(v);
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>("Quad");
    float w = width * 0.5f, h = height * 0.5f;
    // Same corner order as a Box face: for the first triangle, Cross(b - a, c - a) is (0, 0,
    // -4wh), which agrees with the -z normals set below.
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh->SetUV({Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
