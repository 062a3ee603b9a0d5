/*
 * Runs navigation on top of Detour: it builds and keeps one mesh per surface, carves or avoids
 * obstacles, plans paths and moves agents through a crowd per mesh. Outside calls mostly record
 * what is wanted, and Step applies it once a frame in a fixed order: obstacles, agents, crowd
 * update, arrival and poses. An agent is tied to its mesh by _meshId and _crowdIndex, which are
 * set and cleared together (0 and -1 off the mesh). Meshes are looked up by id at each use,
 * because a build or removal destroys the old data and its crowd.
 */
#include "engine/navigation/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>
#include <DetourTileCache.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

// Detour can be built with 64-bit polygon references; PlanTo takes its goal polygon as an unsigned
// int, which would cut those short.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "poly refs are kept as 32-bit ids");

constexpr float kPlaceDistance = 2.0f;           // placement: nearest mesh point within this
constexpr float kDestinationAcross = 4.0f;       // destination snap box, half sizes
constexpr float kDestinationUpDown = 8.0f;
constexpr float kArriveSnap = 0.01f;             // closer than this to the end is at the end
constexpr int kMaxPath = 256;                    // polygons of a path (the crowd's corridor size)
constexpr int kMaxStraight = 64;                 // corners measured per call
constexpr int kCrowdCapacity = 256;              // agents and avoided obstacle circles per mesh
constexpr float kCrowdAgentRadius = 1.0f;        // the crowd's grid and re-placement scale
constexpr int kMaxCircles = 16;                  // circles standing for one avoided box
// Steering looks for others and walls within kQueryRange radii. An agent that had
// kCrowdedNeighbours or more others within kCrowdedQueryRange radii in the last step is crowded:
// it looks only that far and, while it walks at kFlowingSpeed of its desired speed or more,
// tries 6 velocities instead of 22 (one ring, no refinement); one held up steers finely.
constexpr float kQueryRange = 12.0f;
// For an agent of radius 0.5 the two ranges are 4.5 units when crowded and 6 otherwise.
constexpr float kCrowdedQueryRange = 9.0f;
constexpr int kCrowdedNeighbours = 3;
constexpr float kFlowingSpeed = 0.9f;
constexpr unsigned char kAvoidUsual = 0;         // the crowd's avoidance parameter sets
constexpr unsigned char kAvoidCrowded = 1;

void ToF(const Vector3& v, float* f) {
    f[0] = v.x;
    f[1] = v.y;
    f[2] = v.z;
}
Vector3 FromF(const float* f) { return Vector3(f[0], f[1], f[2]); }
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
Vector3 Up(float offset) { return Vector3(0.0f, offset, 0.0f); }

// Keeps the low 16 bits, one for each area flag a polygon can carry, so the mask -1 (all areas)
// becomes 0xffff.
unsigned short IncludeFlags(int areaMask) { return static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu); }

// A polygon passes when its flag bit is in the mask, so a mask of 0 lets nothing through. The
// costs array must hold AreaCount entries, and the filter takes their values as they are now: a
// later cost change needs a new filter.
dtQueryFilter MakeFilter(int areaMask, const float* costs) {
    dtQueryFilter filter;
    filter.setIncludeFlags(IncludeFlags(areaMask));
    filter.setExcludeFlags(0);
    for (int i = 0; i < NavMesh::AreaCount; ++i) filter.setAreaCost(i, costs[i]);
    return filter;
}

// The polygon whose closest point is nearest (straight distance) to the centre; ties keep the
// first met.
class NearestPoly : public dtPolyQuery {
public:
    // The centre is copied but the query is held by reference, so this object must not outlive it.
    NearestPoly(const dtNavMeshQuery& query, const float* center) : _query(query) { dtVcopy(_center, center); }
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(_query.closestPointOnPoly(refs[i], _center, closest, nullptr))) continue;
            float d = dtVdistSqr(_center, closest);
            // The best distance starts at infinity, so the first polygon measured is taken. If
            // none is, best stays 0, which is no valid polygon, and Nearest reads that as not
            // found.
            if (d < bestSqr) {
                bestSqr = d;
                best = refs[i];
                dtVcopy(point, closest);
            }
        }
    }
    dtPolyRef best = 0;
    float point[3] = {0, 0, 0};
    float bestSqr = std::numeric_limits<float>::infinity();

private:
    const dtNavMeshQuery& _query;
    float _center[3];
};

bool Nearest(const NavMeshData& mesh, const float* center, const float* halfExtents, const dtQueryFilter& filter,
             dtPolyRef& ref, float* point, float& distSqr) {
    if (!mesh.query) return false;
    NearestPoly q(*mesh.query, center);
    // Detour picks polygons by their bounding boxes, so the point found can lie outside the search
    // box. A caller that needs a real distance limit has to test it, as NearestWithin does.
    mesh.query->queryPolygons(center, halfExtents, &filter, &q);
    if (!q.best) return false;
    ref = q.best;
    dtVcopy(point, q.point);
    distSqr = q.bestSqr;
    return true;
}

// Nearest within a straight distance; the box is a little larger so that a point exactly at the
// distance is met.
bool NearestWithin(const NavMeshData& mesh, const float* center, float distance, const dtQueryFilter& filter,
                   dtPolyRef& ref, float* point, float& dist) {
    // A distance of 2 searches with half sizes of 2.0003; the added constant keeps the box from
    // being empty at distance 0.
    float r = distance * 1.0001f + 0.0001f;
    float ext[3] = {r, r, r};
    float d2 = 0.0f;
    if (!Nearest(mesh, center, ext, filter, ref, point, d2)) return false;
    dist = std::sqrt(d2);
    // The corners of the box lie about 1.7 times farther out than its sides, so the straight
    // distance decides. The small tolerance takes up rounding: at distance 2 a point 2.00002 away
    // still counts. The outputs are already written when this returns false.
    return dist <= distance + 1e-5f * std::max(1.0f, distance);
}

// Length of the corner path from start to end through the polygons.
float StraightLength(const dtNavMeshQuery& query, const float* start, const float* end, const dtPolyRef* path, int n) {
    // Without polygons to follow, the straight distance is the best measure there is; Remaining
    // relies on this when its search finds nothing.
    if (n <= 0) return dtVdist(start, end);
    float pts[kMaxStraight * 3];
    unsigned char flags[kMaxStraight];
    dtPolyRef refs[kMaxStraight];
    int count = 0;
    if (dtStatusFailed(query.findStraightPath(start, end, path, n, pts, flags, refs, &count, kMaxStraight, 0)) || count == 0)
        return dtVdist(start, end);
    float sum = 0.0f;
    const float* prev = start;
    for (int i = 0; i < count; ++i) {
        sum += dtVdist(prev, &pts[i * 3]);
        prev = &pts[i * 3];
    }
    // A path with more corners than the arrays hold comes back cut off, its last point without the
    // end flag. The rest is then added as one straight line, so the result may be too short for
    // very winding paths but never leaves the end out.
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) sum += dtVdist(prev, end);
    return sum;
}

