/*
 * Builds pets from catalogue rows and takes them down again, with one loaded template shared by
 * the pets of an id. Initialize has to run first, because InstantiatePet turns down an id that is
 * not in the copied table. A build goes from row to template, then to object, material and skin,
 * the pet's own initialisation and at last the callback. DestroyPet and OnPetDestroyed meet in
 * CountDown, which lets the template go with its last pet. Skins arrive directly through
 * LoadTexture or later through ReapplySkinAsync, and both ways end in SetPetTexture and
 * SetPetSkinType.
 */
#include "pets/builder/PetBuilder.h"

#include <utility>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/saves/Data.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRequest.h"
#include "pets/live/PetController.h"

namespace {

constexpr float kMissingRowScale = 2.2f;

// Changes a copy of the renderer's list and hands the whole list back, so the other slots keep
// their materials. A short list grows first: slot 3 on a list of one gives four entries, with 1
// and 2 left null.
void SetSlot(engine::Renderer* renderer, int slot, const std::shared_ptr<engine::Material>& material) {
    if (renderer == nullptr || slot < 0) return;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    if (static_cast<size_t>(slot) >= materials.size()) materials.resize(static_cast<size_t>(slot) + 1);
    materials[static_cast<size_t>(slot)] = material;
    renderer->SetSharedMaterials(std::move(materials));
}

std::shared_ptr<engine::Material> Slot(engine::Renderer* renderer, int slot) {
    if (renderer == nullptr || slot < 0) return nullptr;
    const auto& materials = renderer->sharedMaterials();
    return static_cast<size_t>(slot) < materials.size() ? materials[static_cast<size_t>(slot)] : nullptr;
}

// Writes to the shared material itself, so other renderers holding it change too. White removes an
// earlier tint from the skin.
void Wear(const std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!material) return;
    material->SetMainTexture(texture);
    material->SetColor(engine::Color::White());
}

}  // namespace

// --- start ----------------------------------------------------------------------------------------

engine::Routine PetBuilder::Initialize() {
    _userPetsPath = engine::Files::Combine(Data::PDP_PATH(), "Pets/");
    DataManager* data = Manager::DataManager();
    const PetsData* table = data ? data->GetData<PetsData>() : nullptr;
    if (table == nullptr) {
        HandleFail("Could not Load PetsData from DataManager.");
        co_return;
    }
    _data.clear();
    for (const ::PetData& row : table->Pets) {
        // emplace leaves an existing row alone and reports false, which is how the first of two
        // rows with one id wins.
        if (!_data.emplace(row.Id, row).second)
            engine::Log::Warning("[PetBuilder] The pet id " + row.Id + " is in PetsData more than once; the first row stays.");
    }
    co_await engine::NextFrame();
}

void PetBuilder::OnDestroy() {
    for (auto& [id, stream] : _petSkinStreamers)
        if (stream.Request) stream.Request->Dispose();
    _petSkinStreamers.clear();
}

// --- catalogue ------------------------------------------------------------------------------------

::PetData PetBuilder::GetPetData(const std::string& id) const {
    auto it = _data.find(id);
    return it == _data.end() ? ::PetData() : it->second;
}

// --- building -------------------------------------------------------------------------------------

