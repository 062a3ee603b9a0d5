/*
 * Keeps a tile's pets in step with the tile: moving it carries them along, hiding it hides them
 * and drops their textures, and showing them again scatters them over its floor. FixedUpdate
 * claims the pets between the edges through PetController::SetCurrentHabitat, which comes back
 * through AddPet and RemovePet. Moving and hiding read the list through Pets(), which leaves out
 * pets being destroyed. The navigation geometry is switched apart from the pets and starts off.
 */
#include "pets/habitat/Habitat.h"

#include <algorithm>

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

namespace {

// A pet whose destruction is still pending already counts as gone, and so does one whose object is
// going.
bool Alive(const PetController* pet) {
    return pet != nullptr && !pet->IsDestroyPending() && pet->gameObject() != nullptr &&
           !pet->gameObject()->IsDestroyPending();
}

}  // namespace

void Habitat::Awake() { ToggleNavMeshCollision(false); }

engine::Vector3 Habitat::Position() const { return transform()->position(); }

float Habitat::LeftX() const { return LeftEdge ? LeftEdge->position().x : Position().x; }
float Habitat::RightX() const { return RightEdge ? RightEdge->position().x : Position().x; }
// With both edges unset, both sides fall back to the root's x, so no x is inside.
bool Habitat::Contains(float x) const { return LeftX() < x && x < RightX(); }

void Habitat::SetPosition(const engine::Vector3& position) {
    const engine::Vector3 root = Position();
    // The offsets are taken before the root moves and written back as world positions, so the
    // result is the same whether or not a pet is parented to the tile. Root at 10 and pet at 12
    // give -2; moved to 40, the pet lands at 42.
    std::vector<std::pair<PetController*, engine::Vector3>> offsets;
    for (PetController* pet : Pets()) offsets.emplace_back(pet, root - pet->transform()->position());
    transform()->SetPosition(position);
    for (const auto& [pet, offset] : offsets) pet->transform()->SetPosition(position - offset);
}

void Habitat::SetIsActive(bool active) {
    _active = active;
    // Showing the tile does not show its pets; that takes a separate SetPetsActive(true).
    if (!active) SetPetsActive(false);
    gameObject()->SetActive(active);
}

void Habitat::SetPetsActive(bool active) {
    for (PetController* pet : Pets()) {
        engine::GameObject* go = pet->gameObject();
        // Read before the switch, so a pet that was already visible is neither moved nor has its
        // behaviour restarted.
        const bool wasActive = go->activeSelf();
        go->SetActive(active);
        if (!wasActive && active) {
            RearrangePet(pet);
            pet->SetBehaviorEnabled(true);
        }
        StreamPetTextures(pet, active);
    }
}

void Habitat::RearrangePet(PetController* pet) {
    if (!Alive(pet)) return;
    const engine::Vector3 at = pet->transform()->position();
    const float dy = engine::Random::Range(-1.0f, 1.0f);
    const float dz = engine::Random::Range(-1.0f, 1.0f);
    const float left = LeftX();
    const float right = RightX();
    float x;
    // About three times in ten the point is anywhere on the tile; otherwise it lies between the
    // middle and the edge on the pet's own side. With edges 0 and 20 and the pet at 4, a value of
    // 0.25 gives 10 + 0.25 * (0 - 10) = 7.5.
    if (engine::Random::Value() > 0.7f) {
        x = engine::Random::Range(left, right);
    } else {
        const float mid = (left + right) * 0.5f;
        const float edge = at.x < mid ? left : right;
        x = mid + engine::Random::Value() * (edge - mid);
    }
    engine::NavMeshHit hit;
    // When no mesh is near the point, the pet stays where it stood.
    if (!engine::NavMesh::SamplePosition(engine::Vector3(x, at.y + dy, at.z + dz), hit, 1.0f, engine::NavMesh::AllAreas))
        return;
    if (pet->NavMeshAgent && pet->NavMeshAgent->isActiveAndEnabled())
        pet->NavMeshAgent->Warp(hit.position);
    else
        pet->transform()->SetPosition(hit.position);
}

void Habitat::StreamPetTextures(PetController* pet, bool active) {
    if (!Alive(pet)) return;
    if (!active) {
        pet->ClearTexture();
        return;
    }
    if (pet->MyTexture) return;
    if (PetBuilder* builder = Manager::PetBuilder()) builder->ReapplySkinAsync(pet);
}

void Habitat::ToggleNavMeshCollision(bool on) {
    ToggleFloor(on);
    ToggleWalls(on);
    ToggleNavBlockers(on);
}

void Habitat::ToggleFloor(bool on) { ToggleRenderers(Floor.Get(), on, false); }
void Habitat::ToggleWalls(bool on) { ToggleRenderers(Walls.Get(), on, false); }
void Habitat::ToggleNavBlockers(bool on) { ToggleRenderers(NavBlockers.Get(), on, true); }

void Habitat::ToggleRenderers(engine::GameObject* group, bool on, bool objects) {
    if (group == nullptr) return;
    // Inactive children are included, or blockers switched off as objects could not be found to be
    // switched on again.
    for (engine::Renderer* renderer : group->GetComponentsInChildren<engine::Renderer>(true)) {
        // The geometry is only there for the build: it never shows.
        if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetColor(m_clearColor);
        if (objects)
            renderer->gameObject()->SetActive(on);
        else
            renderer->SetEnabled(on);
    }
}

void Habitat::AddPet(PetController* pet) {
    if (!Alive(pet)) return;
    for (const auto& ref : _pets)
        if (ref.Get() == pet) return;
    _pets.emplace_back(pet);
    // The texture follows the tile's own state, so a pet joining a hidden tile loses its skin.
    StreamPetTextures(pet, _active);
}

void Habitat::RemovePet(PetController* pet) {
    // Dead references are dropped on the way, and the pet is not tested with Alive, so one being
    // destroyed can still be removed.
    _pets.erase(std::remove_if(_pets.begin(), _pets.end(),
                               [pet](const engine::Ref<PetController>& ref) { return !ref || ref.Get() == pet; }),
                _pets.end());
}

std::vector<PetController*> Habitat::Pets() const {
    std::vector<PetController*> out;
    out.reserve(_pets.size());
    for (const auto& ref : _pets)
        if (Alive(ref.Get())) out.push_back(ref.Get());
    return out;
}

void Habitat::FixedUpdate() {
    LocationManager* places = Manager::LocationManager();
    ScrollScene* scene = places != nullptr ? places->ActiveScrollScene.Get() : nullptr;
    if (scene == nullptr) return;
    const float left = LeftX();
    const float right = RightX();
    // Looks at the whole scene's pets, not at _pets, since newcomers are not listed yet. A pet
    // exactly on an edge, or between tiles, is not claimed here and keeps the habitat it had.
    for (const auto& ref : scene->Characters) {
        PetController* pet = ref.Get();
        if (!Alive(pet)) continue;
        const float x = pet->transform()->position().x;
        if (left < x && x < right) pet->SetCurrentHabitat(this);
    }
}