// Up normal of a polygon (world up for a flat one).
Vector3 PolyNormal(const dtNavMesh& nav, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A reference that no longer resolves, or a polygon with fewer than three vertices, has no
    // normal to compute.
    if (dtStatusFailed(nav.getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount < 3) return Vector3::Up();
    const float* a = &tile->verts[poly->verts[0] * 3];
    const float* b = &tile->verts[poly->verts[1] * 3];
    const float* c = &tile->verts[poly->verts[2] * 3];
    Vector3 n = Vector3::Cross(FromF(b) - FromF(a), FromF(c) - FromF(a));
    // The sign of the cross product depends on the vertex order; flipping it makes the normal
    // point upward either way.
    if (n.y < 0.0f) n = -n;
    float m = n.Magnitude();
    // Vertices in one line give a cross product near zero, which must not be divided by.
    return m > 1e-6f ? n / m : Vector3::Up();
}

// An obstacle's shape in world space.
NavObstacleShape ShapeOf(const NavMeshObstacle& o) {
    const Transform* t = o.transform();
    Vector3 s = t->lossyScale();
    // Mirrored objects have negative scales. Taking absolute values here, and for the sizes below,
    // keeps extents and radii from going negative.
    s = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    NavObstacleShape shape;
    shape.center = t->TransformPoint(o.center());
    if (o.shape() == NavMeshObstacleShape::Box) {
        shape.box = true;
        shape.halfExtents = Vector3(std::fabs(o.size().x) * s.x, std::fabs(o.size().y) * s.y, std::fabs(o.size().z) * s.z) * 0.5f;
        Vector3 f = t->rotation() * Vector3::Forward();
        // Only the turn about world up is kept; pitch and roll are dropped. Forward along +x gives
        // atan2(1, 0), a quarter turn. When forward points straight up or down there is no heading
        // to read, and the yaw is 0.
        shape.yaw = (std::fabs(f.x) < 1e-7f && std::fabs(f.z) < 1e-7f) ? 0.0f : std::atan2(f.x, f.z);
    } else {
        shape.box = false;
        // The capsule stays round under uneven scale by taking the larger of the two horizontal
        // factors. With radius 0.5, height 2 and scale (2, 1, 1) the radius becomes 1 and the
        // height stays 2, just the diameter, below which it cannot go.
        shape.radius = std::fabs(o.radius()) * std::max(s.x, s.z);
        shape.height = std::max(std::fabs(o.height()) * s.y, 2.0f * shape.radius);
    }
    return shape;
}

// Changes the given parameters alone; they reach the crowd when the caller passes them to addAgent
// or updateAgentParameters.
void SetCrowded(dtCrowdAgentParams& p, bool crowded) {
    p.collisionQueryRange = p.radius * (crowded ? kCrowdedQueryRange : kQueryRange);
    p.obstacleAvoidanceType = crowded ? kAvoidCrowded : kAvoidUsual;
}

// Others within the crowded range among the agent's neighbours of the last step (its nearest
// ones, at most 6, seen at either range).
bool IsCrowded(const dtCrowdAgent& ag) {
    // The crowd stores squared distances to neighbours, so the range is squared too: radius 0.5
    // gives 4.5 units, compared as 20.25.
    const float range = dtSqr(ag.params.radius * kCrowdedQueryRange);
    int near = 0;
    for (int i = 0; i < ag.nneis; ++i)
        if (ag.neis[i].dist <= range) ++near;
    return near >= kCrowdedNeighbours;
}

dtCrowdAgentParams CrowdParams(const NavMeshAgent& a, int filterIndex, bool avoid, bool crowded) {
    dtCrowdAgentParams p{};
    // Zero or negative sizes are lifted to 0.01, because the query ranges below are multiples of
    // the radius.
    p.radius = std::max(a.radius(), 0.01f);
    p.height = std::max(a.height(), 0.01f);
    p.maxAcceleration = a.acceleration();
    p.maxSpeed = a.speed();
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 0.0f;
    // No visibility shortcuts: they ignore area costs. Topology optimisation plans with them.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance is left out for the final straight stretch, when PushParams passes false.
    if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    SetCrowded(p, crowded);
    // This index must come from FilterIndex of the same mesh; each crowd has its own filters.
    p.queryFilterType = static_cast<unsigned char>(filterIndex);
    p.userData = nullptr;
    return p;
}

std::string Name(const Component* c) { return c->gameObject() ? c->gameObject()->name() : std::string("?"); }

}  // namespace

NavWorld::NavWorld() {
    areaNames[0] = "Walkable";
    areaNames[1] = "Not Walkable";
    areaNames[2] = "Jump";
    // With all costs equal, paths are chosen by length alone.
    for (float& c : areaCosts) c = 1.0f;
    // The hook captures this, so the world must stay at one address while the hook is registered.
    _stage = StageHook(FrameStage::Navigation, "NavMesh", 0, [this] { Step(); });
}

NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get() { return Services::Get<NavWorld>(); }
NavWorld* NavWorld::Find() { return Services::Find<NavWorld>(); }

// Agents hold ids instead of pointers. After a mesh is replaced or removed its id finds nothing,
// where a kept pointer would dangle; callers have to handle the null.
NavMeshData* NavWorld::MeshById(int id) const {
    for (auto& m : _meshes)
        if (m->id == id) return m.get();
    return nullptr;
}

// A surface has at most one mesh here, since Build puts new data into the old one's slot.
NavMeshData* NavWorld::MeshOf(const NavMeshSurface* surface) const {
    for (auto& m : _meshes)
        if (m->surface == surface) return m.get();
    return nullptr;
}

// ---- Queries ---------------------------------------------------------------------------------

bool NavWorld::Sample(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
    // The result is filled in for a miss as well: the query point itself at infinite distance. The
    // infinity also lets the first mesh that has a point win the comparison below.
    hit = NavMeshHit{};
    hit.position = point;
    hit.distance = std::numeric_limits<float>::infinity();
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return false;
    dtQueryFilter filter = MakeFilter(areaMask, areaCosts);
    float center[3];
    ToF(point, center);
    for (auto& m : _meshes) {
        if (!m->live) continue;
        dtPolyRef ref = 0;
        float p[3], d = 0.0f;
        // A strict comparison: of two meshes equally near, the one earlier in the list is kept.
        if (NearestWithin(*m, center, maxDistance, filter, ref, p, d) && d < hit.distance) {
            hit.hit = true;
            hit.position = FromF(p);
            hit.distance = d;
        }
    }
    return hit.hit;
}

// ---- Surfaces --------------------------------------------------------------------------------

