#pragma once
// Internal: start points and directions of new particles for one system's shape module, in the
// system's local frame. Keeps what the mesh shapes need between emissions (the triangle areas
// of a mesh until it changes, the skinned triangles of the current emission).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class ParticleShapeSampler {
public:
    // Before a batch of samples: refreshes the mesh tables, and bakes the skinned triangles.
    void Begin(const ParticleSystem::ShapeModule& shape, const Transform& transform);
    // False when there is nothing to emit from or the texture mask refuses the point.
    bool Sample(const ParticleSystem::ShapeModule& shape, ParticleRandom& random, Vector3& position,
                Vector3& direction);

private:
    bool SampleMesh(const ParticleSystem::ShapeModule& shape, ParticleRandom& random, Vector3& position,
                    Vector3& direction);
    bool SampleSkinned(ParticleRandom& random, Vector3& position, Vector3& direction);
    bool SampleSprite(const ParticleSystem::ShapeModule& shape, ParticleRandom& random, Vector3& position,
                      Vector3& direction);
    static bool Masked(const ParticleSystem::ShapeModule& shape, const Vector2& uv);
    // Index of the entry whose share of the running total holds r (0..1).
    static int Pick(const std::vector<double>& cumulative, float r);

    // Mesh tables: running totals of triangle areas (Triangle) or edge lengths (Edge).
    std::weak_ptr<Mesh> _mesh;
    uint64_t _meshChange = 0;
    ParticleSystemMeshShapeType _meshMode = ParticleSystemMeshShapeType::Triangle;
    std::vector<double> _meshTotals;
    std::vector<int> _meshIndices;  // vertex triples (Triangle) or pairs (Edge), one per total

    // Skinned triangles of the current batch, local corners.
    std::vector<Vector3> _skinned;
    std::vector<double> _skinnedTotals;
};

}  // namespace engine
