/*
 * Assembles the habitat scene from code: camera, light, five tiles, navigation surface, scroll
 * scene, tile manager, music and sky. Build drives it and hands the results to the
 * HabitatLocation. A tile passes through three stages: BuildTile lays down the shared parts from
 * its row in kTiles, a function of its own adds its special content, and then the builders
 * registered under its name run. The order in Build matters: the camera is placed before its
 * position is recorded, and the tiles exist before the scroll scene borrows their edges and the
 * manager takes them in ring order.
 */
#include "pets/habitat/HabitatScene.h"

#include <map>
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/GroomingTruck.h"
#include "pets/habitat/HouseTileProps.h"
#include "pets/habitat/PartyModeFX.h"
#include "pets/habitat/MusicHabitatControl.h"
#include "pets/habitat/PetSpawnPoint.h"
#include "pets/habitat/SkyControl.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"

namespace {

// 15 units. A tile's root sits at the centre of its width, so its edges are at local x -15 and 15.
constexpr float kHalf = HabitatScene::kTileWidth * 0.5f;

// The list is a local static, so it is constructed on first use. Builders are registered from
// static initialisers in other source files, whose order across files is not fixed, and a plain
// global might not exist yet when the first one arrives.
std::vector<std::pair<std::string, HabitatScene::TileBuilder>>& Builders() {
    static std::vector<std::pair<std::string, HabitatScene::TileBuilder>> builders;
    return builders;
}

// A negative number counts as an undefined layer name and gives the fallback. Layer 0 is a valid
// result and is kept.
int LayerOr(const char* name, int fallback) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
}

// One white pixel at one pixel per unit makes a sprite of exactly 1 x 1 unit with its pivot in the
// centre. AddSprite relies on this: the local scale is then the size in units, and the tint is the
// final colour. The sprite is made on first use and shared by later calls.
std::shared_ptr<engine::Sprite> WhiteSquare() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (!sprite) {
        auto texture = engine::Texture2D::Create(1, 1, "HabitatWhite");
        texture->SetPixel32(0, 0, engine::Color32(255, 255, 255, 255));
        sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 1, 1), engine::Vector2(0.5f, 0.5f), 1.0f, "HabitatSquare");
    }
    return sprite;
}

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                                  const engine::Vector3& size, const engine::Color& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(WhiteSquare());
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return sprite;
}

// A built-in picture stretched over size (x, y in units); the white square in the fallback colour
// when it is missing.
engine::SpriteRenderer* AddArt(engine::Transform* parent, const std::string& name, const std::string& path,
                               const engine::Vector3& at, const engine::Vector3& size, const engine::Color& fallback,
                               int order) {
    std::shared_ptr<engine::Sprite> art = engine::Resources::Load<engine::Sprite>("Habitat/" + path);
    if (!art) return AddSprite(parent, name, at, size, fallback, order);
    // The picture's natural size in units, which the scale must divide out. A picture 600 pixels
    // wide at 100 pixels per unit is 6 units wide, so a 30 unit target needs an x scale of 5. The
    // tint is plain white so that the picture keeps its own colours; the fallback colour, alpha
    // included, is used just for the white square.
    const float w = art->rect().width / art->pixelsPerUnit();
    const float h = art->rect().height / art->pixelsPerUnit();
    engine::SpriteRenderer* sprite =
        AddSprite(parent, name, at, engine::Vector3(size.x / w, size.y / h, 1.0f), engine::Color(1, 1, 1), order);
    sprite->SetSprite(art);
    return sprite;
}

// An empty object that serves as a named position or as a parent for grouping.
engine::Transform* AddMarker(engine::Transform* parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// A box of navigation geometry (a mesh renderer the build collects).
void AddNavBox(engine::Transform* group, const std::string& name, const engine::Vector3& at, const engine::Vector3& size) {
    // The size goes into the mesh and not into the scale. The layer and the mesh renderer are both
    // needed: the surface from BuildNavSurface collects render meshes on kNavLayer, so a box
    // lacking either would be left out of the navigation mesh.
    engine::GameObject* go = engine::GameObject::Create(name, group);
    go->SetLayer(HabitatScene::kNavLayer);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(size));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Color"), name));
}