bool NavWorld::Build(NavMeshSurface* surface) {
    const std::string name = Name(surface);
    NavMeshSourceQuery query = surface->SourceQuery();
    std::vector<NavMeshBuildSource> sources;
    // Providers may return more than the query asks for, so each source is checked again below:
    // its object, layer and root, its modifier and, for Volume, its box.
    NavMeshSources::Collect(query, sources);

    NavMeshBuilder::Geometry geo;
    Bounds bounds;
    bool any = false;
    for (auto& src : sources) {
        GameObject* go = src.object.Get();
        if (!go || !query.Accepts(go)) continue;
        NavMeshModifier* modifier = NavMeshModifier::Find(go);
        if (modifier && modifier->ignoreFromBuild()) continue;
        // The area comes from the nearest enabled modifier if that one overrides it, and otherwise
        // from the surface.
        int area = (modifier && modifier->overrideArea()) ? modifier->area() : surface->defaultArea();
        src.area = area;
        const int nv = static_cast<int>(src.vertices.size());
        Bounds sb;
        bool first = true;
        for (const Vector3& v : src.vertices) {
            if (first) sb = Bounds(v, Vector3::Zero());
            else sb.Encapsulate(v);
            first = false;
        }
        // A source without vertices has no box, and joining an unset one would spoil the bounds of
        // the build.
        if (first) continue;
        if (query.collect == CollectObjects::Volume && !sb.Intersects(query.volume)) continue;
        // Triangles index into the source's own vertices, so they are shifted by the number
        // already collected. With 12 floats in the list the base is 4, and triangle 0, 1, 2
        // becomes 4, 5, 6.
        const int base = static_cast<int>(geo.vertices.size() / 3);
        for (const Vector3& v : src.vertices) geo.vertices.insert(geo.vertices.end(), {v.x, v.y, v.z});
        // Area 2 is stored as 3, which the mesh process turns back into area 2 with flag 4. Not
        // Walkable becomes 0, Detour's null area: its triangles stay in the geometry, but no
        // polygons come from them.
        const unsigned char id = area == NavMesh::NotWalkableArea ? 0 : static_cast<unsigned char>(area + 1);
        // One or two indices left over at the end form no triangle and are passed over.
        for (size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
            int a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
            // An index outside this source's vertices would, once shifted, point into another
            // source or past the end of the list, so the whole triangle is dropped.
            if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
            geo.triangles.insert(geo.triangles.end(), {base + a, base + b, base + c});
            geo.areas.push_back(id);
        }
        if (!any) bounds = sb;
        else bounds.Encapsulate(sb);
        any = true;
    }
    if (query.collect == CollectObjects::Volume) {
        // The surface's box replaces the bounds of the geometry, which may stick out of it, and
        // clip is set to go with it.
        bounds = query.volume;
        geo.clip = true;
    }
    Vector3 lo = bounds.Min(), hi = bounds.Max();
    // A clipped build keeps the top of its box exactly, so headroom for the agent has to be inside
    // the box already.
    if (!geo.clip) hi.y += surface->agentHeight();  // room above the highest floor
    ToF(lo, geo.bmin);
    ToF(hi, geo.bmax);

    NavMeshBuilder::Settings settings;
    settings.cellSize = surface->EffectiveVoxelSize();
    settings.cellHeight = NavMeshBuilder::CellHeightFor(settings.cellSize);
    settings.agentRadius = surface->agentRadius();
    settings.agentHeight = surface->agentHeight();
    settings.agentClimb = surface->agentClimb();
    settings.agentSlope = surface->agentSlope();
    settings.tileSize = surface->tileSize();
    std::string error;
    std::unique_ptr<NavMeshData> data = NavMeshBuilder::Build(geo, settings, error);
    // Nothing of the world has been touched up to here, so a failed build leaves the old mesh and
    // its agents as they were.
    if (!data) {
        Log::Error("[Nav] build " + name + " failed: " + error);
        return false;
    }
    data->id = _nextMeshId++;
    data->surface = surface;
    data->name = name;
    // A surface built while it is disabled keeps its data unused until SetLive turns it on.
    data->live = surface->isActiveAndEnabled();

    // The new mesh takes the old one's place; agents on the old one lose it.
    NavMeshData* old = MeshOf(surface);
    NavMeshData* mesh = data.get();
    // Overwriting the slot destroys the old data together with its crowd, so agents need no
    // removal from that crowd. Their ids and indices must still be cleared: MeshesChanged places
    // only agents whose mesh id is 0.
    if (old) {
        for (auto& ref : _agents)
            if (NavMeshAgent* a = ref.Get(); a && a->_meshId == old->id) {
                a->_meshId = 0;
                a->_crowdIndex = -1;
            }
        for (auto& slot : _meshes)
            if (slot.get() == old) slot = std::move(data);
    } else {
        _meshes.push_back(std::move(data));
    }
    // Cutting comes before MeshesChanged, so that agents are not placed on floor an obstacle is
    // about to take away.
    if (mesh->live) SyncCarving(*mesh);
    if (logNav) Log::Info("[Nav] built " + name + ": " + std::to_string(mesh->PolygonCount()) + " polygons");
    MeshesChanged();
    return true;
}

void NavWorld::RemoveData(NavMeshSurface* surface) {
    NavMeshData* mesh = MeshOf(surface);
    if (!mesh) return;
    // Detach reads each agent's last position from the crowd, so it has to run while the mesh is
    // still in the list.
    for (auto& ref : _agents)
        if (NavMeshAgent* a = ref.Get(); a && a->_meshId == mesh->id) Detach(a);
    _meshes.erase(std::remove_if(_meshes.begin(), _meshes.end(), [mesh](auto& m) { return m.get() == mesh; }),
                  _meshes.end());
    MeshesChanged();
}

void NavWorld::SetLive(NavMeshSurface* surface, bool live) {
    NavMeshData* mesh = MeshOf(surface);
    // Returning when nothing changes spares a surface without data, or one already in the wanted
    // state, from placing agents again.
    if (!mesh || mesh->live == live) return;
    mesh->live = live;
    // Detached agents are placed by MeshesChanged below on another live mesh, if one is near
    // enough.
    if (!live)
        for (auto& ref : _agents)
            if (NavMeshAgent* a = ref.Get(); a && a->_meshId == mesh->id) Detach(a);
    // Step skips meshes that are not live, so the obstacles may have moved since this one was last
    // cut.
    if (live) SyncCarving(*mesh);
    MeshesChanged();
}

int NavWorld::PolygonCount(const NavMeshSurface* surface) const {
    NavMeshData* mesh = MeshOf(surface);
    return mesh ? mesh->PolygonCount() : 0;
}

bool NavWorld::HasData(const NavMeshSurface* surface) const { return MeshOf(surface) != nullptr; }

// Agents off every mesh are placed again where they stand (no warning: they were not moved);
// those with a destination ask for it again.
void NavWorld::MeshesChanged() {
    // Without a live mesh no placement can succeed, so the agents are left as they are.
    if (std::none_of(_meshes.begin(), _meshes.end(), [](auto& m) { return m->live; })) return;
    // A copy is walked so that a change to _agents during placement cannot invalidate the loop.
    std::vector<Ref<NavMeshAgent>> agents = _agents;
    for (auto& ref : agents) {
        NavMeshAgent* a = ref.Get();
        if (!a || a->_meshId != 0 || !a->isActiveAndEnabled()) continue;
        a->_hasPath = false;
        a->_holding = false;
        a->_final = false;
        // The request is only marked here; the next Step plans it, after obstacles and parameters
        // have been brought up to date.
        if (Place(a, StandingPosition(a), false) && a->_hasRequest) a->_pathPending = true;
        else a->_pathPending = false;
    }
}

// ---- Crowds ----------------------------------------------------------------------------------

void NavWorld::EnsureCrowd(NavMeshData& mesh) {
    // Calling this again is harmless: an existing crowd is kept. After a failure the pointer is
    // null, so the next placement tries once more.
    if (mesh.crowd || !mesh.nav) return;
    mesh.crowd = dtAllocCrowd();
    if (!mesh.crowd || !mesh.crowd->init(kCrowdCapacity, kCrowdAgentRadius, mesh.nav)) {
        dtFreeCrowd(mesh.crowd);
        mesh.crowd = nullptr;
        Log::Error("[Nav] cannot make the crowd of " + mesh.name);
        return;
    }
    // Both sets start from the crowd's defaults, and the second also inherits the changes made for
    // the first. Each pass tries the centre plus divisions times rings: (1 + 5 * 2) * 2 passes =
    // 22 velocities as a rule, and (1 + 5 * 1) * 1 = 6 when crowded.
    dtObstacleAvoidanceParams params = *mesh.crowd->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    mesh.crowd->setObstacleAvoidanceParams(kAvoidUsual, &params);
    params.adaptiveRings = 1;
    params.adaptiveDepth = 1;
    mesh.crowd->setObstacleAvoidanceParams(kAvoidCrowded, &params);
    // Filter indices belong to one crowd, so a new crowd starts with an empty list, which
    // FilterIndex fills as agents join.
    mesh.filterMasks.clear();
    mesh.filterCostsVersion = 0;
    RefreshFilters(mesh);
    // Obstacles that stood here before the crowd existed are added now; their circles take slots
    // from the same 256 as the agents.
    SyncAvoided(mesh);
}

