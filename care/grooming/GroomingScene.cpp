// The scene "PetGrooming" in code: the cameras, the drag wall on "SceneWall", the window with
// four views, the salon chair, the table with the cleaning tools and the decorations on
// "SceneObject", the picture, cancel and continue buttons, the shutter and the frame on the
// place's canvas, the spot templates, the default rig, grooming templates for the terrier (with
// hair) and the poodle (without), the clean burst; and the state printers of the place, the spots,
// the tools, the rigs and the window.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "care/grooming/Accessory.h"
#include "care/grooming/Brush.h"
#include "care/grooming/Buffer.h"
#include "care/grooming/Clippers.h"
#include "care/grooming/Dryer.h"
#include "care/grooming/GroomingCelebrateEffects.h"
#include "care/grooming/GroomingItem.h"
#include "care/grooming/GroomingLocation.h"
#include "care/grooming/GroomingPetEffect.h"
#include "care/grooming/GroomingPetEffects.h"
#include "care/grooming/GroomingWindowBackground.h"
#include "care/grooming/Perfume.h"
#include "care/tools/CareScene.h"
#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "pets/live/PetController.h"
#include "places/devices/ShutterControl.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace Grooming;

using CareScene::kIgnoreRaycastLayer;
using CareScene::kObjectLayer;
using CareScene::kWallLayer;
using CareScene::Make;
using CareScene::Particles;
using CareScene::Picture;
using CareScene::Rect;
using CareScene::Visual;

// A spot template: a trigger sphere off the ray layers, `looks` looks of `pieces` pieces each
// (every piece tinted in the pet's colours), optional looping particles.
std::shared_ptr<engine::ObjectTemplate> SpotTemplate(const std::string& name, std::vector<GroomingTool> tools, const Color& color,
                                                     int looks, int pieces, bool cloud = false, bool highlight = false) {
    // The builder captures its arguments by value because it can run after this function has
    // returned, when the parameters no longer exist. Each run makes a fresh object from the same
    // name, tools and colour.
    return engine::ObjectTemplate::Create(name, [=](Transform* parent) {
        GameObject* made = GameObject::Create(name, parent);
        made->SetLayer(kIgnoreRaycastLayer);
        auto* spot = made->AddComponent<GroomingPetEffect>();
        spot->_tools = tools;
        auto* sphere = made->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.12f);
        sphere->SetIsTrigger(true);
        spot->_collider = sphere;
        for (int s = 0; s < looks; ++s) {
            GroomingPetEffect::EffectObjects look;
            for (int i = 0; i < pieces; ++i) {
                // Spreads the pieces evenly round a ring and turns each look by a further 0.7
                // radians, so the looks differ. With 4 pieces, look 0 stands at 0, 1.57, 3.14 and
                // 4.71, and look 1 at 0.7, 2.27, 3.84 and 5.41. A single piece sits in the centre.
                const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(pieces) + 0.7f * static_cast<float>(s);
                const float r = pieces > 1 ? 0.05f : 0.0f;
                GameObject* piece = Visual(name + "_" + std::to_string(s) + "_" + std::to_string(i), made->transform(),
                                           Vector3(r * std::cos(angle), r * std::sin(angle), -0.02f),
                                           Vector3(0.05f + 0.01f * s, 0.05f + 0.01f * s, 0.02f), color);
                look.Objects.emplace_back(piece);
                // Pieces are grouped by look in _objects, but their renderers go into one flat
                // list over all looks: a hair spot with 3 looks of 2 pieces has 6 renderers.
                spot->_renderers.emplace_back(piece->GetComponent<engine::MeshRenderer>());
            }
            spot->_objects.push_back(std::move(look));
        }
        if (cloud) spot->_particles.emplace_back(Particles(name + "_Cloud", made->transform(), Vector3(), Color(0.6f, 0.75f, 0.3f, 0.6f)));
        if (highlight) {
            GameObject* glow = Visual("Highlight", made->transform(), Vector3(0.0f, 0.0f, -0.05f), Vector3(0.25f, 0.25f, 0.01f),
                                      Color(1.0f, 1.0f, 0.6f, 0.5f));
            spot->_highlightParticles = glow->transform();
        }
        return made;
    });
}