void AddBarrier(engine::Transform* parent, const std::string& name, int layer, const engine::Vector3& at,
                const engine::Vector3& size) {
    // A collider with no renderer: nothing is drawn, and the navigation build, which reads render
    // meshes, does not pick it up.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A tappable prop of the scene: its touch box on "SceneObject", its scene object and clickable.
SceneClickable* AddClickable(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                             const engine::Vector3& box) {
    // The object itself keeps a scale of 1, so art added under it can be placed and sized in plain
    // units. The name doubles as the scene object's Id.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(LayerOr("SceneObject", 8));
    go->transform()->SetLocalPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(box);
    collider->SetIsTrigger(true);
    auto* object = go->AddComponent<SceneObject>();
    object->Id = name;
    object->ObjCollider = collider;
    return go->AddComponent<SceneClickable>();
}

// One row of the tile table. The name is also the key that registered builders are matched
// against, and the theme completes the picture names "Ground_" and "Wall_". The ground and wall
// colours show up just when those pictures are missing, while the sky colours are stored on the
// tile.
struct TileLook {
    const char* name;
    const char* theme;
    MusicId music;
    engine::Color ground;
    engine::Color wall;
    engine::Color skyTop;
    engine::Color skyBottom;
    int spawnPoints;
};

// Row order is ring order, and other code depends on it by number: BuildTiles centres row 2 and
// gives rows 0 to 4 their special content, and Build takes the scroll edges from tiles 1 and 3.
// Moving or inserting a row means changing those places too.
const TileLook kTiles[] = {
    {"Habitat_Arctic", "Arctic", MusicId::Music_Arctic, {0.92f, 0.95f, 1.0f}, {0.75f, 0.85f, 0.95f}, {0.45f, 0.6f, 0.85f},
     {0.85f, 0.92f, 1.0f}, 12},
    {"Habitat_Beach", "Beach", MusicId::Music_Beach, {0.95f, 0.87f, 0.6f}, {0.45f, 0.75f, 0.9f}, {0.3f, 0.65f, 0.95f},
     {0.75f, 0.9f, 1.0f}, 12},
    {"Habitat_House", "House", MusicId::Music_House, {0.72f, 0.55f, 0.38f}, {0.95f, 0.85f, 0.7f}, {0.55f, 0.75f, 0.95f},
     {0.95f, 0.9f, 0.8f}, 27},
    {"Habitat_Whimsy", "Whimsy", MusicId::Music_Whimsy, {0.75f, 0.9f, 0.6f}, {0.85f, 0.7f, 0.95f}, {0.7f, 0.5f, 0.9f},
     {1.0f, 0.8f, 0.9f}, 12},
    {"Habitat_Safari", "Safari", MusicId::Music_Safari, {0.85f, 0.75f, 0.4f}, {0.7f, 0.8f, 0.45f}, {0.95f, 0.65f, 0.35f},
     {1.0f, 0.9f, 0.6f}, 12},
};

// The parts every tile has: edges, navigation geometry, floor and wall colliders, ground and wall
// art, spawn points on a grid, "Props".
Habitat* BuildTile(const TileLook& look, float x) {
    engine::GameObject* root = engine::GameObject::Create(look.name);
    root->transform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
    engine::Transform* t = root->transform();
    auto* tile = root->AddComponent<Habitat>();
    // The edge markers are children of the root, so they move with the tile. HabitatTileManager
    // reads their world positions to join one tile to the next.
    tile->LeftEdge = AddMarker(t, "LeftEdge", engine::Vector3(-kHalf, 0.0f, 0.0f));
    tile->RightEdge = AddMarker(t, "RightEdge", engine::Vector3(kHalf, 0.0f, 0.0f));
    tile->Music = look.music;
    tile->SkyTopColor = look.skyTop;
    tile->SkyBottomColor = look.skyBottom;

    engine::Transform* floor = AddMarker(t, "Floor", engine::Vector3(0, 0, 0));
    // Centred at z 3 with a depth of 10, the floor runs from z -2 to 8. Its centre at y -0.5 and
    // height of 1 put the walkable top at y 0.
    AddNavBox(floor, "FloorBox", engine::Vector3(0.0f, -0.5f, 3.0f), engine::Vector3(HabitatScene::kTileWidth, 1.0f, HabitatScene::kFloorDepth));
    engine::Transform* walls = AddMarker(t, "Walls", engine::Vector3(0, 0, 0));
    AddNavBox(walls, "BackWallBox", engine::Vector3(0.0f, 2.0f, 8.5f), engine::Vector3(HabitatScene::kTileWidth, 4.0f, 1.0f));
    engine::Transform* blockers = AddMarker(t, "NavBlockers", engine::Vector3(0, 0, 0));
    // Two obstacles near the back wall, at x -7.5 and x 9, standing on the floor from y 0 to 1.5.
    AddNavBox(blockers, "Blocker0", engine::Vector3(-kHalf * 0.5f, 0.75f, 6.5f), engine::Vector3(2.0f, 1.5f, 1.0f));
    AddNavBox(blockers, "Blocker1", engine::Vector3(kHalf * 0.6f, 0.75f, 7.0f), engine::Vector3(1.5f, 1.5f, 1.0f));
    tile->Floor = floor->gameObject();
    tile->Walls = walls->gameObject();
    tile->NavBlockers = blockers->gameObject();

    // Both floor colliders have their top at y 0 and differ in layer and thickness, so a query can
    // pick one by its layer mask. The back wall collider further down spans z 8.0 to 8.1, which
    // puts its front face at kBackWall.
    AddBarrier(t, "SceneFloor", LayerOr("SceneFloor", 11), engine::Vector3(0.0f, -0.05f, 3.0f),
               engine::Vector3(HabitatScene::kTileWidth, 0.1f, HabitatScene::kFloorDepth));
    AddBarrier(t, "EnvFloor", LayerOr("EnvFloor", 14), engine::Vector3(0.0f, -0.5f, 3.0f),
               engine::Vector3(HabitatScene::kTileWidth, 1.0f, HabitatScene::kFloorDepth));
    AddBarrier(t, "BackWall", LayerOr("SceneWall", 10), engine::Vector3(0.0f, 5.0f, 8.05f),
               engine::Vector3(HabitatScene::kTileWidth, 10.0f, 0.1f));

    const std::string theme = look.theme;
    // The picture is created upright, and the quarter turn about x lays it flat, so its height of
    // kFloorDepth then runs along z. The sorting orders stack the scenery: ground -100, wall -90,
    // the beach's sea -80, props from 0 up.
    AddArt(t, "Ground", "Ground_" + theme, engine::Vector3(0.0f, 0.0f, 3.0f),
           engine::Vector3(HabitatScene::kTileWidth, HabitatScene::kFloorDepth, 1.0f), look.ground, -100)
        ->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    AddArt(t, "Wall", "Wall_" + theme, engine::Vector3(0.0f, 3.0f, 8.0f), engine::Vector3(HabitatScene::kTileWidth, 6.0f, 1.0f),
           look.wall, -90);

    // Spawn points: rows across the floor, front to back.
    engine::Transform* points = AddMarker(t, "SpawnPoints", engine::Vector3(0, 0, 0));
    // Nine columns share the width less a margin of 2.5 at either side: 25 / 8 = 3.125 apart, from
    // x -12.5 to 12.5. Odd rows shift right by 1 so that pets do not line up one behind another,
    // and still end at 13.5, inside the tile. Point 10 is row 1, column 1: x = -12.5 + 3.125 + 1 =
    // -8.375, z = 2.6. The house's 27 points fill three rows, at z 1.0, 2.6 and 4.2.
    const int perRow = 9;
    for (int i = 0; i < look.spawnPoints; ++i) {
        const int row = i / perRow;
        const int col = i % perRow;
        const float px = -kHalf + 2.5f + static_cast<float>(col) * (HabitatScene::kTileWidth - 5.0f) / (perRow - 1) +
                         (row % 2 == 1 ? 1.0f : 0.0f);
        const float pz = 1.0f + static_cast<float>(row) * 1.6f;
        engine::Transform* point = AddMarker(points, "SpawnPoint" + std::to_string(i), engine::Vector3(px, 0.0f, pz));
        // Half a turn about y makes the point face the front, where the camera stands at negative
        // z.
        point->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
        point->gameObject()->AddComponent<PetSpawnPoint>()->Habitat = tile;
    }
    // Left empty here with no offset, so positions under it equal positions local to the tile's
    // root. Props() looks it up by this name, so it has to exist before the tile's own content or
    // a registered builder runs.
    AddMarker(t, "Props", engine::Vector3(0, 0, 0));
    return tile;
}

engine::Transform* Props(Habitat* tile) { return tile->transform()->Find("Props"); }

// The igloo is 2.4 high and centred at y 1.2, so its bottom edge rests on the floor.
void BuildArctic(Habitat* tile) {
    AddSprite(Props(tile), "Igloo", engine::Vector3(-6.0f, 1.2f, 6.0f), engine::Vector3(3.0f, 2.4f, 1.0f),
              engine::Color(0.97f, 0.98f, 1.0f), 0);
}

// The sea stands at z 7.9, just in front of the wall at 8, and its order of -80 draws it over the
// wall's -90.
void BuildBeach(Habitat* tile) {
    AddSprite(Props(tile), "Sea", engine::Vector3(0.0f, 1.0f, 7.9f), engine::Vector3(HabitatScene::kTileWidth, 2.0f, 1.0f),
              engine::Color(0.25f, 0.55f, 0.9f), -80);
}

// The markers and props are built with or without a place; the place adds the camera for the props
// and receives the references.
void BuildHouse(Habitat* tile, HabitatLocation* place) {
    engine::Transform* t = tile->transform();
    engine::Transform* focus = AddMarker(t, "FocusTransform", engine::Vector3(0.0f, 0.0f, 2.0f));
    if (place != nullptr) place->_focusTransform = focus;
    // The first pet placed goes here, in front of the camera's intro target.
    engine::Transform* priority = AddMarker(t, "PrioritySpawnPoint", engine::Vector3(0.0f, 0.0f, 1.5f));
    priority->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    auto* point = priority->gameObject()->AddComponent<PetSpawnPoint>();
    // This point hangs directly under the tile's root and comes on top of the 27 in the grid; the
    // flag tells it apart from them.
    point->Priority = true;
    point->Habitat = tile;
    // The care props, the party and the house's ambience.
    const HouseTileProps::Built props = HouseTileProps::Build(Props(tile), place != nullptr ? place->Cam() : nullptr);
    if (place == nullptr) return;
    if (props.truck != nullptr) place->_groomingTruck = props.truck->transform();
    if (props.party != nullptr) {
        // The party keeps these callbacks and may call them much later, so they hold a Ref and
        // test it on each call instead of keeping a bare pointer. The music control is also looked
        // up at call time, and must be: Build creates it after the tiles, so it is not set yet at
        // this point.
        engine::Ref<HabitatLocation> placeRef(place);
        props.party->SwapCurrentTrack = [placeRef](MusicId tileMusic, MusicId track) {
            if (placeRef && placeRef->MusicHabitatControl) placeRef->MusicHabitatControl->SwapCurrentTrack(tileMusic, track);
        };
        props.party->ResetToOriginal = [placeRef](MusicId tileMusic) {
            if (placeRef && placeRef->MusicHabitatControl) placeRef->MusicHabitatControl->ResetToOriginal(tileMusic);
        };
    }
}

void BuildWhimsy(Habitat* tile, HabitatLocation* place) {
    // The touch box is 1.6 high and centred at y 0.8, so the station stands on the floor. Lid and
    // art sit slightly nearer the camera with rising sorting orders, which layers them over the
    // box.
    SceneClickable* station = AddClickable(Props(tile), "ColoringStation", engine::Vector3(4.0f, 0.8f, 5.0f),
                                           engine::Vector3(2.0f, 1.6f, 1.0f));
    engine::Transform* s = station->transform();
    AddArt(s, "Box", "ColoringStation", engine::Vector3(0, 0, 0), engine::Vector3(2.0f, 1.6f, 1.0f), engine::Color(0.95f, 0.6f, 0.2f), 0);
    AddSprite(s, "Lid", engine::Vector3(0.0f, 0.7f, -0.01f), engine::Vector3(2.1f, 0.3f, 1.0f), engine::Color(0.8f, 0.3f, 0.3f), 1);
    // Created hidden, as a child that can be switched on once there is something to show.
    AddSprite(s, "Art", engine::Vector3(0.0f, 0.1f, -0.02f), engine::Vector3(1.2f, 0.8f, 1.0f), engine::Color(1, 1, 1), 2)
        ->gameObject()->SetActive(false);
    if (place != nullptr) place->ColorStation = s;
}

// The tree is 4 units high and centred at y 2, so it too rests on the floor.
void BuildSafari(Habitat* tile) {
    AddSprite(Props(tile), "Acacia", engine::Vector3(5.0f, 2.0f, 7.0f), engine::Vector3(4.0f, 4.0f, 1.0f),
              engine::Color(0.35f, 0.55f, 0.25f), 0);
}

// The sparkle where a newly unlocked pet appears: a looping emitter that the reveal stops.
std::shared_ptr<engine::ObjectTemplate> SpawnEffectTemplate() {
    // The template is created on the first call and shared afterwards; the function inside it
    // builds a new effect object under the parent it is given.
    static const auto effect = engine::ObjectTemplate::Create("PetSpawnEffect", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("PetSpawnEffect", parent);
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        fx->main().duration = 1.0f;
        fx->main().loop = true;
        fx->emission().rateOverTime = 40.0f;
        return go;
    });
    return effect;
}