// Gives equal masks the same filter. Entries are only added while the crowd lives, so an index
// handed to an agent keeps its meaning.
int NavWorld::FilterIndex(NavMeshData& mesh, int areaMask) {
    for (size_t i = 0; i < mesh.filterMasks.size(); ++i)
        if (mesh.filterMasks[i] == areaMask) return static_cast<int>(i);
    if (static_cast<int>(mesh.filterMasks.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("[Nav] " + mesh.name + ": more than 16 area masks in use; mask " + std::to_string(areaMask) +
                     " shares the first one's filter");
        return 0;
    }
    int index = static_cast<int>(mesh.filterMasks.size());
    mesh.filterMasks.push_back(areaMask);
    // The new filter takes the costs of the moment; RefreshFilters rewrites it when they change.
    if (mesh.crowd) *mesh.crowd->getEditableFilter(index) = MakeFilter(areaMask, areaCosts);
    return index;
}

void NavWorld::RefreshFilters(NavMeshData& mesh) {
    // The version makes this cheap enough for every step: filters are rewritten only after the
    // area costs changed. It does not itself plan any agent's path again.
    if (!mesh.crowd || mesh.filterCostsVersion == areaVersion) return;
    mesh.filterCostsVersion = areaVersion;
    for (size_t i = 0; i < mesh.filterMasks.size(); ++i)
        *mesh.crowd->getEditableFilter(static_cast<int>(i)) = MakeFilter(mesh.filterMasks[i], areaCosts);
}

// ---- Agents ----------------------------------------------------------------------------------

Vector3 NavWorld::StandingPosition(const NavMeshAgent* a) const {
    // On a mesh the crowd's position counts. Off it, the transform does, or _nextPosition for an
    // agent that does not write its transform. These two include the base offset, which is taken
    // off again: offset 1 at height 3 means feet at height 2.
    if (NavMeshData* mesh = MeshById(a->_meshId); mesh && mesh->crowd && a->_crowdIndex >= 0)
        return FromF(mesh->crowd->getAgent(a->_crowdIndex)->npos);
    Vector3 at = a->_updatePosition ? a->transform()->position() : a->_nextPosition;
    return at - Up(a->_baseOffset);
}

void NavWorld::Detach(NavMeshAgent* a) {
    if (NavMeshData* mesh = MeshById(a->_meshId); mesh && mesh->crowd && a->_crowdIndex >= 0) {
        // The position is saved before the slot is freed, because StandingPosition falls back on
        // it for agents that leave their transform alone.
        a->_nextPosition = FromF(mesh->crowd->getAgent(a->_crowdIndex)->npos) + Up(a->_baseOffset);
        mesh->crowd->removeAgent(a->_crowdIndex);
    }
    a->_meshId = 0;
    a->_crowdIndex = -1;
}

bool NavWorld::Place(NavMeshAgent* a, const Vector3& position, bool warn) {
    // Detaching first frees the old slot and keeps the agent from standing in two crowds, also
    // when the placement below fails.
    Detach(a);
    a->_velocity = Vector3::Zero();
    a->_desiredVelocity = Vector3::Zero();
    a->_holding = false;
    a->_final = false;
    float center[3];
    ToF(position, center);
    // The search admits all areas, while the crowd parameters below use the agent's own mask.
    dtQueryFilter all = MakeFilter(NavMesh::AllAreas, areaCosts);
    NavMeshData* best = nullptr;
    dtPolyRef bestRef = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDist = std::numeric_limits<float>::infinity();
    // A position with NaN or infinity skips the search and ends as a normal failure.
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) {
        for (auto& m : _meshes) {
            if (!m->live) continue;
            dtPolyRef ref = 0;
            float p[3], d = 0.0f;
            // The nearest point over all live meshes wins, so an agent may change meshes here.
            if (NearestWithin(*m, center, kPlaceDistance, all, ref, p, d) && d < bestDist) {
                best = m.get();
                bestRef = ref;
                dtVcopy(bestPoint, p);
                bestDist = d;
            }
        }
    }
    int index = -1;
    if (best) {
        EnsureCrowd(*best);
        if (best->crowd) {
            a->_crowded = false;
            dtCrowdAgentParams params = CrowdParams(*a, FilterIndex(*best, a->_areaMask), true, false);
            index = best->crowd->addAgent(bestPoint, &params);
            if (index < 0) Log::Warning("[Nav] " + Name(a) + ": the crowd of " + best->name + " is full");
        }
    }
    // No mesh within reach, no crowd and a full crowd all end here: the agent is off the mesh, at
    // the position asked for, without a path.
    if (index < 0) {
        a->_hasPath = false;
        a->_pathPending = false;
        a->_nextPosition = position + Up(a->_baseOffset);
        if (warn && !a->_warnedOffMesh)
            Log::Warning("[Nav] " + Name(a) + " is not within " + std::to_string(static_cast<int>(kPlaceDistance)) +
                         " units of a navigation mesh at " + position.ToString() + "; it is off the mesh");
        // Set even when warn is false, so a quiet failure also silences the next warning. A
        // successful placement, AddAgent or Warp clears it.
        a->_warnedOffMesh = true;
        if (logNav) Log::Info("[Nav] placing " + Name(a) + " failed at " + position.ToString());
        if (a->_updatePosition) WritePose(a, 0.0f);
        return false;
    }
    // The agent stands where it was placed whatever areas it may walk.
    dtCrowdAgent* ag = best->crowd->getEditableAgent(index);
    // addAgent looks for a polygon with the agent's own filter and leaves the agent invalid when
    // it finds none. Setting corridor, position and state by hand puts it on the polygon found
    // above in either case.
    ag->corridor.reset(bestRef, bestPoint);
    dtVcopy(ag->npos, bestPoint);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    ag->boundary.reset();
    a->_meshId = best->id;
    a->_crowdIndex = index;
    a->_hasPath = false;
    a->_warnedOffMesh = false;
    a->_paramsDirty = false;
    // Must come before WritePose, which copies this position to the transform and reads the mesh
    // id set just above.
    a->_nextPosition = FromF(bestPoint) + Up(a->_baseOffset);
    WritePose(a, 0.0f);
    return true;
}

// After tiles were rebuilt: the agent stands on the polygon now under it (pushed out of a cut
// within 2 units), keeping its velocity; false when there is none (it is then off the mesh).
bool NavWorld::Revalidate(NavMeshAgent* a) {
    NavMeshData* mesh = MeshById(a->_meshId);
    dtCrowdAgent* ag = mesh->crowd->getEditableAgent(a->_crowdIndex);
    dtQueryFilter all = MakeFilter(NavMesh::AllAreas, areaCosts);
    dtPolyRef ref = 0;
    float p[3], d = 0.0f;
    // Place looks through the other live meshes as well, so the agent may come back with a
    // different _meshId and callers must fetch the mesh again.
    if (!NearestWithin(*mesh, ag->npos, kPlaceDistance, all, ref, p, d)) return Place(a, FromF(ag->npos), true);
    // Rebuilt tiles give their polygons new references, so a corridor or wall list from before may
    // point at polygons that are gone.
    ag->corridor.reset(ref, p);
    ag->boundary.reset();
    dtVcopy(ag->npos, p);
    a->_hasPath = false;
    a->_holding = false;
    return true;
}

void NavWorld::AddAgent(NavMeshAgent* a) {
    // An agent that is already listed is not added twice, but its path state is still reset and it
    // is placed afresh.
    if (std::find(_agents.begin(), _agents.end(), Ref<NavMeshAgent>(a)) == _agents.end()) _agents.emplace_back(a);
    a->_warnedOffMesh = false;
    a->_pathPending = false;
    a->_hasPath = false;
    a->_hasRequest = false;
    a->_pathStatus = NavMeshPathStatus::PathComplete;
    a->_remainingDistance = 0.0f;
    Place(a, a->transform()->position() - Up(a->_baseOffset), true);
}

