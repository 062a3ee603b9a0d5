// Console command and option of the physics world: a screen ray from the main camera, and a log
// line per trigger or collision enter and exit.

#include <cstdio>
#include <string>

#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Two decimals; a value that rounds to zero prints as 0.00, never -0.00.
std::string TwoDecimals(float v) {
    // 64 bytes hold any float at two decimals: the largest takes 39 digits, plus a sign, the
    // point, two decimals and the terminator, 44 in all.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    // The text is compared, not the value, because the sign only misleads after rounding: -0.004
    // prints as -0.00 and is changed, while -0.006 prints as -0.01 and stays.
    if (std::string(buf) == "-0.00") return "0.00";
    return buf;
}

std::string Point(const Vector3& p) {
    return "(" + TwoDecimals(p.x) + ", " + TwoDecimals(p.y) + ", " + TwoDecimals(p.z) + ")";
}

const char* KindName(Collider::Kind kind) {
    switch (kind) {
        case Collider::Kind::Box: return "box";
        case Collider::Kind::Sphere: return "sphere";
        case Collider::Kind::Capsule: return "capsule";
        case Collider::Kind::Mesh: return "mesh";
    }
    // Reached only by a kind without a case above, so a newly added kind prints as "other" until
    // it gets one.
    return "other";
}

// Appends one record per collider on the object, disabled ones and triggers included; an object
// without colliders adds nothing.
void PrintColliders(GameObject& object, std::vector<StateFields>& out) {
    for (Collider* c : object.GetComponents<Collider>()) {
        const Bounds b = c->bounds();
        const Vector3 size = b.Size();
        out.emplace_back()
            .Text("kind", KindName(c->kind()))
            .Flag("enabled", c->enabled())
            .Flag("trigger", c->isTrigger())
            .Number("x", b.center.x)
            .Number("y", b.center.y)
            .Number("z", b.center.z)
            .Number("width", size.x)
            .Number("height", size.y)
            .Number("depth", size.z);
    }
}

void PrintBodies(GameObject& object, std::vector<StateFields>& out) {
    for (Rigidbody* r : object.GetComponents<Rigidbody>()) {
        // The position comes from the Transform, which receives the body's pose after each fixed
        // step, while the velocity is read from the Rigidbody itself.
        const Vector3 p = r->transform()->position();
        const Vector3& v = r->velocity();
        out.emplace_back()
            .Number("x", p.x)
            .Number("y", p.y)
            .Number("z", p.z)
            .Number("vx", v.x)
            .Number("vy", v.y)
            .Number("vz", v.z)
            .Number("mass", r->mass())
            .Flag("kinematic", r->isKinematic())
            .Flag("gravity", r->useGravity());
    }
}

// The constants exist for their initialisers, which register the printers when this file's statics
// are set up; no other code here reads them.
const bool kColliderState = StateTable::Add({"Collider", PrintColliders});
const bool kRigidbodyState = StateTable::Add({"Rigidbody", PrintBodies});

const bool kRay = CommandTable::Add({
    "ray", "ray X Y [LAYER ...]",
    "logs the nearest collider on the main camera's ray through the screen point (layers by name or number)",
    [](const CommandArgs& args) -> std::string {
        // Only the two coordinates are checked here; layer arguments are resolved when the command
        // runs, and a bad one fails there.
        if (args.size() < 2 || !args.IsNumber(0) || !args.IsNumber(1)) return "ray needs X Y";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        Camera* camera = Camera::main();
        if (!camera) {
            why = "no enabled camera is tagged MainCamera";
            return false;
        }
        // Without layers the ray tests all of them, even Ignore Raycast, which the default query
        // mask leaves out. With layers the mask starts empty and each adds its bit: layers 3 and 5
        // give 8 | 32 = 40.
        int mask = args.size() == 2 ? Physics::AllLayers : 0;
        for (size_t i = 2; i < args.size(); ++i) {
            long long number = 0;
            int layer = !args.quoted(i) && args.Int(i, number) ? static_cast<int>(number) : LayerMask::NameToLayer(args[i]);
            // The wide number is tested as well as the narrowed one, since the cast to int could
            // bring a huge value back into range: 4294967297 would become layer 1.
            if (layer < 0 || layer > 31 || (args.Int(i, number) && (number < 0 || number > 31))) {
                why = "no layer '" + args[i] + "'";
                return false;
            }
            mask |= 1 << layer;
        }
        Vector3 screen(static_cast<float>(args.NumberOr(0, 0)), static_cast<float>(args.NumberOr(1, 0)), 0.0f);
        RaycastHit hit;
        std::string head = "[Physics] ray " + args[0] + " " + args[1];
        // No trigger argument is passed, so whether triggers can be hit follows the global
        // queriesHitTriggers setting.
        if (Physics::Raycast(camera->ScreenPointToRay(screen), hit, Physics::Infinity, mask)) {
            Collider* c = hit.collider.Get();
            Log::Info(head + " hit " + (c ? c->name() : std::string()) + " at " + Point(hit.point) +
                      " distance " + TwoDecimals(hit.distance));
        } else {
            Log::Info(head + " hit nothing");
        }
        // A miss is a result too, so it still succeeds; only a missing camera or an unknown layer
        // fails.
        return true;
    },
    HelpGroup::Probes});

const bool kLogPhysics = OptionTable::Add({
    "--log-physics", "", "log every trigger and collision enter and exit", nullptr, [](const std::string&) {
        // PhysicsContacts reads this flag at each step. While it is set, continuing pairs have
        // their sides filled again so that logged names stay current.
        PhysicsWorld::Get().logContacts = true;
        return std::string();
    },
    false, HelpGroup::Probes});

}  // namespace
}  // namespace engine
