/*
 * Forwards point queries to the one NavWorld and guards its table of area names and costs. Both
 * setters check everything before they write, so a refused call leaves the table as it was, and
 * both raise areaVersion after a change, so a stale copy of the table can be told by its number.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavWorld::Get().Sample(sourcePosition, maxDistance, areaMask, hit);
}

bool NavMesh::SetArea(int area, const std::string& name, float cost) {
    NavWorld& w = NavWorld::Get();
    if (area < 3 || area >= AreaCount) {
        Log::Error("[Nav] SetArea: area " + std::to_string(area) + " is not one of the app's areas (3 to 15)");
        return false;
    }
    if (name.empty()) {
        Log::Error("[Nav] SetArea: area " + std::to_string(area) + " needs a name");
        return false;
    }
    int other = GetAreaFromName(name);
    // Its own current name is no clash, so an area can be set again with a new cost.
    if (other >= 0 && other != area) {
        Log::Error("[Nav] SetArea: the name \"" + name + "\" is taken by area " + std::to_string(other));
        return false;
    }
    // Written as a negated test so that NaN is refused too.
    if (!(cost >= 1.0f)) {
        Log::Error("[Nav] SetArea: the cost of \"" + name + "\" must be at least 1");
        return false;
    }
    w.areaNames[area] = name;
    w.areaCosts[area] = cost;
    ++w.areaVersion;
    return true;
}

int NavMesh::GetAreaFromName(const std::string& name) {
    // An empty name never matches, even if the table holds an unnamed area.
    if (name.empty()) return -1;
    NavWorld& w = NavWorld::Get();
    for (int i = 0; i < AreaCount; ++i)
        if (w.areaNames[i] == name) return i;
    return -1;
}

float NavMesh::GetAreaCost(int area) {
    if (area < 0 || area >= AreaCount) return 1.0f;
    return NavWorld::Get().areaCosts[area];
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= AreaCount || !(cost >= 1.0f)) {
        Log::Error("[Nav] SetAreaCost: refused cost " + std::to_string(cost) + " for area " + std::to_string(area));
        return;
    }
    NavWorld& w = NavWorld::Get();
    w.areaCosts[area] = cost;
    ++w.areaVersion;
}

}  // namespace engine