void NavWorld::RemoveAgent(NavMeshAgent* a) {
    // Detaching first saves the last position; DropPath then finds no mesh and only clears the
    // agent's own fields.
    Detach(a);
    DropPath(a);
    a->_velocity = Vector3::Zero();
    a->_desiredVelocity = Vector3::Zero();
    _agents.erase(std::remove(_agents.begin(), _agents.end(), Ref<NavMeshAgent>(a)), _agents.end());
}

void NavWorld::DropPath(NavMeshAgent* a) {
    a->_hasRequest = false;
    a->_pathPending = false;
    a->_hasPath = false;
    a->_holding = false;
    // The final stretch runs without avoidance. Marking the parameters dirty makes the next step
    // push them with avoidance on.
    if (a->_final) {
        a->_final = false;
        a->_paramsDirty = true;
    }
    a->_pathStatus = NavMeshPathStatus::PathComplete;
    a->_remainingDistance = 0.0f;
    if (NavMeshData* mesh = MeshById(a->_meshId); mesh && mesh->crowd && a->_crowdIndex >= 0)
        mesh->crowd->resetMoveTarget(a->_crowdIndex);
}

bool NavWorld::SetDestination(NavMeshAgent* a, const Vector3& target) {
    if (!a->isActiveAndEnabled()) {
        Log::Warning("[Nav] SetDestination on " + Name(a) + ": the agent is not active");
        return false;
    }
    if (a->_meshId == 0) {
        Log::Warning("[Nav] SetDestination on " + Name(a) + ": the agent is not on a navigation mesh");
        return false;
    }
    // Only records the target, so several calls before the next step cost one search. A path
    // already being walked goes on until then.
    a->_requested = target;
    a->_hasRequest = true;
    a->_pathPending = true;
    return true;
}

void NavWorld::ResetPath(NavMeshAgent* a) { DropPath(a); }

bool NavWorld::Crowded(const NavMeshAgent* a) const { return a->_meshId != 0 && a->_crowded; }

bool NavWorld::Warp(NavMeshAgent* a, const Vector3& position) {
    if (!a->isActiveAndEnabled()) return false;
    DropPath(a);
    // Cleared so that a warp off the mesh warns again even if an earlier placement already did.
    a->_warnedOffMesh = false;
    return Place(a, position, true);
}

// Avoidance for the coming crowd step. A standing agent (no target, no desired velocity) samples
// no velocities: sampling round a zero desired velocity only ever gives zero. A crowded one looks
// less far, and samples coarsely while it walks at speed.
void NavWorld::Steer(NavMeshAgent* a) {
    NavMeshData* mesh = MeshById(a->_meshId);
    if (!mesh || !mesh->crowd || a->_crowdIndex < 0) return;
    dtCrowd& crowd = *mesh->crowd;
    // These values are the crowd's results of the step before, so crowding and speed lag one step
    // behind.
    const dtCrowdAgent* ag = crowd.getAgent(a->_crowdIndex);
    const bool standing = ag->targetState == DT_CROWDAGENT_TARGET_NONE && ag->dvel[0] == 0.0f && ag->dvel[2] == 0.0f;
    // At a desired speed of 3.5 a walking agent counts as crowded only from 3.15 up. Below that it
    // is held up and gets the longer range and the finer sampling.
    const bool crowded = IsCrowded(*ag) && (standing || dtVlen(ag->vel) >= kFlowingSpeed * ag->desiredSpeed);
    a->_crowded = crowded;
    dtCrowdAgentParams params = ag->params;
    if (!a->_final && !standing) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    else params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    SetCrowded(params, crowded);
    // The parameters are pushed only when one of the three fields set here differs.
    if (params.updateFlags != ag->params.updateFlags || params.obstacleAvoidanceType != ag->params.obstacleAvoidanceType ||
        params.collisionQueryRange != ag->params.collisionQueryRange)
        crowd.updateAgentParameters(a->_crowdIndex, &params);
}

void NavWorld::PushParams(NavMeshAgent* a) {
    NavMeshData* mesh = MeshById(a->_meshId);
    if (!mesh || !mesh->crowd) return;
    int index = FilterIndex(*mesh, a->_areaMask);
    // Compared before the update below overwrites the old filter type.
    bool maskChanged = mesh->crowd->getAgent(a->_crowdIndex)->params.queryFilterType != index;
    dtCrowdAgentParams params = CrowdParams(*a, index, !a->_final, a->_crowded);
    mesh->crowd->updateAgentParameters(a->_crowdIndex, &params);
    a->_paramsDirty = false;
    // The current path was planned under the old mask and may cross areas now closed. A pending
    // request is planned by Step anyway and needs no second search.
    if (maskChanged && a->_hasRequest && !a->_pathPending) PlanRequest(a);
}

// Plans a path to `goal` snapped to the mesh and hands it to the crowd. False when the goal has
// no mesh near it or there is no path at all. A goal already on the mesh comes with its polygon
// (`goalPoly`, 0 when unknown) and is not snapped again; planning back to it starts from the same
// polygon, so the walls round the agent are kept (the crowd refreshes them as the agent walks).
bool NavWorld::PlanTo(NavMeshAgent* a, const Vector3& goal, unsigned int goalPoly, bool& partial) {
    partial = false;
    NavMeshData* mesh = MeshById(a->_meshId);
    if (!mesh || !mesh->crowd) return false;
    dtCrowd& crowd = *mesh->crowd;
    dtCrowdAgent* ag = crowd.getEditableAgent(a->_crowdIndex);
    const dtQueryFilter* filter = crowd.getFilter(ag->params.queryFilterType);
    dtPolyRef start = ag->corridor.getFirstPoly();
    // The start polygon can be stale after tiles changed; a search from it would fail.
    if (!mesh->nav->isValidPolyRef(start)) return false;
    float g[3];
    ToF(goal, g);
    // These are half sizes: a goal is snapped from up to 4 units across on each axis and 8 up or
    // down.
    float ext[3] = {kDestinationAcross, kDestinationUpDown, kDestinationAcross};
    dtPolyRef end = 0;
    float endPos[3], d2 = 0.0f;
    if (!std::isfinite(goal.x) || !std::isfinite(goal.y) || !std::isfinite(goal.z)) return false;
    // A known polygon is used only while it still exists and the agent's filter allows it;
    // otherwise the goal is snapped like a new one.
    if (goalPoly != 0 && mesh->query->isValidPolyRef(goalPoly, filter)) {
        end = goalPoly;
        dtVcopy(endPos, g);
    } else if (!Nearest(*mesh, g, ext, *filter, end, endPos, d2)) {
        return false;
    }
    dtPolyRef path[kMaxPath];
    int n = 0;
    mesh->query->findPath(start, end, ag->npos, endPos, filter, path, &n, kMaxPath);
    // The polygon count decides here, not the status, because a search that stops short still
    // gives a usable path.
    if (n <= 0) return false;
    float target[3];
    dtVcopy(target, endPos);
    // A path that ends on another polygon did not get there: the goal is cut off, or the path
    // needs more than 256 polygons. The target then becomes the point of the last polygon nearest
    // to the goal.
    if (path[n - 1] != end) {
        partial = true;
        if (dtStatusFailed(mesh->query->closestPointOnPoly(path[n - 1], endPos, target, nullptr))) return false;
    }
    // The finished path goes straight into the crowd agent in place of a request in the crowd's
    // queue, so it can be walked in the coming update. The fields below must agree with it:
    // targetRef is the last polygon of the corridor, which keeps the crowd from taking a partial
    // path for unfinished and planning again.
    ag->corridor.setCorridor(target, path, n);
    if (goalPoly == 0) ag->boundary.reset();
    ag->partial = false;
    ag->targetRef = path[n - 1];
    dtVcopy(ag->targetPos, target);
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    // This is the point the path really ends at, not the one requested; Arrive, Remaining and
    // Replan all work from it.
    a->_target = FromF(target);
    a->_targetPoly = path[n - 1];
    a->_holding = false;
    if (a->_final) {
        a->_final = false;
        a->_paramsDirty = true;  // avoidance back on
    }
    return true;
}