// The glow a drop target shows under itself while a pet is carried in the habitat.
std::shared_ptr<engine::ObjectTemplate> HighlightTemplate() {
    // The translucent yellow applies just to the fallback square, since a loaded picture is drawn
    // untinted. Order 5 puts the glow above the coloring station's layers, 0 to 2.
    static const auto highlight = engine::ObjectTemplate::Create("InterceptHighlight", [](engine::Transform* parent) {
        engine::SpriteRenderer* glow = AddArt(parent, "InterceptHighlight", "InterceptHighlight", engine::Vector3::Zero(),
                                              engine::Vector3(2.2f, 1.1f, 1.0f), engine::Color(1.0f, 0.95f, 0.5f, 0.6f), 5);
        return glow->gameObject();
    });
    return highlight;
}

}  // namespace

// An empty function is dropped here, so BuildTiles can call its entries without testing them. The
// name is not checked: one that matches no tile is stored but never run. Several builders for the
// same tile are all kept.
bool HabitatScene::AddTileBuilder(const std::string& tileName, TileBuilder builder) {
    if (builder) Builders().emplace_back(tileName, std::move(builder));
    return true;
}

const std::vector<std::string>& HabitatScene::TileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const TileLook& look : kTiles) out.emplace_back(look.name);
        return out;
    }();
    return names;
}