// The rig's marker points on the stand-in pet in its own space (facing +z). A rig under the pet
// takes them as they are; the default rig sits under the pet's holder, so its points go through
// the terrier's wash placement (scale 1.33, turned 200 degrees).
void AddRigPoints(GroomingPetEffects& rig, bool underPet) {
    // Makes empty marker objects under the rig: eight places for spots, and two for accessories at
    // the hat and the chest. A new marker must go through the point helper, otherwise it would
    // miss the conversion for a rig that hangs under the holder.
    Transform* root = rig.transform();
    auto point = [root, underPet](const std::string& name, const Vector3& at) {
        return engine::Ref<Transform>(Make(name, root, underPet ? at : CareScene::HolderPoint(at))->transform());
    };
    rig._effectHeadTransforms = {point("Head0", Vector3(-0.12f, 1.18f, 0.5f)), point("Head1", Vector3(0.12f, 1.18f, 0.5f)),
                                 point("Head2", Vector3(0.0f, 1.3f, 0.45f))};
    rig._effectRightArmTransforms = {point("Arm0", Vector3(0.22f, 0.6f, 0.5f))};
    rig._effectRightLegTransforms = {point("Leg0", Vector3(0.14f, 0.2f, 0.55f))};
    rig._effectBodyFrontTransforms = {point("Front0", Vector3(-0.12f, 0.55f, 0.6f)), point("Front1", Vector3(0.02f, 0.4f, 0.6f))};
    rig._effectBackTransforms = {point("Back0", Vector3(-0.2f, 0.8f, 0.45f))};
    rig._accessoryHeadTransform = point("HatPoint", Vector3(0.0f, 1.4f, 0.35f));
    rig._accessoryChestTransform = point("ChestPoint", Vector3(0.0f, 0.7f, 0.6f));
}

// The points are added with underPet true, so an instance must be parented to the pet itself;
// under the holder its markers would sit in the wrong space.
std::shared_ptr<engine::ObjectTemplate> RigTemplate(const std::string& name, bool hair) {
    return engine::ObjectTemplate::Create(name, [name, hair](Transform* parent) {
        GameObject* made = GameObject::Create(name, parent);
        auto* rig = made->AddComponent<GroomingPetEffects>();
        rig->_hasHair = hair;
        AddRigPoints(*rig, true);
        return made;
    });
}

// A tool on its rest place: its model under a turning object, tinted in the tool's colours, and
// work particles.
template <typename T>
T* Tool(GroomingLocation& place, const std::string& name, Transform* holder, const Vector3& spot, GroomingTool kind, const Vector3& size,
        const Color& color) {
    // The callback builds Turn with Model as its first child and hands Turn back. BuildGrooming
    // later takes child 0 of an accessory's rotation object, so another child put in before Model
    // would be taken for the item.
    T* tool = CareScene::Tool<T>(place, name, holder, spot, kind, size, 0.3f, std::function([&](T& made, GameObject& object) {
        GameObject* turn = Make("Turn", object.transform(), Vector3());
        GameObject* model = Make("Model", turn->transform(), Vector3());
        made._coloredRenderers.emplace_back(CareScene::AddBox(model, size, color));
        return turn->transform();
    }));
    // The particles hang on the tool and not on Turn, so turning the model leaves them in place,
    // 0.2 in front of the tool.
    tool->_effects.emplace_back(Particles("WorkFX", tool->transform(), Vector3(0.0f, 0.0f, -0.2f), Color(1.0f, 1.0f, 0.8f, 1.0f)));
    return tool;
}

// Takes the handler as a member pointer, so the buttons of this canvas share one kind of listener.
// The listener tests its reference on each click, and a click after the place is gone does
// nothing.
StandardButton* Button(GroomingLocation& place, const std::string& name, Transform* parent, StandardColor color, ButtonIcon icon,
                       void (GroomingLocation::*action)()) {
    StandardButton* button = StandardButtonTemplate::Build(name, parent, color, icon, engine::Vector2(150, 150));
    engine::Ref<GroomingLocation> self(&place);
    button->OnClick.AddListener([self, action](engine::PointerEventData&) {
        if (self) (self.Get()->*action)();
    });
    return button;
}