// Plans again to the end of the agent's path.
void NavWorld::Replan(NavMeshAgent* a) {
    bool partial = false;
    // The partial result is dropped, so the path status stays what PlanRequest last made it.
    PlanTo(a, a->_target, a->_targetPoly, partial);
}

void NavWorld::PlanRequest(NavMeshAgent* a) {
    bool partial = false;
    // The request itself is kept on failure, so a rebuild under the agent or a changed area mask
    // tries it again.
    if (!PlanTo(a, a->_requested, 0, partial)) {
        a->_hasPath = false;
        a->_pathStatus = NavMeshPathStatus::PathInvalid;
        a->_remainingDistance = 0.0f;
        if (NavMeshData* mesh = MeshById(a->_meshId); mesh && mesh->crowd) mesh->crowd->resetMoveTarget(a->_crowdIndex);
        return;
    }
    a->_hasPath = true;
    a->_pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    a->_remainingDistance = Remaining(a);
    // A stopped agent gets its path and distance but no target in the crowd; Step plans again once
    // the stop is lifted.
    if (a->_isStopped) MeshById(a->_meshId)->crowd->resetMoveTarget(a->_crowdIndex);
}

// Length along the corners from the agent to the end of its path.
float NavWorld::Remaining(NavMeshAgent* a) {
    NavMeshData* mesh = MeshById(a->_meshId);
    if (!mesh || !mesh->crowd) return a->_remainingDistance;
    const dtCrowdAgent* ag = mesh->crowd->getAgent(a->_crowdIndex);
    float target[3];
    ToF(a->_target, target);
    const dtQueryFilter* filter = mesh->crowd->getFilter(ag->params.queryFilterType);
    const dtPathCorridor& corridor = ag->corridor;
    // While the corridor still leads to the target, its polygons are measured directly and no
    // search is needed.
    if (ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->targetState != DT_CROWDAGENT_TARGET_VELOCITY &&
        dtVequal(corridor.getTarget(), target))
        return StraightLength(*mesh->query, ag->npos, target, corridor.getPath(), corridor.getPathCount());
    // The crowd keeps no path while the agent stands: measure one.
    dtPolyRef start = corridor.getFirstPoly();
    // Polygons are convex, so within one the way is a straight line.
    if (start == a->_targetPoly) {
        dtPolyRef one[1] = {start};
        return StraightLength(*mesh->query, ag->npos, target, one, 1);
    }
    dtPolyRef path[kMaxPath];
    int n = 0;
    // With a stale reference n stays 0, and StraightLength falls back on the direct distance.
    if (mesh->nav->isValidPolyRef(start) && mesh->nav->isValidPolyRef(a->_targetPoly))
        mesh->query->findPath(start, a->_targetPoly, ag->npos, target, filter, path, &n, kMaxPath);
    return StraightLength(*mesh->query, ag->npos, target, path, n);
}

// Stops within the stopping distance and holds; walks back when pushed away. The last straight
// stretch is walked by velocity without avoidance (the crowd's own slowing never reaches points
// on the mesh's edge): braking at the agent's acceleration to stand at the stopping point, or at
// full speed without auto braking.
void NavWorld::Arrive(NavMeshAgent* a, float dt) {
    NavMeshData* mesh = MeshById(a->_meshId);
    dtCrowd& crowd = *mesh->crowd;
    const float stop = std::max(a->_stoppingDistance, 0.0f);
    float rem = Remaining(a);
    dtCrowdAgent* ag = crowd.getEditableAgent(a->_crowdIndex);
    // Both velocities are cleared, or the agent would drift on past its stopping point. _final is
    // cleared before PushParams, which reads it to decide about avoidance.
    auto hold = [&] {
        crowd.resetMoveTarget(a->_crowdIndex);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        a->_holding = true;
        if (a->_final) {
            a->_final = false;
            PushParams(a);
        }
    };
    if (rem <= stop) {
        if (!a->_holding) hold();
        a->_remainingDistance = rem;
        return;
    }
    // hold() dropped the crowd's target, so a pushed agent needs a new plan before it can walk
    // back.
    if (a->_holding) {
        // Pushed away: walk back.
        Replan(a);
        ag = crowd.getEditableAgent(a->_crowdIndex);
    }
    Vector3 npos = FromF(ag->npos);
    Vector3 toEnd = a->_target - npos;
    const float straight = toEnd.Magnitude();
    // When path length and straight distance agree, no corner lies between the agent and the end.
    const bool direct = std::fabs(straight - rem) < 1e-3f;
    const float accel = std::max(a->_acceleration, 0.01f);
    // The speed from which the agent can still brake in the distance left, v = sqrt(2 * a * d):
    // with acceleration 8 and 1 unit to go it is 4, capped by the agent's own speed. The root
    // never sees a negative number, because rem <= stop has returned above.
    const float speed = a->_autoBraking ? std::min(a->_speed, std::sqrt(2.0f * accel * (rem - stop))) : a->_speed;
    // At speed 3.5 and a step of 0.02 the agent covers 0.07, so with no more than that left it
    // would step over the point.
    if (rem <= kArriveSnap || (direct && rem - stop <= speed * dt)) {
        // It reaches the stopping point this step: stand there exactly.
        Vector3 at = a->_target;
        // The stopping point lies the stopping distance short of the end, on the line from the
        // agent to it.
        if (stop > 0.0f && straight > 1e-6f) at = a->_target - toEnd / straight * stop;
        float p[3];
        ToF(at, p);
        // The corridor moves along the mesh surface, and the agent takes the position it reports,
        // so agent and corridor stay together.
        ag->corridor.movePosition(p, mesh->query, crowd.getFilter(ag->params.queryFilterType));
        dtVcopy(ag->npos, ag->corridor.getPos());
        rem = stop > 0.0f ? std::min(rem, stop) : 0.0f;
        hold();
    } else if (direct && straight > 1e-6f &&
               rem <= std::max(2.0f * a->_radius, a->_speed * a->_speed / (2.0f * accel)) + a->_speed * dt) {
        // The stretch starts at twice the radius or the braking distance, whichever is longer,
        // plus one step. With radius 0.5, speed 3.5, acceleration 8 and a step of 0.02 that is
        // max(1, 0.77) + 0.07 = 1.07 units before the end.
        if (!a->_final) {
            a->_final = true;
            PushParams(a);
        }
        float v[3];
        ToF(toEnd / straight * speed, v);
        // Asked for again in every step, as the speed falls with the distance. It replaces the
        // path target in the crowd, so Remaining measures a path of its own meanwhile.
        crowd.requestMoveVelocity(a->_crowdIndex, v);
    } else if (a->_final) {
        // Pushed off the straight stretch: follow the path again.
        a->_final = false;
        // The order matters: with _final cleared this turns avoidance back on, and Replan then
        // replaces the velocity request with a path.
        PushParams(a);
        Replan(a);
    }
    a->_remainingDistance = rem;
}

