#pragma once
// An accessory object put on a part-based pet: the socket it goes to, the part types it hides
// while worn, and an optional texture overlaid on one of the body's materials.

#include <memory>
#include <string>
#include <vector>

#include "content/tables/AccessoriesData.h"
#include "engine/core/Component.h"
#include "pets/live/PetMaterialType.h"
#include "pets/live/PetSocket.h"
#include "pets/parts/PetPartType.h"

namespace engine {
class Texture;
}

class PetAccessory : public engine::Component {
public:
    PetSocket TargetSocket = PetSocket::NONE;
    std::vector<PetPartType> PartsToHide;
    std::shared_ptr<engine::Texture> TextureOverlay;
    PetMaterialType TextureOverlayType = PetMaterialType::NONE;

    const std::string& AccessoryId() const { return _accessoryId; }
    void SetAccessoryId(std::string id) { _accessoryId = std::move(id); }
    ::AccessoryType AccessoryType() const { return _accessoryType; }
    void SetAccessoryType(::AccessoryType type) { _accessoryType = type; }

private:
    std::string _accessoryId;
    ::AccessoryType _accessoryType = ::AccessoryType::NONE;
};
