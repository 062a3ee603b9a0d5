/*
 * Walks a transform hierarchy with an explicit stack and fills the bone and socket maps in the
 * same pass.
 */
#include "pets/live/PetBoneMaps.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void PetBoneMaps::Build(engine::Transform* root, const std::map<std::string, PetSocket>& socketNames, Bones& bones,
                        Sockets& sockets) {
    bones.clear();
    sockets.clear();
    // root must not be null, since the loop reads its name at once.
    std::vector<engine::Transform*> stack{root};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        const std::string& name = t->name();
        auto socket = socketNames.find(name);
        if (socket != socketNames.end() && !sockets.count(socket->second)) sockets[socket->second] = t;
        if (bones.count(name))
            engine::Log::Error("Multiple bones/transforms of the same name: '" + name + "'!");
        else
            bones[name] = t;
        // Pushed last to first so that child 0 is popped next: for A, B, C the whole subtree of A
        // is visited before B.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
    }
}