void NavWorld::WritePose(NavMeshAgent* a, float dt) {
    Transform* t = a->transform();
    // Written only when different, so an agent standing still does not keep changing its
    // transform.
    if (a->_updatePosition && !Same(t->position(), a->_nextPosition)) t->SetPosition(a->_nextPosition);
    NavMeshData* mesh = MeshById(a->_meshId);
    if (mesh && mesh->crowd && (a->_updateRotation || a->_updateUpAxis)) {
        const dtCrowdAgent* ag = mesh->crowd->getAgent(a->_crowdIndex);
        Quaternion current = t->rotation();
        Quaternion rot = current;
        if (a->_updateUpAxis) {
            Vector3 normal = PolyNormal(*mesh->nav, ag->corridor.getFirstPoly());
            Vector3 up = rot * Vector3::Up();
            // The shortest turn from the current up to the ground's normal keeps the heading as
            // far as possible; tiny differences are left alone to avoid constant rewriting.
            if (Vector3::Angle(up, normal) > 0.01f) rot = Quaternion::FromToRotation(up, normal) * rot;
        }
        // Placements pass a dt of 0 and so never turn the agent toward its velocity.
        if (a->_updateRotation && dt > 0.0f) {
            Vector3 up = rot * Vector3::Up();
            Vector3 dir = Vector3::ProjectOnPlane(a->_velocity, up);
            // Below a speed of 0.01 (squared, 1e-4) the direction is mostly noise, so the agent
            // keeps its heading.
            if (dir.SqrMagnitude() > 1e-4f)
                rot = Quaternion::RotateTowards(rot, Quaternion::LookRotation(dir, up), a->_angularSpeed * dt);
        }
        if (rot.x != current.x || rot.y != current.y || rot.z != current.z || rot.w != current.w) t->SetRotation(rot);
    }
    // Taken after the writes above, so Step can tell a move made by others from its own. A write
    // after this line would look like a foreign move.
    a->_writtenStamp = t->worldChangeStamp();
}

// ---- Obstacles -------------------------------------------------------------------------------

void NavWorld::AddObstacle(NavMeshObstacle* o) {
    // Only the list changes; the meshes and crowds follow when they are next synced.
    if (std::find(_obstacles.begin(), _obstacles.end(), Ref<NavMeshObstacle>(o)) == _obstacles.end())
        _obstacles.emplace_back(o);
}

void NavWorld::RemoveObstacle(NavMeshObstacle* o) {
    _obstacles.erase(std::remove(_obstacles.begin(), _obstacles.end(), Ref<NavMeshObstacle>(o)), _obstacles.end());
}

// Brings the tile cache up to the carving obstacles; true when tiles were rebuilt.
bool NavWorld::SyncCarving(NavMeshData& mesh) {
    if (!mesh.cache || !mesh.nav) return false;
    struct Want {
        NavMeshObstacle* obstacle;
        NavObstacleShape shape;
        bool kept = false;
    };
    std::vector<Want> want;
    Bounds reach = mesh.bounds;
    // Carved shapes are wider than the obstacle by the radius and reach lower by the height, so an
    // obstacle just outside the mesh can still cut it. The defaults 0.5 and 2 expand the bounds by
    // 5.
    reach.Expand(2.0f * (mesh.agentRadius + mesh.agentHeight));
    for (auto& ref : _obstacles) {
        NavMeshObstacle* o = ref.Get();
        if (!o || !o->carving() || !o->isActiveAndEnabled()) continue;
        NavObstacleShape shape = ShapeOf(*o);
        // Obstacles out of reach are not wanted, so they take no room in the tile cache, and one
        // that moved away is removed below.
        if (shape.bounds().Intersects(reach)) want.push_back({o, shape});
    }
    bool changed = false;
    auto flush = [&mesh] {
        bool upToDate = false;
        // One update call rebuilds at most one tile, so it is repeated until the cache reports
        // that it is done; the count is an upper limit.
        for (int i = 0; i < 4096 && !upToDate; ++i)
            if (dtStatusFailed(mesh.cache->update(0.0f, mesh.nav, &upToDate))) break;
    };
    for (auto it = mesh.carved.begin(); it != mesh.carved.end();) {
        auto w = std::find_if(want.begin(), want.end(), [&](const Want& x) { return !x.kept && it->obstacle == x.obstacle; });
        // An unchanged obstacle is kept. A changed one fails this test, is removed here and is
        // added in its new shape by the loop further down.
        if (w != want.end() && w->shape == it->shape) {
            w->kept = true;
            ++it;
            continue;
        }
        dtStatus s = mesh.cache->removeObstacle(it->ref);
        // The cache queues a limited number of requests. When the queue is full, flush works it
        // off and the removal is tried once more.
        if (dtStatusFailed(s) && dtStatusDetail(s, DT_BUFFER_TOO_SMALL)) {
            flush();
            mesh.cache->removeObstacle(it->ref);
        }
        it = mesh.carved.erase(it);
        changed = true;
    }
    // Carved shapes are widened by the agent radius and reach down by the agent height, so floors
    // an agent could not stand on under the obstacle are cut too.
    const float r = mesh.agentRadius, h = mesh.agentHeight;
    for (Want& w : want) {
        if (w.kept) continue;
        const NavObstacleShape& s = w.shape;
        dtObstacleRef ref = 0;
        auto add = [&]() -> dtStatus {
            if (s.box) {
                // The top stays and the bottom drops by the agent height: a box from 0 to 2 with h
                // = 2 gets centre 0 and half height 2, so it cuts from -2 to 2.
                float c[3] = {s.center.x, s.center.y - h * 0.5f, s.center.z};
                float e[3] = {s.halfExtents.x + r, s.halfExtents.y + h * 0.5f, s.halfExtents.z + r};
                return mesh.cache->addBoxObstacle(c, e, s.yaw, &ref);
            }
            // A cylinder is given by its foot, not its centre: centre 1, height 2 and h = 2 give a
            // foot at -2 and a height of 4, again ending at 2.
            float p[3] = {s.center.x, s.center.y - s.height * 0.5f - h, s.center.z};
            return mesh.cache->addObstacle(p, s.radius + r, s.height + h, &ref);
        };
        dtStatus st = add();
        if (dtStatusFailed(st) && dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            flush();
            st = add();
        }
        if (dtStatusFailed(st)) {
            Log::Warning("[Nav] " + mesh.name + ": cannot carve " + Name(w.obstacle) + " (too many obstacles)");
            // Not recorded as carved, so the next sync tries this obstacle again.
            continue;
        }
        mesh.carved.push_back({Ref<NavMeshObstacle>(w.obstacle), s, ref});
        changed = true;
    }
    // One flush after all removals and additions, so a tile touched by several of them need not be
    // rebuilt for each.
    if (changed) flush();
    return changed;
}