engine::Routine PetBuilder::InstantiatePet(std::string id, engine::Transform* parent, engine::Vector3 localOffest,
                                           InstantiatePetCallback callback, bool enableBehavior, bool delayTexture) {
    // Remembers that a parent was asked for. After the load a null parentRef could mean a pet
    // meant for the scene root or a parent destroyed meanwhile, and only the second must fail.
    const bool hasParent = parent != nullptr;
    const engine::Ref<engine::Transform> parentRef(parent);
    auto answer = [&callback](PetController* pet) {
        if (callback) callback(pet);
    };

    // 1-2. The id and its row.
    if (id.empty()) id = _defaultPetId;
    auto row = _data.find(id);
    if (row == _data.end()) {
        engine::Log::Error("You are trying to load a pet that does not exist in Data: " + id);
        answer(nullptr);
        co_return;
    }
    // A copy, because the routine is suspended below and a reference into _data would not survive
    // another run of Initialize, which clears the map.
    const ::PetData data = row->second;

    // 3. A cached model: made at once.
    auto cached = _petItems.find(id);
    if (cached != _petItems.end()) {
        PetController* pet =
            InstantiatePetInternal(cached->second, parentRef, hasParent, localOffest, enableBehavior, delayTexture, data);
        if (pet == nullptr) {
            answer(nullptr);
            co_return;
        }
        engine::Ref<PetController> made(pet);
        co_await RunPetInitialization(made);
        answer(made.Get());
        co_return;
    }

    // 4. Load the template. The load that creates the entry keeps its handle in it; a load that
    // finds the id cached by then (overlapping requests) is released at once.
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Error("ERROR: Unable to Istantiate Pet");
        answer(nullptr);
        co_return;
    }
    // The load callback shares the handle and the flag with this routine and may run after the
    // routine has been stopped, so neither can live in the routine alone.
    auto handle = std::make_shared<engine::AssetOperationHandle>();
    auto created = std::make_shared<bool>(false);
    engine::Ref<PetBuilder> self(this);
    *handle = assets->LoadAsset<engine::ObjectTemplate>(
        data.Asset, [self, id, handle, created](AsyncResult result, std::shared_ptr<engine::ObjectTemplate> prefab) {
            if (!self) return;
            if (result != AsyncResult::Succeeded || !prefab) {
                engine::Log::Info("Prefab for Pet: " + id + " could not be loaded");
                return;
            }
            // Two requests for one uncached id both start a load. The first to finish stores the
            // entry; the second finds it, unloads its own handle and builds from the stored
            // template, so the entry answers for a single handle.
            if (self->_petItems.count(id)) {
                if (AssetManager* a = Manager::AssetManager()) a->Unload(*handle);
                return;
            }
            PetItem item(id, std::move(prefab));
            item.Handle = *handle;
            self->_petItems.emplace(id, std::move(item));
            *created = true;
        });

    // 5. Wait for the load, then make the pet.
    while (!handle->IsDone()) co_await engine::NextFrame();
    PetController* pet = nullptr;
    // Looked up afresh after the wait, since the entry may come from this load or an overlapping
    // one. A failed load shows as a missing entry, unless another request has filled it.
    auto entry = _petItems.find(id);
    if (entry != _petItems.end())
        pet = InstantiatePetInternal(entry->second, parentRef, hasParent, localOffest, enableBehavior, delayTexture, data);
    if (pet == nullptr) {
        engine::Log::Error("ERROR: Unable to Istantiate Pet");
        // An entry created here without a pet would have no later count-down to remove it. If
        // another request has made a pet from it by now, the count is above zero and it stays.
        if (*created) ReleaseIfUnused(id);
        answer(nullptr);
        co_return;
    }
    engine::Ref<PetController> made(pet);
    co_await RunPetInitialization(made);
    answer(made.Get());
}

engine::Routine PetBuilder::RunPetInitialization(engine::Ref<PetController> pet) {
    if (!pet) co_return;
    // On the pet, so the routine stops when the pet goes; this waits until it ended or stopped.
    engine::RoutineHandle running = pet->StartRoutine([pet]() -> engine::Routine {
        if (pet) co_await pet->Initialize();
    });
    co_await running;
}

// The early returns all come before the count is raised, so a failed attempt leaves nothing for
// CountDown to undo.
PetController* PetBuilder::InstantiatePetInternal(PetItem& item, const engine::Ref<engine::Transform>& parent,
                                                  bool hasParent, const engine::Vector3& localOffest,
                                                  bool enableBehavior, bool delayTexture, const ::PetData& row) {
    if (hasParent && !parent) return nullptr;  // the parent went while the template loaded
    if (!item.PetPrefab) return nullptr;
    engine::GameObject* object = item.PetPrefab->Instantiate(parent.Get());
    if (object == nullptr) return nullptr;
    object->transform()->SetLocalPosition(localOffest);
    PetController* pet = object->GetComponent<PetController>();
    if (pet == nullptr) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    pet->EnableBehaviorOnStart = enableBehavior;
    // The count and the _live entry go up together, as CountDown takes them down together. With
    // two pets of one id the count is 2, and the template stays until the second one goes.
    ++item.InstanceCount;
    _live.insert(engine::Ref<PetController>(pet));
    pet->SetData(row);
    ApplyNewSkin(pet, delayTexture);
    return pet;
}

// Gives the pet its own copy of PetMaterial, so a skin set on one pet does not show on another.
// Body, eyelid slots and misc skins share that copy, which lets SetPetSkinType set the texture
// scale on the body alone. With delayTexture the material stays without a skin until SetPetTexture
// or ReapplySkinAsync is called.
void PetBuilder::ApplyNewSkin(PetController* pet, bool delayTexture) {
    std::shared_ptr<engine::Material> material =
        PetMaterial ? engine::Material::Copy(*PetMaterial)
                    : engine::Material::Create(engine::Shader::Find("Pets/Surface"), "PetMaterial");
    if (pet->BodySkin) {
        pet->BodySkin->SetSharedMaterial(material);
        if (pet->HasEyeLids()) {
            SetSlot(pet->RightEyeSkin.Get(), pet->RightEyeMaterialIndex, material);
            SetSlot(pet->LeftEyeSkin.Get(), pet->LeftEyeMaterialIndex, material);
        }
        for (const auto& skin : pet->MiscSkins)
            if (skin) skin->SetSharedMaterial(material);
    } else if (pet->BodyMesh) {
        pet->BodyMesh->SetSharedMaterial(material);
    }
    if (delayTexture) return;
    SetPetTexture(pet, LoadTexture(pet->Id));
    SetPetSkinType(pet);
}

