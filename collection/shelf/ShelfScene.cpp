/*
 * Builds the shelf place in code instead of loading it as a scene. Build sets up the place's
 * camera and a second one for the background, adds the light, two background pairs and the scroll
 * markers, then hands PetShelf the templates and offsets it works with. Last it links PetShelf,
 * ScrollInventory and the place to each other. The small functions before it each make one
 * template or one sprite part, and sorting orders chosen across them decide what covers what on
 * the shelf.
 */
#include "collection/shelf/ShelfScene.h"

#include <memory>
#include <string>

#include "collection/shelf/PackageLock.h"
#include "collection/shelf/PetInventoryItem.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/Podium.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ShelfGraphicController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextMesh.h"
#include "pets/live/PetController.h"
#include "pets/live/PetTagFade.h"

namespace {

// Used both as the shelf's yOffset and, negated, as the start height of the BottomEdge marker, so
// the two move together.
constexpr float kRowPitch = 2.2f;
// Half the view's height in world units. It equals ScrollInventory::kShelfSize, the size the focus
// zoom starts from, so change both together.
constexpr float kOrthoSize = 3.5f;
// With the half height of 3.5 the starting view spans y -4.4 to 2.6.
constexpr float kCameraHeight = -0.9f;
constexpr float kBoardWidth = 11.0f;
constexpr float kBoardCentre = -1.5f;  // from the board's position, which lies two columns right of the grid

// The result can be null when the art does not load, so callers test it before reading its bounds.
std::shared_ptr<engine::Sprite> Art(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(std::string(ShelfScene::kArt) + name);
}

// A sprite child centred at `centre` (local), stretched to `size` world units.
engine::SpriteRenderer* Part(const std::string& name, engine::Transform* parent, const std::string& art,
                             const engine::Vector3& centre, float width, float height, int order,
                             const engine::Color& color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) {
    // The scale is the wanted size divided by the sprite's own size: art of 2 x 1 units asked to
    // be 11 x 0.12 gets scale 5.5 x 0.12. The result is in world units only while the parents are
    // unscaled.
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(centre);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Sprite> sprite = Art(art);
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    renderer->SetColor(color);
    // Missing art or art without an extent keeps the object's scale, which avoids a division by
    // zero; the renderer is still returned so that the templates can store it.
    if (sprite) {
        const engine::Vector3 size = sprite->bounds().Size();
        if (size.x > 0.0f && size.y > 0.0f)
            object->transform()->SetLocalScale(engine::Vector3(width / size.x, height / size.y, 1.0f));
    }
    return renderer;
}

engine::GameObject* Root(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

std::shared_ptr<engine::ObjectTemplate> BoardTemplate() {
    return engine::ObjectTemplate::Create("ShelfGraphic", [](engine::Transform* parent) {
        engine::GameObject* root = Root("ShelfGraphic", parent);
        auto* board = root->AddComponent<ShelfGraphicController>();
        engine::Transform* t = root->transform();
        // The parts stack without gaps around the board's y 0: top gradient 0.32 to 0.12, top 0.12
        // to 0, front -0.02 to -0.38, bottom -0.38 to -0.46, bottom gradient -0.46 to -0.76. The
        // edge straddles 0 by 0.02 each way and has the highest order, so it covers the seam
        // between top and front. Changing one height means moving its neighbours.
        board->TopGradient = Part("TopGradient", t, "GradientUp", engine::Vector3(kBoardCentre, 0.22f, 0.0f), kBoardWidth, 0.2f, 1);
        board->Top = Part("Top", t, "White", engine::Vector3(kBoardCentre, 0.06f, 0.0f), kBoardWidth, 0.12f, 2);
        board->Edge = Part("Edge", t, "White", engine::Vector3(kBoardCentre, 0.0f, 0.0f), kBoardWidth, 0.04f, 4);
        board->Front = Part("Front", t, "White", engine::Vector3(kBoardCentre, -0.2f, 0.0f), kBoardWidth, 0.36f, 2);
        board->Bottom = Part("Bottom", t, "White", engine::Vector3(kBoardCentre, -0.42f, 0.0f), kBoardWidth, 0.08f, 3);
        board->BottomGradient =
            Part("BottomGradient", t, "GradientDown", engine::Vector3(kBoardCentre, -0.61f, 0.0f), kBoardWidth, 0.3f, 1);
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> LockTemplate() {
    return engine::ObjectTemplate::Create("PetBoxLock", [](engine::Transform* parent) {
        engine::GameObject* root = Root("PetBoxLock", parent);
        auto* lock = root->AddComponent<PackageLock>();
        lock->themeSprites = {Art("Lock_Default"), Art("Lock_Safari"), Art("Lock_Whimsy")};
        // The box starts with the first entry of themeSprites. Order 20 puts it over the shadow
        // (9), the podium (10 to 12) and the placeholder pet (15), but under the name tag (30).
        lock->spriteRenderer = Part("Box", root->transform(), "Lock_Default", engine::Vector3(0.0f, 0.5f, -0.9f), 1.3f, 1.55f, 20);
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> PodiumTemplate() {
    return engine::ObjectTemplate::Create("Podium", [](engine::Transform* parent) {
        engine::GameObject* root = Root("Podium", parent);
        auto* podium = root->AddComponent<Podium>();
        Part("Base", root->transform(), "Podium_Base", engine::Vector3(0.0f, -0.22f, -0.8f), 1.5f, 0.5f, 10);
        engine::SpriteRenderer* two =
            Part("PodiumLevelTwo", root->transform(), "Podium_Level2", engine::Vector3(0.0f, -0.25f, -0.85f), 1.3f, 0.32f, 11);
        engine::SpriteRenderer* three =
            Part("PodiumLevelThree", root->transform(), "Podium_Level3", engine::Vector3(0.0f, -0.25f, -0.85f), 1.3f, 0.36f, 12);
        // Both level sprites start hidden and only the base shows; Podium gets their objects below
        // to switch them. Level three shares level two's centre but is taller and one order
        // higher, so it covers level two when both are active.
        two->gameObject()->SetActive(false);
        three->gameObject()->SetActive(false);
        podium->PodiumLevelTwo = two->gameObject();
        podium->PodiumLevelThree = three->gameObject();
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> ShadowTemplate() {
    return engine::ObjectTemplate::Create("PetShadow", [](engine::Transform* parent) {
        engine::GameObject* root = Root("PetShadow", parent);
        // Order 9 keeps the shadow under the podium base, which has order 10.
        Part("Shadow", root->transform(), "Shadow", engine::Vector3(0.0f, 0.0f, 0.0f), 1.3f, 1.0f, 9);
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> TagTemplate() {
    return engine::ObjectTemplate::Create("PetTag", [](engine::Transform* parent) {
        engine::GameObject* root = Root("PetTag", parent);
        auto* text = root->AddComponent<engine::TextMesh>();
        text->SetFontSize(24);
        text->SetCharacterSize(0.1f);
        text->SetAnchor(engine::TextAnchor::MiddleCenter);
        text->SetAlignment(engine::TextAlignment::Center);
        text->SetColor(engine::Color(0.36f, 0.12f, 0.3f, 1.0f));
        text->SetSortingOrder(30);
        root->AddComponent<PetTagFade>()->PetNameTag = text;
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> MarkerTemplate() {
    return engine::ObjectTemplate::Create("PetInventoryItem", [](engine::Transform* parent) {
        engine::GameObject* root = Root("PetInventoryItem", parent);
        // The layer matters for taps: ScrollInventory's ray tests one layer alone, so a marker on
        // another layer could not be hit. The collider sits on the same object as
        // PetInventoryItem, where the ray's lookup begins.
        root->SetLayer(PetInventoryItem::kLayer);
        auto* collider = root->AddComponent<engine::BoxCollider>();
        collider->SetSize(engine::Vector3(1.4f, 1.5f, 1.0f));
        root->AddComponent<PetInventoryItem>()->PetCollider = collider;
        return root;
    });
}

std::shared_ptr<engine::ObjectTemplate> PlaceholderTemplate() {
    return engine::ObjectTemplate::Create("TestPet", [](engine::Transform* parent) {
        engine::GameObject* root = Root("TestPet", parent);
        // The root stays inactive until the model child and the Id are in place, so PetController
        // is not active on a half-built pet.
        root->SetActive(false);
        engine::GameObject* model = Root("Model", root->transform());
        Part("Placeholder", model->transform(), "Placeholder", engine::Vector3(0.0f, 0.6f, 0.0f), 1.2f, 1.2f, 15);
        root->AddComponent<PetController>()->Id = "testPet";
        root->SetActive(true);
        return root;
    });
}

// One background pair: the gradient's object with the tile pattern and the pair's mask under it.
void BackgroundPair(const std::string& name, const engine::Vector3& position, int order,
                    engine::Ref<engine::SpriteRenderer>& pattern, engine::Ref<engine::SpriteRenderer>& gradient) {
    engine::GameObject* root = engine::GameObject::Create(name + "Gradient");
    root->transform()->SetPosition(position);
    auto* gradientRenderer = root->AddComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Sprite> ramp = Art("BackGradient");
    gradientRenderer->SetSprite(ramp);
    // The gradient draws just above its tile pattern. With order 1 the tile is at 1 and the
    // gradient at 2; with order 4 they are at 4 and 5, so the second pair lies wholly over the
    // first.
    gradientRenderer->SetSortingOrder(order + 1);
    if (ramp) {
        const engine::Vector3 size = ramp->bounds().Size();
        root->transform()->SetLocalScale(engine::Vector3(22.0f / size.x, 40.0f / size.y, 1.0f));
    }
    // The layer is set on each object of the pair, because the two cameras divide the scene by
    // layer; an object left out would be drawn by the shelf camera instead.
    root->SetLayer(ShelfScene::kBackgroundLayer);
    // The pattern and mask undo the gradient's stretch so that their own sizes are world sizes.
    const engine::Vector3 unstretch(1.0f / root->transform()->localScale().x, 1.0f / root->transform()->localScale().y, 1.0f);
    // For a ramp of 2 x 4 units the root's scale is 11 x 10, so this holder gets 1/11 x 1/10 and
    // everything under it is back at scale 1.
    engine::GameObject* holder = engine::GameObject::Create(name + "Frame", root->transform());
    holder->transform()->SetLocalScale(unstretch);
    holder->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.5f));
    holder->SetLayer(ShelfScene::kBackgroundLayer);
    engine::GameObject* tile = engine::GameObject::Create(name, holder->transform());
    tile->SetLayer(ShelfScene::kBackgroundLayer);
    // The tile gets no sprite here; PetShelf receives its renderer through `pattern`.
    auto* tileRenderer = tile->AddComponent<engine::SpriteRenderer>();
    tileRenderer->SetSortingOrder(order);
    tileRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    engine::GameObject* maskObject = engine::GameObject::Create(name + "Mask", holder->transform());
    maskObject->SetLayer(ShelfScene::kBackgroundLayer);
    auto* mask = maskObject->AddComponent<engine::SpriteMask>();
    std::shared_ptr<engine::Sprite> white = Art("White");
    mask->SetSprite(white);
    // The custom range limits the mask to its own pair: orders 0 to 1 for the first and 3 to 4 for
    // the second. Without it one pair's mask would also reveal the other pair's tile.
    mask->SetCustomRangeActive(true);
    mask->SetBackSorting("Default", order - 1);
    mask->SetFrontSorting("Default", order);
    if (white) {
        const engine::Vector3 size = white->bounds().Size();
        // The mask is as wide as the distance between the two pairs, so their windows meet edge to
        // edge without overlapping.
        maskObject->transform()->SetLocalScale(engine::Vector3(PetShelf::kBackgroundSlide / size.x, 40.0f / size.y, 1.0f));
    }
    pattern = tileRenderer;
    gradient = gradientRenderer;
}

}  // namespace

void ShelfScene::Build(PetInventoryLocation& place) {
    engine::Camera* camera = place.Cam();
    // Without a camera the layout falls back to a 4:3 aspect and the camera block is skipped, but
    // the rest is still built.
    const float aspect = camera != nullptr ? camera->aspect() : 4.0f / 3.0f;
    const float pitch = PetShelf::XOffsetForAspect(aspect);
    // This reduces to 3.9025 - 0.25 * pitch: a pitch of 2.23 gives 3.345 and a pitch of 3 gives
    // 3.1525, so a wider pitch moves the centre slightly left. Camera, background and markers all
    // share this x.
    const float centreX = 1.5f * pitch - 1.75f * (pitch - 2.23f);
    if (camera != nullptr) {
        camera->transform()->SetPosition(engine::Vector3(centreX, kCameraHeight, ScrollInventory::CameraZForAspect(aspect)));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kOrthoSize);
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
        // The shelf camera draws everything except the background layer, and the second camera
        // below draws that layer alone.
        camera->SetCullingMask(~(1 << kBackgroundLayer));
        // As a child of the shelf camera it follows every scroll and glide without code of its
        // own.
        engine::GameObject* back = engine::GameObject::Create("PetInventoryBackgroundCamera", camera->transform());
        auto* backCamera = back->AddComponent<engine::Camera>();
        backCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // The colour is taken over because the shelf camera now clears depth only and no longer
        // paints it.
        backCamera->SetBackgroundColor(camera->backgroundColor());
        backCamera->SetOrthographic(true);
        backCamera->SetOrthographicSize(kOrthoSize);
        // Drawn after every camera of depth 0 (the core scene's), clearing their picture; the shelf
        // camera draws last over it without clearing.
        backCamera->SetDepth(camera->depth() + 0.5f);
        // This must come after the background camera's depth is set, since that is computed from
        // the old value. From depth 0 the background gets 0.5 and the shelf 1; the other way round
        // the background would get 1.5 and draw over the shelf.
        camera->SetDepth(camera->depth() + 1.0f);
        backCamera->SetCullingMask(1 << kBackgroundLayer);
    }
    engine::GameObject* lightObject = engine::GameObject::Create("PetInventoryLight");
    lightObject->transform()->SetEulerAngles(engine::Vector3(40.0f, -20.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    // The background pairs: the first at the view, the second to its right.
    engine::GameObject* shelfObject = engine::GameObject::Create("PetShelf");
    auto* shelf = shelfObject->AddComponent<PetShelf>();
    // The centre lies 14 units below the camera so that the 40 unit height reaches far down the
    // scroll: with centred art it spans y 5.1 to -34.9.
    BackgroundPair("TilePattern", engine::Vector3(centreX, kCameraHeight - 14.0f, 8.0f), 1, shelf->TilePattern,
                   shelf->TilePatternGradient);
    BackgroundPair("NextTilePattern", engine::Vector3(centreX + PetShelf::kBackgroundSlide, kCameraHeight - 14.0f, 8.0f), 4,
                   shelf->NextTilePattern, shelf->NextTilePatternGradient);

    shelf->ShelfGraphicParent = engine::GameObject::Create("ShelfGraphicParent")->transform();
    shelf->PetsParent = engine::GameObject::Create("PetsParent")->transform();
    shelf->PetTagsParent = engine::GameObject::Create("PetTagsParent")->transform();
    engine::GameObject* top = engine::GameObject::Create("TopEdge");
    // The marker sits at y 2.6, the upper edge of the starting view.
    top->transform()->SetPosition(engine::Vector3(centreX, kCameraHeight + kOrthoSize, 0.0f));
    engine::GameObject* bottom = engine::GameObject::Create("BottomEdge");
    bottom->transform()->SetPosition(engine::Vector3(centreX, -kRowPitch, 0.0f));
    // PetShelf and ScrollInventory hold the same BottomEdge transform, so a move made through one
    // is what the other reads.
    shelf->BottomEdge = bottom->transform();
    shelf->testPetPrefab = PlaceholderTemplate();
    shelf->PetTagPrefab = TagTemplate();
    shelf->PetInventoryItem = MarkerTemplate();
    shelf->PetShadow = ShadowTemplate();
    shelf->PodiumPrefab = PodiumTemplate();
    shelf->ShelfGraphicPrefab = BoardTemplate();
    shelf->PetBoxLockPrefab = LockTemplate();
    shelf->yOffset = kRowPitch;
    shelf->PetNameTagYOffset = -0.7f;
    shelf->BottomEdgeYOffset = -1.0f;
    shelf->ShadowYOffset = 0.0f;

    engine::GameObject* scrollObject = engine::GameObject::Create("ScrollInventory");
    auto* scroll = scrollObject->AddComponent<ScrollInventory>();
    scroll->InventoryCam = camera;
    scroll->TopEdge = top->transform();
    scroll->BottomEdge = bottom->transform();
    // These three repeat the member defaults of ScrollInventory, so changing the defaults alone
    // has no effect on this place.
    scroll->DragFocusDistance = 10.0f;
    scroll->CameraElasticity = 0.5f;
    scroll->CameraDeceleration = 0.5f;

    shelf->ScrollInventory = scroll;
    shelf->Location = &place;
    place.petShelf = shelf;
    place.scrollInventory = scroll;
    // The parents made above let whole groups be listed at once. Adding a pet lists only the name
    // tags, while scanning lists pets, tags and boards; the background pairs are in neither list.
    place.DisableOnAddPet = {shelf->PetTagsParent->gameObject()};
    place.DisableOnScanUPC = {shelf->PetsParent->gameObject(), shelf->PetTagsParent->gameObject(),
                              shelf->ShelfGraphicParent->gameObject()};
}
