#pragma once
// The habitat's endless strip: a fixed ring of tiles (Habitats, in ring order) of which three
// stand live, the middle one under the camera and its two ring neighbours. When the camera
// passes an edge of the middle tile (strictly), the far tile is hidden and the next tile of the
// ring is put against the open side and shown; one step per frame, so a jump over several tiles
// takes several frames. After each step the scroll scene's edges follow the outer tiles and the
// navigation mesh is rebuilt over the live three:
//  1. at the end of the frame: their navigation geometry on;
//  2. at the end of the next: NavMesh built;
//  3. at the end of the one after: their pets shown, the geometry off again.
// A newer step restarts a running build.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"

namespace engine {
class NavMeshSurface;
}
class Habitat;
class ScrollScene;

class HabitatTileManager : public engine::Component {
public:
    // Scene data.
    int StartingHabitatIndex = 2;
    std::vector<engine::Ref<Habitat>> Habitats;
    engine::Ref<engine::NavMeshSurface> NavMesh;
    engine::Ref<ScrollScene> Scene;  // whose edges follow the outer live tiles

    void InitialHabitatSetup();
    // The ring step of the frame: only while the current place is active and Active is set,
    // by the place camera's x.
    void UpdateHabitatTiles();
    // One step for a camera at x, when it lies strictly beyond an edge of the middle tile;
    // whether a step was taken.
    bool StepRing(float cameraX);
    // Activates the tile under the position and its two ring neighbours (the live three and the
    // positions stay).
    void DisplayTargetTile(const engine::Vector3& position);
    // The first tile (ring order) with LeftEdge x < x <= RightEdge x, hidden ones included; -1.
    int GetHabitatFromPos(const engine::Vector3& position) const;
    // The tile's root position; zero for an index out of range.
    engine::Vector3 GetHabitatPosFromIndex(int index) const;
    void RebakeNavMesh();

    // [left, middle, right]; null entries before the set-up.
    std::array<Habitat*, 3> VisibleHabitats() const;
    Habitat* CurrentHabitat() const { return _habitatMiddle.Get(); }
    Habitat* HabitatAt(int index) const;
    int Count() const { return static_cast<int>(Habitats.size()); }
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    bool IsBaking() const { return m_bakeNavMesh.IsRunning(); }
    int BakeCount() const { return _bakes; }

protected:
    void Update() override;

private:
    int Previous(int index) const;
    int Next(int index) const;
    // The edges of the scroll scene from the outer live tiles.
    void ApplySceneEdges();
    engine::Routine BakeNavMesh();

    engine::Ref<Habitat> _habitatLeft;
    engine::Ref<Habitat> _habitatMiddle;
    engine::Ref<Habitat> _habitatRight;
    bool _active = true;
    engine::RoutineHandle m_bakeNavMesh;
    int _bakes = 0;
};