// Tile i goes to x = (i - 2) * 30, giving -60, -30, 0, 30 and 60. Neighbours meet exactly: the
// beach's right edge and the house's left edge are both at -15.
std::vector<Habitat*> HabitatScene::BuildTiles(HabitatLocation* place) {
    // The ring, laid out in ring order around the house at x 0.
    const int houseIndex = 2;
    std::vector<Habitat*> tiles;
    for (int i = 0; i < static_cast<int>(std::size(kTiles)); ++i)
        tiles.push_back(BuildTile(kTiles[i], static_cast<float>(i - houseIndex) * kTileWidth));
    const int n = static_cast<int>(tiles.size());
    // The remainder closes the ring. For tile 0 the left neighbour is (0 + 5 - 1) % 5 = 4, and for
    // tile 4 the right one is 5 % 5 = 0. Adding n first keeps the left index from going negative.
    for (int i = 0; i < n; ++i) {
        tiles[static_cast<size_t>(i)]->LeftHabitat = tiles[static_cast<size_t>((i + n - 1) % n)];
        tiles[static_cast<size_t>(i)]->RightHabitat = tiles[static_cast<size_t>((i + 1) % n)];
    }
    BuildArctic(tiles[0]);
    BuildBeach(tiles[1]);
    BuildHouse(tiles[2], place);
    BuildWhimsy(tiles[3], place);
    BuildSafari(tiles[4]);
    // Runs after the built-in content and the ring links, so a registered builder can rely on
    // both. Names are compared exactly, and the inner loop keeps the order of registration within
    // a tile.
    for (Habitat* tile : tiles)
        for (const auto& [name, builder] : Builders())
            if (name == tile->gameObject()->name()) builder(*tile, Props(tile));
    return tiles;
}

