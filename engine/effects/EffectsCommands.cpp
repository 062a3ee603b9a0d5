// Console commands that read the effects.

#include <string>

#include "engine/console/CommandTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace engine {
namespace {

std::string PathFromRoot(const Transform* t) {
    std::string path = t->name();
    for (const Transform* p = t->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

const char* State(const ParticleSystem& ps) {
    if (ps.isPlaying()) return "playing";
    if (ps.isPaused()) return "paused";
    return "stopped";
}

const bool kParticles = CommandTable::Add({
    "particles", "particles", "log every particle system: path, live particles, cap and state", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string&) {
        for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>(true))
            Log::Info("[Particles] " + PathFromRoot(ps->transform()) + ": " + std::to_string(ps->particleCount()) +
                      " live, cap " + std::to_string(ps->main().maxParticles) + ", " + State(*ps));
        return true;
    }});

}  // namespace
}  // namespace engine