// The bubbles use one sprite for icon, mask and completed icon, and the same dark first colour;
// type and second colour are what tell them apart.
GroomingLocation::RequestBubble Request(PetBubbleType type, Transform* anchor, const Color& color) {
    GroomingLocation::RequestBubble bubble;
    bubble._type = type;
    bubble._icon = engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath);
    bubble._requestIconMask = bubble._icon;
    bubble._requestIconComplete = bubble._icon;
    bubble._requestColor = Color(0.2f, 0.2f, 0.25f, 1.0f);
    bubble._requestColor2 = color;
    bubble._requestAnchor = anchor;
    return bubble;
}

// Fills the fields that the photo methods work on. If the canvas cannot be made they stay unset,
// and those methods skip what is missing: TakePhoto then goes straight to the reward step.
void BuildCanvas(GroomingLocation& place) {
    engine::Canvas* canvas = engine::Canvas::Create("GroomingCanvas", engine::RenderMode::ScreenSpaceOverlay, 5, nullptr);
    if (canvas == nullptr) return;
    Transform* root = canvas->transform();
    place._uiCanvas = canvas->gameObject();
    // The slot lies 120 units inside the right edge, and the button's position is local to it.
    // TakePicture moves the button 200 to the right, past that edge, so a slot set much further in
    // would leave the button on the screen.
    engine::RectTransform* slot = Rect("PictureButtonSlot", root, engine::Vector2(10, 10), engine::Vector2(1.0f, 0.0f), engine::Vector2(-120, 120));
    place._pictureButton = Button(place, "PictureButton", slot, StandardColor::Green, ButtonIcon::Play, &GroomingLocation::TakePicture)->gameObject();

    engine::RectTransform* view = Rect("PhotoView", root, engine::Vector2(900, 700), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    Picture(view, Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::RectTransform* shot = Rect("Picture", view, engine::Vector2(840, 630), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    // A raw image fits here because the picture is a texture captured at run time, which TakePhoto
    // sets when the shutter is done. With the raycast target off it does not take clicks.
    auto* raw = shot->gameObject()->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    place._picture = raw;
    engine::RectTransform* next = Rect("ContinueSlot", view, engine::Vector2(10, 10), engine::Vector2(1.0f, 0.0f), engine::Vector2(-20, 20));
    Button(place, "ContinueButton", next, StandardColor::Green, ButtonIcon::Play, &GroomingLocation::ContinueFromPhoto);
    view->gameObject()->SetActive(false);
    place._pictureHolder = view->gameObject();

    engine::RectTransform* cancel = Rect("CancelSlot", root, engine::Vector2(10, 10), engine::Vector2(0.0f, 1.0f), engine::Vector2(120, -120));
    place._cancelPhotoButton =
        Button(place, "CancelPhotoButton", cancel, StandardColor::Red, ButtonIcon::Back, &GroomingLocation::BackOutPhoto)->gameObject();

    engine::RectTransform* frame = Rect("PhotoFrame", root, engine::Vector2(1000, 760), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    Picture(frame, Color(1.0f, 1.0f, 1.0f, 0.6f));
    // The frame starts hidden. TakePhoto switches it on and sets its scale to 2, so the 1.5 left
    // behind by an earlier animation does not matter.
    frame->gameObject()->SetActive(false);
    place._frame = frame->gameObject();

    engine::RectTransform* shutter = Rect("Shutter", root, engine::Vector2(2000, 1400), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    auto* control = shutter->gameObject()->AddComponent<ShutterControl>();
    control->ShutterContainer = shutter;
    // The two blades of 700 add up to the container's height of 1400. Both start at the centre,
    // and their order in Shutters is top, then bottom.
    for (const char* name : {"ShutterTop", "ShutterBottom"}) {
        engine::RectTransform* blade = Rect(name, shutter, engine::Vector2(2000, 700), engine::Vector2(0.5f, 0.5f), engine::Vector2());
        Picture(blade, Color(0.12f, 0.12f, 0.14f, 1.0f));
        control->Shutters.emplace_back(blade);
    }
    place._shutter = control;
}

// Builds the place and stores the parts that the game code needs in fields of GroomingLocation.
// Objects made with a null parent are placed in world space. The cameras stand at negative z and
// face the back wall, so a smaller z is nearer to the viewer.
void BuildGrooming(GroomingLocation& place) {
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(Vector3(0.0f, 0.6f, -16.0f));
        camera->SetFieldOfView(40.0f);
        camera->SetDepth(1.0f);
    }
    GameObject* pictureObject = Make("PictureCamera", nullptr, Vector3(-1.2f, 0.2f, -12.0f));
    auto* picture = pictureObject->AddComponent<engine::Camera>();
    picture->SetFieldOfView(30.0f);
    // Switched off so that it does not draw to the screen; SavePhoto hands it to ImageCapturer for
    // the shots. It stands nearer than the main camera, has a narrower view and shares the chair's
    // x of -1.2, which makes the pet larger in the picture.
    picture->SetEnabled(false);
    place._pictureCamera = picture;
    GameObject* lightObject = GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    Visual("BackWall", nullptr, Vector3(0.0f, 2.0f, 3.5f), Vector3(40.0f, 16.0f, 0.2f), Color(0.98f, 0.88f, 0.92f, 1));
    Visual("Floor", nullptr, Vector3(0.0f, -4.0f, 0.0f), Vector3(40.0f, 0.4f, 8.0f), Color(0.85f, 0.78f, 0.9f, 1));
    GameObject* wall = Make("DragWall", nullptr, Vector3(0.0f, 0.0f, -1.8f));
    wall->SetLayer(kWallLayer);
    // The wall has a collider and no renderer, so it is unseen. At z -1.8 it stands in front of
    // the pet, the table and the resting tools, and a ray from the main camera meets it first.
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 20.0f, 0.1f));

    // The window and its four views.
    GameObject* window = Make("Window", nullptr, Vector3(-1.2f, 2.6f, 3.3f));
    // Depths are close here: the frame's front face lies at z 3.3 and that of the views at 3.275,
    // so the views show 0.025 in front of the frame. Pushing a view back by more than that hides
    // it.
    Visual("WindowFrame", window->transform(), Vector3(0.0f, 0.0f, 0.05f), Vector3(7.0f, 4.6f, 0.1f), Color(1.0f, 1.0f, 1.0f, 1));
    auto* background = window->AddComponent<GroomingWindowBackground>();
    const Color views[] = {Color(0.55f, 0.8f, 1.0f, 1), Color(1.0f, 0.75f, 0.5f, 1), Color(0.4f, 0.75f, 0.45f, 1), Color(0.3f, 0.3f, 0.6f, 1)};
    // The four views stand at the same spot, and GroomingWindowBackground keeps the index of the
    // current one. A further view needs a colour in the array and a higher bound in this loop.
    for (int i = 0; i < 4; ++i)
        background->_views.emplace_back(
            Visual("WindowView_" + std::to_string(i), window->transform(), Vector3(), Vector3(6.4f, 4.0f, 0.05f), views[i]));
    place._windowBackground = background;

    // The chair's and the pet's entrances end at their holders' origins.
    GameObject* chairSpot = Make("ChairSpot", nullptr, Vector3(-1.2f, -2.2f, 0.6f));
    // The chair is a child at its spot's origin, so an entrance can move it while the spot keeps
    // the final place. _chair holds this child, and NextPet hides it with its parts.
    GameObject* chair = Make("Chair", chairSpot->transform(), Vector3());
    Visual("Seat", chair->transform(), Vector3(), Vector3(3.6f, 0.4f, 2.6f), Color(0.6f, 0.75f, 0.95f, 1));
    Visual("ChairBack", chair->transform(), Vector3(0.0f, 1.7f, 1.2f), Vector3(3.6f, 3.4f, 0.3f), Color(0.5f, 0.65f, 0.9f, 1));
    Visual("Pole", chair->transform(), Vector3(0.0f, -0.9f, 0.0f), Vector3(0.4f, 1.6f, 0.4f), Color(0.75f, 0.75f, 0.8f, 1));
    place._chair = chair->transform();
    GameObject* holder = Make("PetTarget", nullptr, Vector3(-1.2f, -3.1f, 0.3f));
    // The scale of 2.5 applies to everything under the holder, the default rig's markers included:
    // a marker 0.4 above the holder's origin is 1 unit above it in the world.
    holder->transform()->SetLocalScale(Vector3(2.5f, 2.5f, 2.5f));
    place.PetTarget = holder->transform();
    place._emotionAnchor = Make("EmotionAnchor", nullptr, Vector3(-2.6f, 2.2f, -1.0f))->transform();
    Transform* requestAnchor = Make("RequestAnchor", nullptr, Vector3(0.2f, 2.4f, -1.0f))->transform();
    place._brushBubble = Request(PetBubbleType::Brush, requestAnchor, Color(0.55f, 0.35f, 0.2f, 1));
    place._bufferBubble = Request(PetBubbleType::Buffer, requestAnchor, Color(0.9f, 0.6f, 0.8f, 1));
    place._clipperBubble = Request(PetBubbleType::Clipper, requestAnchor, Color(0.6f, 0.6f, 0.65f, 1));
    place._hairDryerBubble = Request(PetBubbleType::HairDryer, requestAnchor, Color(0.4f, 0.7f, 1.0f, 1));
    place._perfumeBubble = Request(PetBubbleType::Perfume, requestAnchor, Color(0.8f, 0.5f, 1.0f, 1));

    // The default rig stays in the scene under the pet's holder; the terrier and the poodle have
    // their own templates.
    GameObject* rigObject = Make("PetEffectsPrefab", holder->transform(), Vector3());
    AddRigPoints(*rigObject->AddComponent<GroomingPetEffects>(), false);
    place.PetEffectsPrefab = rigObject;
    const auto terrier = RigTemplate("Pet_Terrier_Grooming", true);
    const auto poodle = RigTemplate("Pet_Poodle_Grooming", false);
    // The lambdas copy the shared pointers, which keeps the templates alive after BuildGrooming
    // returns. Captured by reference, they would dangle by the time a rig is instantiated.
    engine::ContentCatalog::RegisterTemplate("Pet_Terrier_Grooming", [terrier](Transform* parent) { return terrier->Instantiate(parent); });
    engine::ContentCatalog::RegisterTemplate("Pet_Poodle_Grooming", [poodle](Transform* parent) { return poodle->Instantiate(parent); });

    // Each kind of dirt lists exactly one tool, and KindName works out the printed kind from the
    // first tool in the list, so changing a tool here also changes what PrintSpot calls the spot.
    place._dirtEffect = SpotTemplate("DirtSpot", {GroomingTool::Brush}, Color(0.45f, 0.3f, 0.15f, 1), 2, 4);
    place._leavesEffect = SpotTemplate("LeavesSpot", {GroomingTool::HairDryer}, Color(0.3f, 0.65f, 0.2f, 1), 2, 3);
    place._hairEffect = SpotTemplate("HairSpot", {GroomingTool::Clippers}, Color(0.9f, 0.85f, 0.75f, 1), 3, 2);
    place._scuffEffect = SpotTemplate("ScuffSpot", {GroomingTool::Buffer}, Color(0.5f, 0.5f, 0.55f, 1), 2, 2);
    place._stinkEffect = SpotTemplate("StinkSpot", {GroomingTool::Perfume}, Color(0.6f, 0.75f, 0.3f, 1), 2, 1, true);
    // An empty tool list marks a decoration place. Its one piece gets a colour with zero alpha,
    // and the highlight box is added to show where the place is.
    place._bowtieAreaEffect = SpotTemplate("DecorationSpot", {}, Color(0, 0, 0, 0), 1, 1, false, true);

    // The table with the cleaning tools and the decorations.
    GameObject* table = Make("Table", nullptr, Vector3(4.6f, -1.6f, 0.0f));
    Transform* t = table->transform();
    Visual("TableTop", t, Vector3(0.0f, -0.3f, 0.2f), Vector3(3.8f, 0.2f, 2.0f), Color(0.95f, 0.85f, 0.7f, 1));
    GameObject* sign = Visual("TableCanvas", t, Vector3(0.0f, -0.8f, -0.85f), Vector3(3.6f, 0.6f, 0.05f), Color(1.0f, 0.6f, 0.7f, 1));
    place._tableCanvas = sign;
    // Both groups share one origin, and their tools rest on nearly the same places, so they are
    // toggled as wholes. SavePhoto hides the two of them, while ReturnToDecorating shows the
    // decorations alone.
    GameObject* cleaning = Make("CleaningTools", t, Vector3());
    GameObject* decorate = Make("DecorationTools", t, Vector3());
    place._cleaningObjects = cleaning->transform();
    place._decorateObjects = decorate->transform();
    Transform* c = cleaning->transform();

    auto* brush = Tool<Brush>(place, "Brush", c, Vector3(-1.2f, 0.8f, -0.2f), GroomingTool::Brush, Vector3(0.5f, 0.25f, 0.25f),
                              Color(0.85f, 0.45f, 0.3f, 1));
    brush->_possibleColors = {Color(0.85f, 0.45f, 0.3f, 1), Color(0.3f, 0.6f, 0.9f, 1)};
    place._brush = brush;
    auto* buffer = Tool<Buffer>(place, "Buffer", c, Vector3(0.0f, 0.8f, -0.2f), GroomingTool::Buffer, Vector3(0.4f, 0.3f, 0.3f),
                                Color(0.95f, 0.7f, 0.85f, 1));
    // The cloth hangs under the rotation object and turns with the model. The model is 0.3 deep,
    // so its front is at -0.15; the cloth spans -0.165 to -0.195 and stays clear of it.
    buffer->_clothTransform = Visual("Cloth", buffer->_rotationObject.Get(), Vector3(0.0f, 0.0f, -0.18f), Vector3(0.35f, 0.35f, 0.03f),
                                     Color(1.0f, 0.9f, 0.95f, 1))->transform();
    place._buffer = buffer;
    // Clippers and buffer rest at the same point, (0, 0.8, -0.2), so they would overlap if both
    // were shown.
    auto* clippers = Tool<Clippers>(place, "Clippers", c, Vector3(0.0f, 0.8f, -0.2f), GroomingTool::Clippers, Vector3(0.25f, 0.55f, 0.2f),
                                    Color(0.65f, 0.65f, 0.7f, 1));
    clippers->_blades1 = Visual("Blade1", clippers->_rotationObject.Get(), Vector3(-0.05f, 0.32f, 0.0f), Vector3(0.08f, 0.08f, 0.05f),
                                Color(0.9f, 0.9f, 0.95f, 1))->transform();
    clippers->_blades2 = Visual("Blade2", clippers->_rotationObject.Get(), Vector3(0.05f, 0.32f, 0.0f), Vector3(0.08f, 0.08f, 0.05f),
                                Color(0.9f, 0.9f, 0.95f, 1))->transform();
    for (int i = 0; i < 2; ++i)
        clippers->_particlesToColor.emplace_back(
            Particles("Clippings" + std::to_string(i), clippers->transform(), Vector3(0.0f, 0.35f, -0.1f), Color(1, 1, 1, 1)));
    // The same two systems go into both lists, and in _effects they join the WorkFX added by Tool.
    // Code that runs over _effects therefore reaches the clippings as well.
    for (const auto& ps : clippers->_particlesToColor) clippers->_effects.push_back(ps);
    place._clippers = clippers;
    auto* dryer = Tool<Dryer>(place, "Dryer", c, Vector3(1.2f, 0.8f, -0.2f), GroomingTool::HairDryer, Vector3(0.5f, 0.4f, 0.3f),
                              Color(0.4f, 0.7f, 1.0f, 1));
    dryer->_airParticles.emplace_back(Particles("Air", dryer->transform(), Vector3(0.0f, 0.0f, -0.3f), Color(0.9f, 0.95f, 1.0f, 0.5f)));
    place._dryer = dryer;
    place._perfume = Tool<Perfume>(place, "Perfume", c, Vector3(-0.6f, 0.2f, -0.4f), GroomingTool::Perfume, Vector3(0.25f, 0.45f, 0.25f),
                                   Color(0.8f, 0.5f, 1.0f, 1));

    Transform* d = decorate->transform();
    // One row per decoration: name, kind, rest place and size. A new row is enough for a further
    // decoration, as the loop builds it, gives it the colours and adds it to _accessories, which
    // NextPet resets. The tiara sits lower and nearer than the row of four.
    const struct {
        const char* name;
        GroomingTool kind;
        Vector3 at;
        Vector3 size;
    } decorations[] = {
        {"Flower", GroomingTool::Flower, Vector3(-1.3f, 0.8f, -0.2f), Vector3(0.3f, 0.3f, 0.1f)},
        {"Bowtie", GroomingTool::Bowtie, Vector3(-0.45f, 0.8f, -0.2f), Vector3(0.45f, 0.2f, 0.1f)},
        {"FlowerHat", GroomingTool::FlowerHat, Vector3(0.45f, 0.8f, -0.2f), Vector3(0.45f, 0.3f, 0.45f)},
        {"CrayonHat", GroomingTool::CrayonHat, Vector3(1.3f, 0.8f, -0.2f), Vector3(0.3f, 0.55f, 0.3f)},
        {"TiaraHat", GroomingTool::TiaraHat, Vector3(0.0f, 0.15f, -0.4f), Vector3(0.45f, 0.2f, 0.1f)},
    };
    for (const auto& decoration : decorations) {
        auto* accessory = Tool<Accessory>(place, decoration.name, d, decoration.at, decoration.kind, decoration.size, Color(1.0f, 0.5f, 0.6f, 1));
        accessory->_accessoryItem = accessory->_rotationObject->GetChild(0);
        accessory->_possibleColors = {Color(1.0f, 0.5f, 0.6f, 1), Color(0.5f, 0.8f, 1.0f, 1), Color(1.0f, 0.85f, 0.3f, 1)};
        place._accessories.emplace_back(accessory);
    }

    GameObject* burst = Make("CleanBurst", nullptr, Vector3(-1.2f, 0.8f, -1.0f));
    GameObject* burstSprite = Make("Burst", burst->transform(), Vector3());
    // The scale of 4 is set on the child, so the root keeps a scale of 1 and can be moved or
    // scaled by itself. At z -1 the burst stands in front of the pet, and it starts inactive.
    burstSprite->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 1.0f));
    auto* sprite = burstSprite->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    sprite->SetColor(Color(1.0f, 0.95f, 0.5f, 1.0f));
    burst->AddComponent<GroomingCelebrateEffects>()->Burst = sprite;
    burst->SetActive(false);
    place._cleanBurstEffect = burst;

    BuildCanvas(place);
}