// --- destroying -----------------------------------------------------------------------------------

void PetBuilder::DestroyPet(PetController* pet) {
    if (pet == nullptr) return;
    StopSkinLoad(pet->Id);
    // Counted before Destroy, so a later OnPetDestroyed for this pet no longer finds it in _live
    // and changes nothing.
    CountDown(pet);
    engine::Object::Destroy(pet->gameObject());
}

void PetBuilder::OnPetDestroyed(PetController* pet) {
    if (pet == nullptr) return;
    auto stream = _petSkinStreamers.find(pet->Id);
    if (stream != _petSkinStreamers.end() && stream->second.Pet.Get() == pet) StopSkinLoad(pet->Id);
    CountDown(pet);
}

// Leaving _live is what limits a pet to one count: DestroyPet followed by OnPetDestroyed takes 2
// to 1, not to 0.
void PetBuilder::CountDown(PetController* pet) {
    auto live = _live.find(engine::Ref<PetController>(pet));
    if (live == _live.end()) return;  // counted already, or not made here
    _live.erase(live);
    auto entry = _petItems.find(pet->Id);
    if (entry == _petItems.end()) return;
    --entry->second.InstanceCount;
    ReleaseIfUnused(pet->Id);
}

void PetBuilder::ReleaseIfUnused(const std::string& id) {
    auto entry = _petItems.find(id);
    if (entry == _petItems.end() || entry->second.InstanceCount > 0) return;
    // Copied out first, because erase destroys the item and the handle in it. The entry leaves the
    // cache before the unload, so a new request loads again instead of finding a released
    // template.
    engine::AssetOperationHandle handle = entry->second.Handle;
    _petItems.erase(entry);
    if (!handle.IsValid()) return;
    if (AssetManager* assets = Manager::AssetManager())
        assets->Unload(handle);
    else
        engine::ContentCatalog::Release(handle);
}

// --- skins ------------------------------------------------------------------------------------------

std::string PetBuilder::GetPetTexturePath(const std::string& petId) {
    return engine::Files::Combine(Data::PDP_PATH(), "Pets/" + petId + "/PetTexture.png");
}

std::string PetBuilder::UserPetsPath() const {
    return _userPetsPath.empty() ? engine::Files::Combine(Data::PDP_PATH(), "Pets/") : _userPetsPath;
}

std::shared_ptr<engine::Texture2D> PetBuilder::DefaultSkin() {
    if (!DefaultPetTexture) {
        engine::Log::Warning("[PetBuilder] No default skin is set; a plain white one stands in.");
        DefaultPetTexture = engine::Texture2D::Create(4, 4, "DefaultPetTexture");
        DefaultPetTexture->Fill(engine::Color32(255, 255, 255, 255));
    }
    return DefaultPetTexture;
}

// A failure is only logged: the callers go on with the default skin in memory, and a file that is
// still missing is tried again at the next load.
void PetBuilder::WriteDefaultSkin(const std::string& path) {
    const std::vector<uint8_t> jpeg = DefaultSkin()->EncodeToJPG(100);
    if (jpeg.empty() || !engine::Files::WriteAllBytes(path, jpeg))
        engine::Log::Error("[PetBuilder] The default skin could not be written to " + path);
}

std::shared_ptr<engine::Texture2D> PetBuilder::LoadTexture(const std::string& id) {
    const std::string path = UserPetsPath() + id + "/PetTexture.png";
    if (!engine::Files::Exists(path)) {
        WriteDefaultSkin(path);
        return DefaultSkin();
    }
    auto texture = engine::Texture2D::Create(2, 2, id);
    // SetPetSkinType can scale coordinates past the image edge, and mirroring fills what lies
    // beyond. At scale 2.2 and offset 0, coordinate 0.5 becomes 1.1 and reads the image at 0.9.
    texture->SetWrapMode(engine::TextureWrapMode::Mirror);
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path);
    // A file that exists but cannot be read or decoded is left as it is; the pet wears the default
    // skin instead.
    if (!bytes || !texture->LoadImage(*bytes)) {
        engine::Log::Error("Error reading Pet Texture file! " + path);
        return DefaultSkin();
    }
    return texture;
}

