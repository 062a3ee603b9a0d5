#pragma once
// A part object of a part-based pet: its type, the socket it goes to, and every renderer under
// it (collected when the component is created).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pets/live/PetSocket.h"
#include "pets/parts/PetPartType.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

class PetPart : public engine::Component {
public:
    PetPartType PartType = PetPartType::NONE;
    PetSocket TargetSocket = PetSocket::NONE;
    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> SkinnedMeshRenderers;

protected:
    void Awake() override;
};