// Runs while static objects are initialised and only records the builder; BuildGrooming itself
// runs when the lambda is called with a place. The designated fields must keep the order in which
// the struct declares them, or the code does not compile.
const bool kRegistered = LocationSceneTable::Add<GroomingLocation>({.Scene = "PetGrooming",
                                                                    .NavigationStyle = NavigationButtonType::Cancel,
                                                                    .MusicId = MusicId::Music_GameBouncy,
                                                                    .Background = Color(0.7f, 0.9f, 0.75f, 1.0f)},
                                                                   [](GroomingLocation& place) { BuildGrooming(place); });

// Derives the name from the first tool, testing for an empty list beforehand because front() on an
// empty vector is undefined. A spot without tools falls to the default and prints as decoration,
// as does one whose first tool has no case. The five other names match fields of PrintRig.
const char* KindName(const GroomingPetEffect& spot) {
    switch (spot.Tools().empty() ? GroomingTool::None : spot.Tools().front()) {
        case GroomingTool::Brush: return "dirt";
        case GroomingTool::HairDryer: return "leaves";
        case GroomingTool::Clippers: return "hair";
        case GroomingTool::Buffer: return "scuffs";
        case GroomingTool::Perfume: return "stink";
        default: return "decoration";
    }
}

const char* BubbleName(const GroomingLocation::RequestBubble* bubble) {
    if (bubble == nullptr) return "none";
    switch (bubble->Type()) {
        case PetBubbleType::Brush: return "Brush";
        case PetBubbleType::Buffer: return "Buffer";
        case PetBubbleType::Clipper: return "Clipper";
        case PetBubbleType::HairDryer: return "HairDryer";
        case PetBubbleType::Perfume: return "Perfume";
        default: return "none";
    }
}