// Puts the avoided obstacles into the crowd as circles that never move of themselves: the
// crowd's agents steer round them and are pushed out of them.
void NavWorld::SyncAvoided(NavMeshData& mesh) {
    // Nothing is lost by returning: EnsureCrowd calls this again when it makes the crowd.
    if (!mesh.crowd) return;
    dtCrowd& crowd = *mesh.crowd;
    std::vector<std::pair<NavMeshObstacle*, NavObstacleShape>> want;
    for (auto& ref : _obstacles) {
        NavMeshObstacle* o = ref.Get();
        if (!o || o->carving() || !o->isActiveAndEnabled()) continue;
        want.emplace_back(o, ShapeOf(*o));
    }
    std::vector<NavMeshData::Avoided> kept;
    for (auto& entry : mesh.avoided) {
        auto w = std::find_if(want.begin(), want.end(), [&](auto& x) { return entry.obstacle == x.first; });
        if (w != want.end() && w->second == entry.shape) {
            kept.push_back(std::move(entry));
            // Null marks the obstacle as done, so the loop that adds circles skips it.
            w->first = nullptr;
            continue;
        }
        // Old circles go before new ones are added, so a moved obstacle can reuse their slots in a
        // full crowd.
        for (int index : entry.crowdIndices) crowd.removeAgent(index);
    }
    mesh.avoided = std::move(kept);
    for (auto& [o, s] : want) {
        if (!o) continue;
        NavMeshData::Avoided entry{Ref<NavMeshObstacle>(o), s, {}};
        struct Circle {
            Vector3 at;
            float radius;
        };
        std::vector<Circle> circles;
        // Circles stand at the obstacle's foot, as the crowd's agents are positioned by their
        // feet.
        float bottom = s.box ? s.center.y - s.halfExtents.y : s.center.y - s.height * 0.5f;
        float height = s.box ? 2.0f * s.halfExtents.y : s.height;
        if (s.box) {
            bool alongX = s.halfExtents.x >= s.halfExtents.z;
            float l = alongX ? s.halfExtents.x : s.halfExtents.z;
            // The lower limit keeps a flat box from dividing by zero.
            float w = std::max(alongX ? s.halfExtents.z : s.halfExtents.x, 1e-3f);
            // The long side is cut into pieces about as long as the box is wide: half sizes 3 and
            // 1 give 3 circles. Beyond 16 the pieces grow longer instead.
            int n = std::clamp(static_cast<int>(std::ceil(l / w)), 1, kMaxCircles);
            float seg = l / static_cast<float>(n);
            // Each circle reaches the corners of its piece, so together they cover the whole box:
            // a piece of half sizes 1 and 1 needs a radius of about 1.41.
            float radius = std::sqrt(seg * seg + w * w);
            // The box's long axis in the world, matching ShapeOf, where yaw 0 faces +z: at yaw 0
            // it is +x or +z.
            Vector3 axis = alongX ? Vector3(std::cos(s.yaw), 0.0f, -std::sin(s.yaw)) : Vector3(std::sin(s.yaw), 0.0f, std::cos(s.yaw));
            for (int i = 0; i < n; ++i) {
                // The centres of the pieces: l = 3 and seg = 1 give offsets -2, 0 and 2.
                float offset = -l + seg * (2.0f * static_cast<float>(i) + 1.0f);
                circles.push_back({Vector3(s.center.x, bottom, s.center.z) + axis * offset, radius});
            }
        } else {
            circles.push_back({Vector3(s.center.x, bottom, s.center.z), s.radius});
        }
        for (const Circle& c : circles) {
            dtCrowdAgentParams p{};
            p.radius = c.radius;
            p.height = height;
            p.collisionQueryRange = c.radius;
            p.pathOptimizationRange = c.radius;
            float at[3];
            ToF(c.at, at);
            int index = crowd.addAgent(at, &p);
            if (index < 0) {
                Log::Warning("[Nav] " + mesh.name + ": the crowd is full; " + Name(o) + " is not avoided");
                // Circles added so far stay listed in the entry, so they are removed with it
                // later.
                break;
            }
            dtCrowdAgent* ag = crowd.getEditableAgent(index);
            ag->state = DT_CROWDAGENT_STATE_INVALID;  // never steered, moved or pushed
            ag->corridor.reset(0, at);
            // addAgent may have snapped the circle to the mesh; this puts it back where the
            // obstacle really stands.
            dtVcopy(ag->npos, at);
            entry.crowdIndices.push_back(index);
        }
        mesh.avoided.push_back(std::move(entry));
    }
}

// ---- The step --------------------------------------------------------------------------------

void NavWorld::Step() {
    const float dt = Time::deltaTime();

    // 1. Obstacles.
    std::vector<int> rebuilt;
    for (auto& m : _meshes) {
        if (!m->live) continue;
        RefreshFilters(*m);
        // Remembers which meshes got new tiles, because agents on them hold references that may
        // have gone stale.
        if (SyncCarving(*m)) rebuilt.push_back(m->id);
        SyncAvoided(*m);
    }

    // 2. Agents before the crowd steps.
    std::vector<Ref<NavMeshAgent>> agents = _agents;
    for (auto& ref : agents) {
        NavMeshAgent* a = ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        if (a->_updatePosition) {
            Transform* t = a->transform();
            // Equal stamps mean nobody has touched the transform since WritePose, so the position
            // need not be compared.
            if (t->worldChangeStamp() != a->_writtenStamp) {
                a->_writtenStamp = t->worldChangeStamp();
                if (!Same(t->position(), a->_nextPosition)) {
                    // Moved by others: placed again there, the path planned again.
                    bool hadPath = a->_hasRequest && !a->_pathPending;
                    // Place clears the path, so one that was already planned is planned again at
                    // once; a request still pending is left to the code below.
                    if (Place(a, t->position() - Up(a->_baseOffset), true) && hadPath) PlanRequest(a);
                }
            }
        }
        if (a->_meshId == 0) continue;
        NavMeshData* mesh = MeshById(a->_meshId);
        if (std::find(rebuilt.begin(), rebuilt.end(), a->_meshId) != rebuilt.end()) {
            // Tiles under the agent may have changed: stand on a valid polygon, plan again.
            if (!Revalidate(a)) continue;
            if (a->_hasRequest && !a->_pathPending) PlanRequest(a);
            // Revalidate may have moved the agent to another mesh, so the pointer from above can
            // be the wrong one.
            mesh = MeshById(a->_meshId);
        }
        // Pushed before the request is planned, so that planning uses the filter of the current
        // area mask.
        if (a->_paramsDirty) PushParams(a);
        if (a->_pathPending) {
            a->_pathPending = false;
            PlanRequest(a);
        }
        dtCrowd& crowd = *mesh->crowd;
        const dtCrowdAgent* ag = crowd.getAgent(a->_crowdIndex);
        if (a->_isStopped) {
            // The agent keeps its own target and _hasPath, which is what lets it go on after the
            // stop.
            if (ag->targetState != DT_CROWDAGENT_TARGET_NONE) crowd.resetMoveTarget(a->_crowdIndex);
            if (a->_final) {
                a->_final = false;
                PushParams(a);
            }
        } else if (a->_hasPath && !a->_holding && ag->targetState == DT_CROWDAGENT_TARGET_NONE) {
            // The crowd has no target although the agent has a path, as after a lifted stop. A
            // holding agent is excepted, since Arrive took its target away on purpose.
            Replan(a);
        }
        // Runs last, because it depends on the target state and on _final as the code above left
        // them.
        Steer(a);
    }

    // 3. The crowds step.
    if (dt > 0.0f)
        for (auto& m : _meshes)
            if (m->live && m->crowd) m->crowd->update(dt, nullptr);

    // 4. Arrival and poses.
    for (auto& ref : agents) {
        NavMeshAgent* a = ref.Get();
        if (!a || !a->isActiveAndEnabled() || a->_meshId == 0) continue;
        NavMeshData* mesh = MeshById(a->_meshId);
        const dtCrowdAgent* ag = mesh->crowd->getAgent(a->_crowdIndex);
        if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
            // The crowd lost the mesh under it.
            a->_hasPath = false;
            // Place takes the agent out of this crowd and looks for a point on any live mesh near
            // its last position.
            Place(a, FromF(ag->npos), true);
            continue;
        }
        // With dt 0 the crowds have not moved, so a paused game only measures the distance.
        if (a->_hasPath && !a->_isStopped && dt > 0.0f) Arrive(a, dt);
        else if (a->_hasPath) a->_remainingDistance = Remaining(a);
        ag = mesh->crowd->getAgent(a->_crowdIndex);
        // Read after Arrive, which may have stopped the agent or set it exactly on its stopping
        // point.
        a->_velocity = FromF(ag->vel);
        a->_desiredVelocity = FromF(ag->nvel);
        a->_nextPosition = FromF(ag->npos) + Up(a->_baseOffset);
        // Comes last, because it writes the position and turns by the velocity set just above.
        WritePose(a, dt);
    }
}

}  // namespace engine
