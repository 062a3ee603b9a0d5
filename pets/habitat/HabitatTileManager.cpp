/*
 * Makes a finite ring of tiles scroll without end by keeping a left, a middle and a right tile
 * live around the camera. InitialHabitatSetup has to run first, since StepRing does nothing until
 * all three are set. After that, Update feeds the camera's x to StepRing, which moves the next
 * tile of the ring to the far side when the camera leaves the middle one. A change of tiles also
 * passes new edges to the scroll scene and starts a fresh navigation bake, spread over several
 * frames.
 */
#include "pets/habitat/HabitatTileManager.h"

#include <algorithm>
#include <cmath>

#include "core/managers/Manager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "pets/habitat/Habitat.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

// Both neighbours wrap around: with five tiles, Previous(0) is 4 and Next(4) is 0.
int HabitatTileManager::Previous(int index) const { return index <= 0 ? Count() - 1 : index - 1; }
int HabitatTileManager::Next(int index) const { return index >= Count() - 1 ? 0 : index + 1; }

// Returns null for an index outside the ring as well as for an entry whose tile is gone, so
// callers test one result for both.
Habitat* HabitatTileManager::HabitatAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Habitats[static_cast<size_t>(index)].Get();
}

std::array<Habitat*, 3> HabitatTileManager::VisibleHabitats() const {
    return {_habitatLeft.Get(), _habitatMiddle.Get(), _habitatRight.Get()};
}

void HabitatTileManager::InitialHabitatSetup() {
    // An empty ring has to stop here, because the clamp below would get an upper bound of -1,
    // under its lower bound of 0.
    if (Count() == 0) return;
    // 1.
    StartingHabitatIndex = std::clamp(StartingHabitatIndex, 0, Count() - 1);
    const int m = StartingHabitatIndex;
    const int l = Previous(m);
    const int r = Next(m);
    // 2.
    for (int i = 0; i < Count(); ++i) {
        Habitat* tile = HabitatAt(i);
        if (tile == nullptr) continue;
        // StepRing finds the next tile from this stored index, so it must be set before the first
        // step.
        tile->HabitatIndex = i;
        tile->SetIsActive(i == l || i == m || i == r);
    }
    _habitatLeft = HabitatAt(l);
    _habitatMiddle = HabitatAt(m);
    _habitatRight = HabitatAt(r);
    // 3. The right tile against the middle one.
    Habitat* right = _habitatRight.Get();
    Habitat* middle = _habitatMiddle.Get();
    if (right != nullptr && middle != nullptr && right != middle && middle->RightEdge && right->LeftEdge) {
        // The distance from the tile's origin to its left edge. With the middle tile's right edge
        // at 15 and d = 15, the right tile goes to x 30 and the two edges meet.
        const float d = std::fabs(right->Position().x - right->LeftEdge->position().x);
        right->SetPosition(middle->RightEdge->position() + engine::Vector3(d, 0.0f, 0.0f));
    }
    // 4, 5.
    ApplySceneEdges();
    RebakeNavMesh();
}

void HabitatTileManager::Update() { UpdateHabitatTiles(); }

void HabitatTileManager::UpdateHabitatTiles() {
    if (!_active) return;
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    if (place == nullptr || !place->IsActive()) return;
    const engine::Camera* camera = place->Cam();
    // The scroll scene's camera stands in when the place has none.
    if (camera == nullptr && Scene) camera = Scene->EnvCam.Get();
    if (camera == nullptr) return;
    StepRing(camera->transform()->position().x);
}