// Sets the surface up without building a mesh; HabitatTileManager does that once the tiles are in
// place. The tiles are separate root objects and not children of this one, hence the collection
// over all objects, narrowed by the layer mask.
engine::NavMeshSurface* HabitatScene::BuildNavSurface() {
    engine::GameObject* navigation = engine::GameObject::Create("HabitatNavMesh");
    auto* surface = navigation->AddComponent<engine::NavMeshSurface>();
    surface->SetLayerMask(1 << kNavLayer);
    surface->SetCollectObjects(engine::CollectObjects::All);
    surface->SetUseGeometry(engine::NavMeshCollectGeometry::RenderMeshes);
    return surface;
}

void HabitatScene::Build(HabitatLocation& place) {
    engine::Camera* camera = place.Cam();
    // A place without a camera is accepted: the scene is still built, but without sky sprites and
    // with a zero reference position.
    if (camera != nullptr) {
        camera->gameObject()->SetName("EnvCam");
        camera->gameObject()->SetTag("MainCamera");
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        camera->transform()->SetEulerAngles(engine::Vector3(8.0f, 0.0f, 0.0f));
        camera->SetFieldOfView(40.0f);
    }
    engine::GameObject* lightObject = engine::GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(engine::Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    const std::vector<Habitat*> tiles = BuildTiles(&place);

    engine::NavMeshSurface* surface = BuildNavSurface();

    engine::GameObject* pets = engine::GameObject::Create("PetsContainer");
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    // The first scroll range covers the house and its two neighbours, from the beach's left edge
    // at x -45 to the right edge of Whimsy at 45. HabitatTileManager replaces both edges whenever
    // its three live tiles change.
    scroll->EnvCam = camera;
    scroll->LeftEdge = tiles[1]->LeftEdge;
    scroll->RightEdge = tiles[3]->RightEdge;
    scroll->DragFocusDistance = 9.0f;
    scroll->CameraDeceleration = 0.5f;
    scroll->CameraElasticity = 0.5f;
    scroll->SpriteSortBackWall = kBackWall;
    scroll->PetsContainer = pets->transform();
    scroll->MinDropEdge = -1.0f;
    scroll->InstantiatedObjects = engine::GameObject::Create("InstantiatedObjects");
    place.ScrollScene = scroll;

    engine::GameObject* ring = engine::GameObject::Create("HabitatTileManager");
    auto* manager = ring->AddComponent<HabitatTileManager>();
    // Added in ring order, because the manager uses the position in this list as the tile's ring
    // index.
    for (Habitat* tile : tiles) manager->Habitats.emplace_back(tile);
    manager->NavMesh = surface;
    manager->Scene = scroll;
    place.HabitatTileManager = manager;

    engine::GameObject* ambience = engine::GameObject::Create("HabitatAmbience");
    place.MusicHabitatControl = ambience->AddComponent<MusicHabitatControl>();
    auto* sky = ambience->AddComponent<SkyControl>();
    // The sky sprites are children of the camera, so they stay in view as it scrolls. They lie 40
    // units ahead with order -200, behind the other scenery. In camera space the top one covers y
    // 2 to 16 and the bottom one -10 to 4, and the overlap of 2 units leaves no gap between them.
    if (camera != nullptr) {
        engine::Transform* c = camera->transform();
        sky->SkyTop = AddArt(c, "SkyTop", "SkyGradient", engine::Vector3(0.0f, 9.0f, 40.0f), engine::Vector3(80.0f, 14.0f, 1.0f),
                                engine::Color(0.55f, 0.75f, 0.95f), -200);
        sky->SkyBottom = AddArt(c, "SkyBottom", "SkyGradient", engine::Vector3(0.0f, -3.0f, 40.0f), engine::Vector3(80.0f, 14.0f, 1.0f),
                                   engine::Color(0.9f, 0.93f, 1.0f), -200);
    }
    place.SkyControl = sky;
    place.PetSpawnEffect = SpawnEffectTemplate();
    place.InterceptHighlightEffect = HighlightTemplate();
    // Read after the camera has been moved to its starting position above, so this holds that
    // position and not the one it came with.
    place._refCamPosition = camera != nullptr ? camera->transform()->position() : engine::Vector3::Zero();
}
