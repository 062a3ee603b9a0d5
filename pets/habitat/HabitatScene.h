#pragma once
// The scene "Habitat" built in code: the camera "EnvCam", a light, the sky, the scroll scene
// with its "PetsContainer", the navigation surface and the ring of five tiles, laid out along x
// in ring order:
//   0 "Habitat_Arctic" (Music_Arctic), 1 "Habitat_Beach" (Music_Beach),
//   2 "Habitat_House" (Music_House; "FocusTransform", the priority spawn point, "GroomingTruck"),
//   3 "Habitat_Whimsy" (Music_Whimsy; the prop "ColoringStation"), 4 "Habitat_Safari" (Music_Safari).
// Each tile is a root object named as above holding its "LeftEdge" and "RightEdge" markers, its
// navigation geometry ("Floor", "Walls", "NavBlockers", on layer kNavLayer), the colliders that
// drops and pets stand on, its spawn points and its art; and a child "Props".
//
// Adding a prop to a tile: register a builder for the tile's name from your own source file,
//
//     const bool kPropsAdded = HabitatScene::AddTileBuilder("Habitat_House",
//         [](Habitat& tile, engine::Transform* props) { /* create objects under props */ });
//
// Builders run, in the order they were added, every time the scene is built, right after the
// tile's own content; positions under "Props" are local to the tile's root (x across the tile
// from -kTileWidth / 2 to kTileWidth / 2, y up from the floor at 0, z 0 front to 8 back).

#include <functional>
#include <string>
#include <vector>

namespace engine {
class NavMeshSurface;
class Transform;
}  // namespace engine
class Habitat;
class HabitatLocation;

class HabitatScene {
public:
    using TileBuilder = std::function<void(Habitat& tile, engine::Transform* props)>;

    static constexpr float kTileWidth = 30.0f;
    static constexpr float kFloorDepth = 10.0f;  // z from -2 to 8
    static constexpr float kBackWall = 8.0f;
    static constexpr int kNavLayer = 18;  // the navigation geometry, and nothing else

    HabitatScene() = delete;

    // Always true (for a static initialiser).
    static bool AddTileBuilder(const std::string& tileName, TileBuilder builder);
    // Builds the scene's content and fills the place's scene data.
    static void Build(HabitatLocation& place);
    // Only the five tiles with their content, linked as a ring; the place (may be null) gets its
    // markers and the colouring station.
    static std::vector<Habitat*> BuildTiles(HabitatLocation* place);
    // The surface built over the live tiles' navigation geometry (layer kNavLayer only).
    static engine::NavMeshSurface* BuildNavSurface();
    // The tile names in ring order.
    static const std::vector<std::string>& TileNames();
};
