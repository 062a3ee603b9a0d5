// Console command and option of the navigation meshes.

#include <cstdio>

#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

// Two decimals for log lines. The floats passed here need at most 43 characters (sign, 39 digits,
// point, two decimals), so 64 bytes hold them.
std::string Fixed(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// Appends one entry per agent component, so an object with two agents gives two. The coordinates
// are the transform's, which can differ from the agent's own nextPosition while updatePosition is
// off.
void PrintAgents(GameObject& object, std::vector<StateFields>& out) {
    for (NavMeshAgent* a : object.GetComponents<NavMeshAgent>()) {
        const Vector3 p = a->transform()->position();
        out.emplace_back()
            .Flag("enabled", a->isActiveAndEnabled())
            .Flag("onMesh", a->isOnNavMesh())
            .Flag("hasPath", a->hasPath())
            .Flag("pending", a->pathPending())
            .Flag("stopped", a->isStopped())
            .Number("remaining", a->remainingDistance())
            .Number("x", p.x)
            .Number("y", p.y)
            .Number("z", p.z)
            .Number("speed", a->speed());
    }
}

// Being a namespace-scope constant, it registers during static initialisation, with no call from
// elsewhere.
const bool kAgentState = StateTable::Add({"NavMeshAgent", PrintAgents});

const bool kSample = CommandTable::Add({
    "sample", "sample X Y Z R [MASK]",
    "log the nearest navigation mesh point within R of (X, Y, Z) on the areas of MASK (default -1)",
    [](const CommandArgs& args) -> std::string {
        // An empty string accepts the arguments; other text is the reason for refusing them. The
        // second function reads the same arguments without checking them again.
        if (args.size() != 4 && args.size() != 5) return "sample needs X Y Z R [MASK]";
        for (size_t i = 0; i < 4; ++i)
            if (!args.IsNumber(i)) return "'" + args[i] + "' is not a number";
        // Parsed wide so that the range check comes before the cast to int: 2147483648 is refused
        // rather than wrapped, and -1 passes as every area. A mask of 5 means areas 0 and 2.
        long long mask = 0;
        if (args.size() == 5 && (!args.Int(4, mask) || mask < -2147483648LL || mask > 2147483647LL))
            return "MASK must be a whole number";
        // The fallback of -1 refuses a radius that cannot be read; 0 passes.
        if (args.NumberOr(3, -1) < 0) return "R must not be negative";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string&) {
        Vector3 at(static_cast<float>(args.NumberOr(0, 0)), static_cast<float>(args.NumberOr(1, 0)),
                   static_cast<float>(args.NumberOr(2, 0)));
        float radius = static_cast<float>(args.NumberOr(3, 0));
        long long mask = NavMesh::AllAreas;
        if (args.size() == 5) args.Int(4, mask);
        NavMeshHit hit;
        std::string line = "[Nav] sample " + at.ToString() + " radius " + Fixed(radius);
        // The hit is read only on success; a miss logs "none" and still returns true.
        if (NavMesh::SamplePosition(at, hit, radius, static_cast<int>(mask)))
            line += " found " + hit.position.ToString() + " distance " + Fixed(hit.distance);
        else
            line += " none";
        Log::Info(line);
        return true;
    },
    HelpGroup::Probes});

const bool kLogNav = OptionTable::Add({"--log-nav", "", "log every navigation mesh build and failed agent placement",
                                       nullptr, [](const std::string&) {
                                           NavWorld::Get().logNav = true;
                                           return std::string();
                                       },
                                       false, HelpGroup::Probes});

}  // namespace
}  // namespace engine