void PetBuilder::ReapplySkinAsync(PetController* pet) {
    if (pet == nullptr || _petSkinStreamers.count(pet->Id)) return;
    const std::string id = pet->Id;
    const std::string path = UserPetsPath() + id + "/PetTexture.png";
    if (!engine::Files::Exists(path)) {
        WriteDefaultSkin(path);
        SetPetTexture(pet, DefaultSkin());
        SetPetSkinType(pet);
        return;
    }
    SkinStream stream{engine::TextureRequest::Get("file://" + path), engine::Ref<PetController>(pet)};
    // Weak, because a request whose own callback held it strongly would keep itself alive.
    std::weak_ptr<engine::TextureRequest> weak = stream.Request;
    _petSkinStreamers[id] = stream;
    engine::Ref<PetBuilder> self(this);
    stream.Request->OnCompleted([self, id, weak](engine::TextureRequest& request) {
        if (!self) return;
        auto it = self->_petSkinStreamers.find(id);
        // Checks that the entry still belongs to this request. After StopSkinLoad and a new
        // ReapplySkinAsync the id leads to another one, and a late answer from the old request
        // must not end the new load.
        if (it == self->_petSkinStreamers.end() || it->second.Request != weak.lock()) return;
        engine::Ref<PetController> target = it->second.Pet;
        // The target was copied out because erase destroys the entry. Erasing before the pet is
        // checked frees the id for a new load even when the pet is gone.
        self->_petSkinStreamers.erase(it);
        if (!target) return;
        std::shared_ptr<engine::Texture2D> texture = request.texture();
        if (!request.error().empty() || !texture) {
            engine::Log::Info("Failed to load pet texture async for: " + id);
            texture = self->DefaultSkin();
        } else {
            texture->SetName(id);
        }
        self->SetPetTexture(target.Get(), texture);
        self->SetPetSkinType(target.Get());
    });
}

void PetBuilder::StopSkinLoad(const std::string& id) {
    auto it = _petSkinStreamers.find(id);
    if (it == _petSkinStreamers.end()) return;
    if (it->second.Request) it->second.Request->Dispose();
    _petSkinStreamers.erase(it);
}

void PetBuilder::SetPetTexture(PetController* pet, std::shared_ptr<engine::Texture2D> texture) {
    if (pet == nullptr) {
        engine::Log::Error("Could not apply texture. the current pet is null.");
        return;
    }
    // MyTexture keeps what the caller passed, null included; the default skin goes on the
    // materials alone.
    pet->MyTexture = texture;
    if (!texture) texture = DefaultSkin();
    if (pet->BodyMesh) {
        Wear(pet->BodyMesh->sharedMaterial(), texture);
        return;
    }
    if (!pet->BodySkin) return;
    Wear(pet->BodySkin->sharedMaterial(), texture);
    if (pet->HasEyeLids()) {
        Wear(Slot(pet->LeftEyeSkin.Get(), pet->LeftEyeMaterialIndex), texture);
        Wear(Slot(pet->RightEyeSkin.Get(), pet->RightEyeMaterialIndex), texture);
    }
    for (const auto& skin : pet->MiscSkins)
        if (skin) Wear(skin->sharedMaterial(), texture);
}

void PetBuilder::SetPetSkinType(PetController* pet) {
    if (pet == nullptr) return;
    MappingData mapping;
    auto row = _data.find(pet->Id);
    if (row == _data.end()) {
        engine::Log::Error("Could not find Pet: " + pet->Id + " in the data. - the id is not in the catalogue");
        mapping.Scale = kMissingRowScale;
    } else {
        mapping = row->second.UVMapping;
    }
    engine::Renderer* renderer = pet->BodySkin ? static_cast<engine::Renderer*>(pet->BodySkin.Get())
                                               : static_cast<engine::Renderer*>(pet->BodyMesh.Get());
    if (renderer == nullptr) return;
    std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
    if (!material) return;
    // Scale 0 would shrink the image to a single point, so it counts as no mapping and gives plain
    // tiling. Otherwise scale 2 with xOffset 0.25 turns coordinate 0.5 into 1.25.
    if (_disableMirror || mapping.Scale == 0.0f) {
        material->SetMainTextureScale(engine::Vector2(1.0f, 1.0f));
        material->SetMainTextureOffset(engine::Vector2(0.0f, 0.0f));
    } else {
        material->SetMainTextureScale(engine::Vector2(mapping.Scale, mapping.Scale));
        material->SetMainTextureOffset(engine::Vector2(mapping.xOffset, mapping.yOffset));
    }
}