// Appends one row per component found and leaves earlier rows in out alone, so an object without
// the component adds nothing. An empty pet id is printed as none, which keeps the field from being
// blank.
void PrintPlace(GameObject& object, std::vector<engine::StateFields>& out) {
    for (GroomingLocation* place : object.GetComponents<GroomingLocation>())
        out.emplace_back()
            .Word("state", EnumUtils::ToString(place->GetGroomingState()))
            .Word("pet", place->PetId().empty() ? "none" : place->PetId())
            .Word("bubble", BubbleName(place->CurrentBubble()))
            .Number("timer", place->HelpBubbleTimer())
            .Flag("rewarded", place->WasRewarded())
            .Flag("taking", place->IsTakingPicture())
            .Flag("transitioning", place->IsTransitioning());
}

void PrintSpot(GameObject& object, std::vector<engine::StateFields>& out) {
    for (GroomingPetEffect* spot : object.GetComponents<GroomingPetEffect>())
        out.emplace_back()
            .Word("kind", KindName(*spot))
            .Number("clean", spot->CleanPercent())
            .Word("screen", CareScene::ScreenPair(spot->transform()->position()));
}

// GroomingItem is the common base of the five cleaning tools, so one printer and one table entry
// serve them without a version for each class.
void PrintTool(GameObject& object, std::vector<engine::StateFields>& out) {
    for (GroomingItem* tool : object.GetComponents<GroomingItem>())
        out.emplace_back()
            .Word("tool", EnumUtils::ToString(tool->Tool()))
            .Word("screen", CareScene::ScreenPair(tool->transform()->position()))
            .Flag("dragging", tool->Dragging());
}

