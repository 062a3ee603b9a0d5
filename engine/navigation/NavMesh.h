#pragma once
// The navigation meshes of the running engine: queries over every live surface (an enabled
// NavMeshSurface with built data), and the table of areas.
//
// Areas 0 to 15 label the mesh's polygons: 0 "Walkable", 1 "Not Walkable" (left out of the mesh),
// 2 "Jump", and from 3 up the app's own, named with a cost in the app's table (SetArea). A path
// costs its length in each area times that area's cost (1 unless set). An area mask has bit i set
// for area i; -1 (AllAreas) takes every area.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int AreaCount = 16;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int JumpArea = 2;

    // The nearest point of any live mesh, on a polygon whose area is in the mask, whose straight
    // distance from `sourcePosition` is at most `maxDistance` (exactly at the distance counts).
    // Fills `hit` (hit false, position = the source, distance = infinity when none) and returns
    // hit.hit. Ties go to the surface built first.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

    // Names one of the app's areas (3 to 15) and sets its cost; false (logged) for a fixed or
    // out-of-range area, an empty or taken name, or a cost below 1.
    static bool SetArea(int area, const std::string& name, float cost);
    // The area with that name, or -1.
    static int GetAreaFromName(const std::string& name);
    // 1 unless set; areas outside 0..15 read 1.
    static float GetAreaCost(int area);
    // Costs below 1 and areas outside 0..15 are refused (logged).
    static void SetAreaCost(int area, float cost);
};

}  // namespace engine
