#pragma once
// The pet catalogue and builder: the manager through which every live pet comes into being and
// goes away. It holds
//  - the catalogue: every row of the PetsData table by pet id (a repeated id warns; the first
//    row stays);
//  - the model cache: one PetItem per pet id whose template is loaded, counting the live pets
//    made from it; the template is released when the count falls to zero;
//  - the skins: one image file per pet id under the data folder ("Pets/" + id +
//    "/PetTexture.png"), read when a pet is built (at once or asynchronously) and made from the
//    default skin (JPEG, quality 100, written whole) when missing.
//
// InstantiatePet is a routine (start it on the builder, or await it): it calls back only after
// the pet's own initialisation routine has ended, with nothing when no pet could be made or the
// pet (or its parent) went meanwhile. Every pet is counted down exactly once, through
// DestroyPet or its own destruction. Loads, skin requests and callbacks hold engine::Refs, so
// one whose pet is gone does nothing.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/tables/PetsData.h"
#include "core/managers/ManagerBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "pets/builder/PetItem.h"

namespace engine {
class Material;
class Texture2D;
class TextureRequest;
class Transform;
}  // namespace engine
class PetController;

class PetBuilder : public ManagerBase {
public:
    using InstantiatePetCallback = std::function<void(PetController*)>;

    // Scene data.
    std::shared_ptr<engine::Texture2D> DefaultPetTexture;
    std::shared_ptr<engine::Material> PetMaterial;
    std::string _defaultPetId;

    engine::Routine Initialize() override;

    engine::Routine InstantiatePet(std::string id, engine::Transform* parent, engine::Vector3 localOffest,
                                   InstantiatePetCallback callback, bool enableBehavior = false,
                                   bool delayTexture = false);
    // Stops the pet's pending skin load, counts its model down and destroys its object.
    void DestroyPet(PetController* pet);
    // The pet's own destruction: the same without destroying (once per pet, whichever first).
    void OnPetDestroyed(PetController* pet);

    // The catalogue row, or a fresh empty row (not stored) for an id not in the catalogue.
    ::PetData GetPetData(const std::string& id) const;
    const std::map<std::string, ::PetData>& PetData() const { return _data; }
    const std::string& DefaultPetId() const { return _defaultPetId; }
    const std::map<std::string, PetItem>& PetItems() const { return _petItems; }

    static std::string GetPetTexturePath(const std::string& petId);
    // Reads the skin image at once; never null (the default skin stands in).
    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& id);
    // Reads the pet's skin image asynchronously and applies it; one load per pet id at a time.
    void ReapplySkinAsync(PetController* pet);
    bool IsSkinLoading(const std::string& id) const { return _petSkinStreamers.count(id) != 0; }
    void SetPetTexture(PetController* pet, std::shared_ptr<engine::Texture2D> texture);
    void SetPetSkinType(PetController* pet);

    bool DisableMirror() const { return _disableMirror; }
    void SetDisableMirror(bool disable) { _disableMirror = disable; }

protected:
    void OnDestroy() override;

private:
    struct SkinStream {
        std::shared_ptr<engine::TextureRequest> Request;
        engine::Ref<PetController> Pet;
    };

    PetController* InstantiatePetInternal(PetItem& item, const engine::Ref<engine::Transform>& parent,
                                          bool hasParent, const engine::Vector3& localOffest, bool enableBehavior,
                                          bool delayTexture, const ::PetData& row);
    void ApplyNewSkin(PetController* pet, bool delayTexture);
    // Runs the pet's initialisation to its end; the pet when it is still there afterwards.
    engine::Routine RunPetInitialization(engine::Ref<PetController> pet);
    void CountDown(PetController* pet);
    void StopSkinLoad(const std::string& id);
    // Removes and releases an entry that no live pet uses.
    void ReleaseIfUnused(const std::string& id);
    std::string UserPetsPath() const;
    std::shared_ptr<engine::Texture2D> DefaultSkin();
    void WriteDefaultSkin(const std::string& path);

    std::string _userPetsPath;
    bool _disableMirror = false;
    std::map<std::string, PetItem> _petItems;
    std::map<std::string, ::PetData> _data;
    std::map<std::string, SkinStream> _petSkinStreamers;
    // Pets made here and not yet counted down.
    std::set<engine::Ref<PetController>> _live;
};