// pet=ID|none dirt=N leaves=N hair=N scuffs=N stink=N complete=0|1 (the spots of each kind not
// yet clean)
void PrintRig(GameObject& object, std::vector<engine::StateFields>& out) {
    for (GroomingPetEffects* rig : object.GetComponents<GroomingPetEffects>()) {
        // The pointer is tested before the id is read, since a rig may have no pet. A missing pet
        // and a pet with an empty id both print as none.
        const PetController* pet = rig->GetPetController();
        out.emplace_back()
            .Word("pet", pet != nullptr && !pet->Id.empty() ? pet->Id : "none")
            .Whole("dirt", rig->DirtEffect().EffectCount())
            .Whole("leaves", rig->LeavesEffect().EffectCount())
            .Whole("hair", rig->HairEffect().EffectCount())
            .Whole("scuffs", rig->ScuffEffect().EffectCount())
            .Whole("stink", rig->StinkEffect().EffectCount())
            .Flag("complete", rig->IsComplete());
    }
}

// view=I views=N
void PrintWindow(GameObject& object, std::vector<engine::StateFields>& out) {
    for (GroomingWindowBackground* window : object.GetComponents<GroomingWindowBackground>())
        out.emplace_back().Whole("view", window->Current()).Whole("views", static_cast<long long>(window->_views.size()));
}

// These entries are added during static initialisation, in the order written here. Each key is the
// namespace and class name of the component its printer asks for; as it is plain text, renaming a
// class does not change it.
const bool kState = engine::StateTable::Add({"Grooming.GroomingLocation", PrintPlace});
const bool kRigState = engine::StateTable::Add({"Grooming.GroomingPetEffects", PrintRig});
const bool kWindowState = engine::StateTable::Add({"Grooming.GroomingWindowBackground", PrintWindow});
const bool kSpotState = engine::StateTable::Add({"Grooming.GroomingPetEffect", PrintSpot});
const bool kToolState = engine::StateTable::Add({"Grooming.GroomingItem", PrintTool});

}  // namespace