// Moves the ring by at most one tile per call and returns true if it did. A camera exactly on an
// edge of the middle tile causes no step.
bool HabitatTileManager::StepRing(float cameraX) {
    Habitat* left = _habitatLeft.Get();
    Habitat* middle = _habitatMiddle.Get();
    Habitat* right = _habitatRight.Get();
    if (left == nullptr || middle == nullptr || right == nullptr) return false;
    if (cameraX < middle->LeftX()) {
        // 1. Step left.
        right->SetIsActive(false);
        // Example: the house spans -15 to 15 and the camera reaches -16. Whimsy is hidden, and
        // tile 0 is set against the beach's left edge at -45, so its centre goes to -60. At -46
        // the index wraps to 4, and Safari is brought round to -90. The outgoing tile is hidden
        // before the incoming one is shown because in a ring of three they are the same tile.
        Habitat* tile = HabitatAt(Previous(left->HabitatIndex));
        if (tile == nullptr) return false;
        if (left->LeftEdge && tile->RightEdge) {
            const float d = std::fabs(tile->Position().x - tile->RightEdge->position().x);
            tile->SetPosition(left->LeftEdge->position() - engine::Vector3(d, 0.0f, 0.0f));
        }
        tile->SetIsActive(true);
        _habitatRight = middle;
        _habitatMiddle = left;
        _habitatLeft = tile;
    } else if (cameraX > middle->RightX()) {
        // 2. Step right.
        left->SetIsActive(false);
        // The mirror of the step to the left: the tile after the right one is joined to its right
        // edge, and the three references shift by one.
        Habitat* tile = HabitatAt(Next(right->HabitatIndex));
        if (tile == nullptr) return false;
        if (right->RightEdge && tile->LeftEdge) {
            const float d = std::fabs(tile->Position().x - tile->LeftEdge->position().x);
            tile->SetPosition(right->RightEdge->position() + engine::Vector3(d, 0.0f, 0.0f));
        }
        tile->SetIsActive(true);
        _habitatLeft = middle;
        _habitatMiddle = right;
        _habitatRight = tile;
    } else {
        return false;
    }
    // 3.
    ApplySceneEdges();
    if (Scene) Scene->SetUpEnvironmentConstraints();
    RebakeNavMesh();
    return true;
}

// The drop edges are plain numbers copied from the markers, so they do not follow a tile that
// moves. This has to run again after a change of the live tiles.
void HabitatTileManager::ApplySceneEdges() {
    ScrollScene* scene = Scene.Get();
    if (scene == nullptr) return;
    if (Habitat* left = _habitatLeft.Get(); left != nullptr && left->LeftEdge) {
        scene->LeftEdge = left->LeftEdge;
        scene->LeftDropEdge = left->LeftEdge->position().x;
    }
    if (Habitat* right = _habitatRight.Get(); right != nullptr && right->RightEdge) {
        scene->RightEdge = right->RightEdge;
        scene->RightDropEdge = right->RightEdge->position().x;
    }
}

// Switches on the tile under the position and its two neighbours, without hiding others or
// changing which three are live. A position outside the tiles does nothing.
void HabitatTileManager::DisplayTargetTile(const engine::Vector3& position) {
    const int a = GetHabitatFromPos(position);
    if (a < 0) return;
    for (int i : {a, Previous(a), Next(a)})
        if (Habitat* tile = HabitatAt(i)) tile->SetIsActive(true);
}

int HabitatTileManager::GetHabitatFromPos(const engine::Vector3& position) const {
    for (int i = 0; i < Count(); ++i) {
        const Habitat* tile = HabitatAt(i);
        // The left edge is excluded and the right edge included, so a position on a shared edge
        // belongs to one tile: x 15 is the house, not Whimsy.
        if (tile != nullptr && tile->LeftX() < position.x && position.x <= tile->RightX()) return i;
    }
    return -1;
}

engine::Vector3 HabitatTileManager::GetHabitatPosFromIndex(int index) const {
    const Habitat* tile = HabitatAt(index);
    return tile != nullptr ? tile->Position() : engine::Vector3::Zero();
}

// Stops a bake still under way before starting another, so that two never switch the same tiles'
// geometry at once.
void HabitatTileManager::RebakeNavMesh() {
    if (m_bakeNavMesh.IsRunning()) StopRoutine(m_bakeNavMesh);
    m_bakeNavMesh = {};
    if (!isActiveAndEnabled()) return;
    m_bakeNavMesh = StartRoutine(BakeNavMesh());
}

// The waits set the order: navigation collision goes on, the mesh is built a frame later, and a
// frame after that the pets are activated and the collision goes off again. The live tiles are
// read afresh at both ends.
engine::Routine HabitatTileManager::BakeNavMesh() {
    // 1.
    co_await engine::EndOfFrame();
    for (Habitat* tile : VisibleHabitats())
        if (tile != nullptr) tile->ToggleNavMeshCollision(true);
    // 2.
    co_await engine::EndOfFrame();
    if (NavMesh) NavMesh->BuildNavMesh();
    ++_bakes;
    // 3.
    co_await engine::EndOfFrame();
    for (Habitat* tile : VisibleHabitats()) {
        if (tile == nullptr) continue;
        tile->SetPetsActive(true);
        tile->ToggleNavMeshCollision(false);
    }
}
