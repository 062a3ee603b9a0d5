#pragma once

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // the path ends at the destination
    PathPartial,   // the destination cannot be reached; the path ends at the nearest reachable point
    PathInvalid,   // no path (no mesh near the destination)
};

}  // namespace engine
