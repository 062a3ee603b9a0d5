// Console commands that read the effects.

#include <string>

#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace engine {
namespace {

// Walks up the parents and puts each name in front, so c under b under a gives "a/b/c".
std::string PathFromRoot(const Transform* t) {
    std::string path = t->name();
    for (const Transform* p = t->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Playing is tested first; a system that is neither playing nor paused counts as stopped.
const char* State(const ParticleSystem& ps) {
    if (ps.isPlaying()) return "playing";
    if (ps.isPaused()) return "paused";
    return "stopped";
}

// Adds one entry per particle system: an object with two gives two entries with the same path, and
// an object with none adds nothing.
void PrintParticles(GameObject& object, std::vector<StateFields>& out) {
    for (ParticleSystem* ps : object.GetComponents<ParticleSystem>())
        out.emplace_back()
            .Text("path", PathFromRoot(ps->transform()))
            .Whole("particles", ps->particleCount())
            .Whole("cap", ps->main().maxParticles)
            .Text("state", State(*ps));
}

const bool kParticleState = StateTable::Add({"ParticleSystem", PrintParticles});

const bool kParticles = CommandTable::Add({
    "particles", "particles", "log the state line of every particle system (as objects \"ParticleSystem\")",
    CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string&) {
        // The name must stay equal to the one kParticleState registers above, since the result is
        // dereferenced directly in the loop below.
        const StatePrinter* printer = StateTable::Find("ParticleSystem");
        for (GameObject* go : Object::FindObjectsOfType<GameObject>(true))
            for (const std::string& line : StateTable::Lines(*printer, *go, go->name())) Log::Info(line);
        return true;
    },
    HelpGroup::Probes});

}  // namespace
}  // namespace engine
