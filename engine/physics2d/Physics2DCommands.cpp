// Console command and state printers of the 2D physics world: a downward ray from a world point,
// and the bodies' and colliders' state. "--log-physics" (engine/physics) also logs the 2D
// world's trigger enters and exits.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

// Used when the command names no distance.
constexpr double kDefaultDistance = 1000.0;

// Two decimals; a value that rounds to zero prints as 0.00, never -0.00.
std::string TwoDecimals(float v) {
    // The largest float has 39 digits before the point; with a sign, the point and two decimals
    // that is 43 characters, so 64 are enough.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    // For example, -0.004 is formatted as "-0.00" and returned as "0.00".
    if (std::string(buf) == "-0.00") return "0.00";
    return buf;
}

std::string Pair(const Vector2& p) { return "(" + TwoDecimals(p.x) + ", " + TwoDecimals(p.y) + ")"; }

const char* TypeName(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Static: return "Static";
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Dynamic: return "Dynamic";
    }
    // Reached just for a value outside the enum.
    return "Static";
}

void PrintBodies(GameObject& object, std::vector<StateFields>& out) {
    for (Rigidbody2D* r : object.GetComponents<Rigidbody2D>()) {
        const Vector2 p = r->position();
        const Vector2& v = r->velocity();
        out.emplace_back()
            .Word("type", TypeName(r->bodyType()))
            .Numbers("pos", {p.x, p.y})
            .Numbers("velocity", {v.x, v.y})
            .Flag("simulated", r->simulated());
    }
}

void PrintColliders(GameObject& object, std::vector<StateFields>& out) {
    for (Collider2D* c : object.GetComponents<Collider2D>()) {
        // The touching count dates from the last physics step, while the other fields are read as
        // they are now.
        out.emplace_back()
            .Whole("layer", object.layer())
            .Flag("trigger", c->isTrigger())
            .Flag("enabled", c->enabled())
            .Whole("touching", c->touchingCount());
    }
}

// The constants exist for their initializers, which register the printers, and below them the
// command, while the program's static objects are set up.
const bool kBodyState = StateTable::Add({"Rigidbody2D", PrintBodies});
const bool kColliderState = StateTable::Add({"Collider2D", PrintColliders});

const bool kRay2d = CommandTable::Add({
    "ray2d", "ray2d X Y [DISTANCE] [LAYER ...]",
    "logs every 2D collider straight below the world point, nearest first (default 1000 units, all layers; "
    "layers by name or number)",
    [](const CommandArgs& args) -> std::string {
        if (args.size() < 2 || !args.IsNumber(0) || !args.IsNumber(1)) return "ray2d needs X Y";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        size_t next = 2;
        double distance = kDefaultDistance;
        // An unquoted number in third place is the distance, so a layer given by number must
        // follow one: "ray2d 0 5 100 3" casts 100 units against layer 3, while "ray2d 0 5 3" casts
        // 3 units against all layers. Quotes make it a layer name.
        if (args.size() > 2 && !args.quoted(2) && args.IsNumber(2)) {
            args.Number(2, distance);
            // Negated so that NaN is refused as well.
            if (!(distance > 0)) {
                why = "the distance must be above 0, got " + args[2];
                return false;
            }
            next = 3;
        }
        // Without named layers the mask has every bit set; otherwise it starts empty and the loop
        // adds one bit per layer.
        int mask = args.size() == next ? Physics2D::AllLayers : 0;
        for (size_t i = next; i < args.size(); ++i) {
            long long number = 0;
            bool isNumber = !args.quoted(i) && args.Int(i, number);
            // A number outside 0 to 31 becomes -1, so 40 is reported as an unknown layer and never
            // reaches the shift below.
            int layer = isNumber ? (number < 0 || number > 31 ? -1 : static_cast<int>(number))
                                 : LayerMask::NameToLayer(args[i]);
            if (layer < 0) {
                why = "no layer '" + args[i] + "'";
                return false;
            }
            // Layers 3 and 5 give 8 | 32 = 40; naming a layer twice changes nothing.
            mask |= 1 << layer;
        }
        Vector2 origin(static_cast<float>(args.NumberOr(0, 0)), static_cast<float>(args.NumberOr(1, 0)));
        std::vector<RaycastHit2D> hits =
            Physics2D::RaycastAll(origin, Vector2::Down(), static_cast<float>(distance), mask);
        Log::Info("[Physics2D] ray2d " + args[0] + " " + args[1] + " hits=" + std::to_string(hits.size()));
        for (const RaycastHit2D& h : hits) {
            // The hit's reference is weak, so a null collider is logged with an empty name.
            Collider2D* c = h.collider.Get();
            Log::Info("[Physics2D] hit " + (c ? c->name() : std::string()) + " at " + Pair(h.point) + " normal " +
                      Pair(h.normal) + " distance " + TwoDecimals(h.distance));
        }
        return true;
    },
    HelpGroup::Probes});

}  // namespace
}  // namespace engine
