#pragma once
// Internal to engine/navigation: the running engine's navigation state (a Service): the area
// table, the built meshes of the surfaces, the enabled agents and obstacles, and the navigation
// step, once a frame in FrameStage::Navigation:
//   1. Obstacles: carving ones are added to, moved in or taken out of each live mesh's tile cache
//      and the touched tiles rebuilt; avoided ones are put where they stand in each crowd.
//   2. Agents, in the order they were enabled: an agent whose transform was moved by others is
//      placed again there; agents on rebuilt tiles are placed again and plan their paths again;
//      pending destinations are snapped and planned; changed settings reach the crowd; the
//      avoidance for the step: none for a standing agent, nearer and (at speed) coarser for one
//      that had many others near it in the last step.
//   3. Each live mesh's crowd steps by the scaled frame time (not at all when it is 0).
//   4. Agents: arrival (stop within the stopping distance, hold, walk back when pushed away),
//      velocities, and the transform's position and rotation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;
class NavMeshSurface;

class NavWorld : public Service {
public:
    NavWorld();
    ~NavWorld() override;

    static NavWorld& Get();
    // nullptr when the running engine has not made it.
    static NavWorld* Find();

    // --log-nav: a line per build and per failed placement.
    bool logNav = false;

    // Areas.
    std::string areaNames[NavMesh::AreaCount];
    float areaCosts[NavMesh::AreaCount];
    uint64_t areaVersion = 1;

    bool Sample(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit);

    // Surfaces.
    bool Build(NavMeshSurface* surface);
    void RemoveData(NavMeshSurface* surface);
    void SetLive(NavMeshSurface* surface, bool live);
    int PolygonCount(const NavMeshSurface* surface) const;
    bool HasData(const NavMeshSurface* surface) const;
    // The surface's built mesh, or nullptr (for benchmarks that run bare Detour calls on it).
    NavMeshData* DataOf(const NavMeshSurface* surface) const { return MeshOf(surface); }

    // Agents.
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    bool SetDestination(NavMeshAgent* agent, const Vector3& target);
    void ResetPath(NavMeshAgent* agent);
    bool Warp(NavMeshAgent* agent, const Vector3& position);
    // True while the agent steers as crowded: many others were near it in the last step, and it
    // stands or walks at speed.
    bool Crowded(const NavMeshAgent* agent) const;

    // Obstacles.
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);

    void Step();

private:
    NavMeshData* MeshById(int id) const;
    NavMeshData* MeshOf(const NavMeshSurface* surface) const;
    Vector3 StandingPosition(const NavMeshAgent* agent) const;
    bool Place(NavMeshAgent* agent, const Vector3& position, bool warn);
    void Detach(NavMeshAgent* agent);
    bool Revalidate(NavMeshAgent* agent);
    void DropPath(NavMeshAgent* agent);
    void PlanRequest(NavMeshAgent* agent);
    bool PlanTo(NavMeshAgent* agent, const Vector3& goal, unsigned int goalPoly, bool& partial);
    void Replan(NavMeshAgent* agent);
    float Remaining(NavMeshAgent* agent);
    void Arrive(NavMeshAgent* agent, float dt);
    void WritePose(NavMeshAgent* agent, float dt);
    void MeshesChanged();
    void EnsureCrowd(NavMeshData& mesh);
    int FilterIndex(NavMeshData& mesh, int areaMask);
    void RefreshFilters(NavMeshData& mesh);
    bool SyncCarving(NavMeshData& mesh);
    void SyncAvoided(NavMeshData& mesh);
    void PushParams(NavMeshAgent* agent);
    void Steer(NavMeshAgent* agent);

    int _nextMeshId = 1;
    std::vector<std::unique_ptr<NavMeshData>> _meshes;  // in the order surfaces first built
    std::vector<Ref<NavMeshAgent>> _agents;             // enabled, in enable order
    std::vector<Ref<NavMeshObstacle>> _obstacles;       // enabled, in enable order
    StageHook _stage;
};

}  // namespace engine
