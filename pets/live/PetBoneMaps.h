#pragma once
// A pet skeleton's bones by name and its sockets, shared by the live pet and the part-based body.

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "pets/live/PetSocket.h"

namespace engine {
class Transform;
}

class PetBoneMaps {
public:
    using Bones = std::map<std::string, engine::Ref<engine::Transform>>;
    using Sockets = std::map<PetSocket, engine::Ref<engine::Transform>>;

    PetBoneMaps() = delete;
    // Refills bones and sockets from root and everything under it, in hierarchy order (the root,
    // then depth first): a socket goes to its first transform; a repeated bone name is logged and
    // its first transform kept.
    static void Build(engine::Transform* root, const std::map<std::string, PetSocket>& socketNames, Bones& bones,
                      Sockets& sockets);
};
