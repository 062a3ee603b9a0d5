// The scene "PetCheckup" in code: the camera, the drag wall on "SceneWall", the chair, the shelf
// with its tools on "SceneObject", the clipboard button and the card on the place's canvas, the
// six mark templates, the default marks rig, a check-up template for the terrier, the burst and
// the outline material; and the state printers of the place, the card, the marks and the tools.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "care/checkup/Bandaid.h"
#include "care/checkup/CheckupItem.h"
#include "care/checkup/CheckupLocation.h"
#include "care/checkup/CheckupPetEffect.h"
#include "care/checkup/CheckupPetEffects.h"
#include "care/checkup/Clipboard.h"
#include "care/checkup/EyeChecker.h"
#include "care/checkup/HeartMonitor.h"
#include "care/checkup/MeasuringTape.h"
#include "care/checkup/Thermometer.h"
#include "care/checkup/Tissue.h"
#include "care/tools/CareScene.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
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
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace Checkup;

using CareScene::kIgnoreRaycastLayer;
using CareScene::kObjectLayer;
using CareScene::kWallLayer;
using CareScene::Make;
using CareScene::Picture;
using CareScene::Rect;
using CareScene::Visual;

// Makes a text readout centred on its anchor, so a value that grows from one digit to three
// spreads evenly to both sides instead of drifting off its plate. The parent owns the object;
// callers keep the returned pointer as a handle for later text changes.
engine::TextMesh* Label(const std::string& name, Transform* parent, const Vector3& at, float size, const std::string& text) {
    GameObject* object = Make(name, parent, at);
    auto* label = object->AddComponent<engine::TextMesh>();
    label->SetText(text);
    label->SetCharacterSize(size);
    label->SetAnchor(engine::TextAnchor::MiddleCenter);
    label->SetColor(Color(0.1f, 0.15f, 0.3f, 1));
    return label;
}

// A mark template: a trigger sphere off the ray layers and two or three sets of decorations.
std::shared_ptr<engine::ObjectTemplate> MarkTemplate(const std::string& name, CheckupTool tool, const Color& color, int sets,
                                                     int perSet, bool onlyWhileDragging = false) {
    // The template runs this builder later, possibly many times, so everything is captured by
    // value. The name arrives as a reference, and the capture copies the string itself; a
    // reference capture would dangle once MarkTemplate returns.
    return engine::ObjectTemplate::Create(name, [=](Transform* parent) {
        GameObject* made = GameObject::Create(name, parent);
        made->SetLayer(kIgnoreRaycastLayer);
        auto* mark = made->AddComponent<CheckupPetEffect>();
        // GroupName reads the first tool here to name the mark's group in the printed state, so
        // each template needs the tool of the group it is assigned to.
        mark->_tools = {tool};
        mark->_onlyActiveWhileToolDrag = onlyWhileDragging;
        auto* sphere = made->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.12f);
        // A trigger reports overlaps with a held tool without pushing it away.
        sphere->SetIsTrigger(true);
        mark->_collider = sphere;
        for (int s = 0; s < sets; ++s) {
            CheckupPetEffect::EffectObjects set;
            for (int i = 0; i < perSet; ++i) {
                // Spreads the pieces evenly round a circle and turns each further set by half a
                // radian, so the sets look different. For four pieces, piece 1 of set 1 sits at
                // 1.571 + 0.5 = 2.071 radians, about 119 degrees.
                const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(perSet) + 0.5f * static_cast<float>(s);
                // A lone piece stays in the centre, since a circle of one would put it off the
                // mark.
                const float r = perSet > 1 ? 0.045f : 0.0f;
                // Later sets also have larger pieces: widths are 0.06, 0.07 and 0.08 for sets 0, 1
                // and 2. The name carries set and piece, as in HeartMark_2_1.
                GameObject* piece = Visual(name + "_" + std::to_string(s) + "_" + std::to_string(i), made->transform(),
                                           Vector3(r * std::cos(angle), r * std::sin(angle), -0.02f),
                                           Vector3(0.06f + 0.01f * s, 0.06f + 0.01f * s, 0.02f), color);
                set.Objects.emplace_back(piece);
            }
            // Every set becomes one alternative for the effect base to choose from. Moving it is
            // fine because the next turn of the loop declares a fresh one.
            mark->_objects.push_back(std::move(set));
        }
        return made;
    });
}

// The rig's spawn points on the stand-in pet, given in the pet's own space (facing +z). A rig
// under the pet takes them as they are; the default rig sits under the pet's holder, so its points
// go through the pet's check-up placement (scale 1.33, turned 200 degrees).
void AddRigPoints(CheckupPetEffects& rig, bool underPet) {
    Transform* root = rig.transform();
    auto point = [root, underPet](const char* name, const Vector3& at) {
        // Both kinds of rig share the coordinates below and differ only in this conversion, so
        // moving a point moves it for the default rig and for the pet's own rig alike.
        return Make(name, root, underPet ? at : CareScene::HolderPoint(at))->transform();
    };
    rig._headMeasuringPosition = point("HeadMeasuring", Vector3(0.0f, 1.25f, 0.5f));
    rig._bottomMeasuringPosition = point("BottomMeasuring", Vector3(0.05f, 0.22f, 0.58f));
    // Two entries are the number the rig uses; with fewer, its Initialize logs a warning. They
    // mirror each other at 0.1 either side of the middle.
    rig._eyesPositions = {engine::Ref<Transform>(point("EyeLeft", Vector3(-0.1f, 1.05f, 0.52f))),
                          engine::Ref<Transform>(point("EyeRight", Vector3(0.1f, 1.05f, 0.52f)))};
    rig._headTemperaturePosition = point("Temperature", Vector3(0.12f, 1.16f, 0.52f));
    rig._nosePosition = point("Nose", Vector3(0.0f, 0.84f, 0.6f));
    rig._heartPosition = point("Heart", Vector3(0.16f, 0.58f, 0.6f));
    // One point is enough, because the rig takes only the first. It pairs with the first default
    // bone, BodyFront, which fits a spot on the pet's front.
    rig._bandaidPositions = {engine::Ref<Transform>(point("BooBoo", Vector3(-0.17f, 0.42f, 0.6f)))};
}

// A tool on its shelf spot: its model is its turning object; work particles.
template <typename T>
T* Tool(CheckupLocation& place, const std::string& name, Transform* shelf, const Vector3& spot, CheckupTool kind,
        const Vector3& size, const Color& color) {
    // The builder holds size and color by reference, so it may run only during this call and must
    // not be stored. The model transform it returns is what the shared helper takes as the turning
    // object.
    T* tool = CareScene::Tool<T>(place, name, shelf, spot, kind, size, 0.35f, std::function([&](T&, GameObject& object) {
        GameObject* model = Make("Model", object.transform(), Vector3());
        // The box belongs on the model object itself: BuildCheckup later fetches a bandage's
        // MeshRenderer from the turning object, not from a child of it.
        CareScene::AddBox(model, size, color);
        return model->transform();
    }));
    tool->_effects.emplace_back(CareScene::Particles("WorkFX", tool->transform(), Vector3(0.0f, 0.0f, -0.2f), Color(1.0f, 1.0f, 0.7f, 1.0f),
                                                     true, name + "_FX"));
    return tool;
}

void BuildCard(CheckupLocation& place, Transform* canvas) {
    engine::RectTransform* slot = Rect("ClipboardSlot", canvas, engine::Vector2(10, 10), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    // The slot carries the screen position and the card sits at its origin, so the card can be
    // moved in local coordinates with zero as its resting place. The slot's own size of 10 by 10
    // does not limit the card.
    engine::RectTransform* card = Rect("Clipboard", slot, engine::Vector2(420, 560), engine::Vector2(0.5f, 0.5f), engine::Vector2());
    Picture(card, Color(0.96f, 0.9f, 0.75f, 1));
    auto* clipboard = card->gameObject()->AddComponent<Clipboard>();
    // The card calls back into the place, and the place keeps a handle to the card, so both
    // directions are linked here before either is used.
    clipboard->_location = &place;
    place._clipboard = clipboard;
    engine::RectTransform* clip = Rect("Clip", card, engine::Vector2(160, 50), engine::Vector2(0.5f, 1.0f), engine::Vector2(0, -10));
    Picture(clip, Color(0.55f, 0.55f, 0.6f, 1));
    const char* rows[] = {"Measure", "Heart", "Bandage", "Eyes", "Nose", "Temperature"};
    // Runs parallel to the row names: entry i of one belongs to entry i of the other. Reordering
    // or extending one list alone would tick the wrong line, and the loop's count of 6 has to
    // match both.
    engine::Ref<GameObject>* marks[] = {&clipboard->_measureCheckmark, &clipboard->_heartCheckmark, &clipboard->_bandaidCheckmark,
                                        &clipboard->_eyeCheckmark,     &clipboard->_noseCheckmark,  &clipboard->_temperatureCheckmark};
    for (int i = 0; i < 6; ++i) {
        // Rows step down by 52 from 150, so the sixth is at -110. Its 40-unit box ends at -130,
        // just above the stars, whose top edge is at -145; a seventh row at -162 would run into
        // them.
        const float y = 150.0f - 52.0f * static_cast<float>(i);
        engine::RectTransform* box = Rect(std::string("Box_") + rows[i], card, engine::Vector2(40, 40), engine::Vector2(0.5f, 0.5f),
                                          engine::Vector2(-150, y));
        Picture(box, Color(1, 1, 1, 1));
        engine::RectTransform* line = Rect(std::string("Line_") + rows[i], card, engine::Vector2(230, 10), engine::Vector2(0.5f, 0.5f),
                                           engine::Vector2(0, y));
        Picture(line, Color(0.45f, 0.6f, 0.85f, 1));
        // As a child of the box the tick stays centred in it, and 34 inside 40 leaves a rim of 3
        // units on each side.
        engine::RectTransform* tick = Rect(std::string("Checkmark_") + rows[i], box, engine::Vector2(34, 34), engine::Vector2(0.5f, 0.5f),
                                           engine::Vector2());
        Picture(tick, Color(0.2f, 0.75f, 0.3f, 1));
        *marks[i] = tick->gameObject();
    }
    // Pairs each star's look with a pointer to the Clipboard field that will hold it, so one loop
    // can build and assign all three.
    const struct {
        const char* name;
        Color color;
        engine::Ref<GameObject> Clipboard::*field;
    } stars[] = {{"GoldStar", Color(1.0f, 0.82f, 0.2f, 1), &Clipboard::_goldStar},
                 {"SilverStar", Color(0.78f, 0.8f, 0.85f, 1), &Clipboard::_silverStar},
                 {"BronzeStar", Color(0.8f, 0.5f, 0.25f, 1), &Clipboard::_bronzeStar}};
    for (const auto& star : stars) {
        // All three holders share one spot, so stars shown together would cover each other. Each
        // star sits at its holder's origin, like the card in its slot.
        engine::RectTransform* holder = Rect(std::string(star.name) + "Spot", card, engine::Vector2(10, 10), engine::Vector2(0.5f, 0.5f),
                                             engine::Vector2(120, -200));
        engine::RectTransform* rect = Rect(star.name, holder, engine::Vector2(110, 110), engine::Vector2(0.5f, 0.5f), engine::Vector2());
        Picture(rect, star.color);
        // Member access binds tighter than the pointer-to-member operator, so this reads as the
        // clipboard's field selected by star.field.
        clipboard->*star.field = rect->gameObject();
    }
}

// Creates the whole scene and fills in the place's scene data. Order matters in a few spots: the
// holder exists before the default rig goes under it, the shelf before its tools, and both
// bandages before they are linked. Objects made with a null parent stand at the scene's root, in
// world coordinates.
void BuildCheckup(CheckupLocation& place) {
    // Without a camera only the framing is skipped; the rest of the scene is still built.
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(Vector3(0.0f, 0.6f, -16.0f));
        camera->SetFieldOfView(40.0f);
        camera->SetDepth(1.0f);
    }
    GameObject* lightObject = GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    Visual("BackWall", nullptr, Vector3(0.0f, 2.0f, 3.0f), Vector3(40.0f, 16.0f, 0.2f), Color(0.8f, 0.93f, 0.97f, 1));
    Visual("Floor", nullptr, Vector3(0.0f, -4.0f, 0.0f), Vector3(40.0f, 0.4f, 8.0f), Color(0.7f, 0.82f, 0.88f, 1));
    // An invisible plane that held tools slide along. Tools rest at world z 0.4 (shelf 0.6, spot
    // -0.2) and the seat's front edge is at -0.7, so at -1.8 the wall carries a held tool in front
    // of both. Moving it behind -0.7 would let tools sink into the chair.
    GameObject* wall = Make("DragWall", nullptr, Vector3(0.0f, 0.0f, -1.8f));
    wall->SetLayer(kWallLayer);
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 20.0f, 0.1f));

    // The chair's and the pet's slides end at their holders' origins.
    GameObject* chairSpot = Make("ChairSpot", nullptr, Vector3(-1.2f, -2.2f, 0.6f));
    GameObject* chair = Make("Chair", chairSpot->transform(), Vector3());
    Visual("Seat", chair->transform(), Vector3(0.0f, 0.0f, 0.0f), Vector3(3.6f, 0.4f, 2.6f), Color(0.95f, 0.55f, 0.6f, 1));
    Visual("ChairBack", chair->transform(), Vector3(0.0f, 1.7f, 1.2f), Vector3(3.6f, 3.4f, 0.3f), Color(0.9f, 0.45f, 0.5f, 1));
    Visual("Leg", chair->transform(), Vector3(0.0f, -0.9f, 0.0f), Vector3(0.4f, 1.6f, 0.4f), Color(0.5f, 0.5f, 0.55f, 1));
    Visual("Foot", chair->transform(), Vector3(0.0f, -1.65f, 0.0f), Vector3(2.0f, 0.15f, 1.6f), Color(0.5f, 0.5f, 0.55f, 1));
    place._chair = chair->transform();
    GameObject* holder = Make("PetTarget", nullptr, Vector3(-1.2f, -3.1f, 0.3f));
    // Everything under the holder grows by 2.5: a child 1 unit up lands 2.5 units above it, at
    // world y -0.6. The default rig's points inherit this too.
    holder->transform()->SetLocalScale(Vector3(2.5f, 2.5f, 2.5f));
    place.PetTarget = holder->transform();
    // Stands at the root, so it neither takes the holder's scale nor moves when the pet slides in.
    place._emotionAnchor = Make("EmotionAnchor", nullptr, Vector3(0.4f, 2.2f, -1.0f))->transform();

    // The default rig stays in the scene under the pet's holder.
    GameObject* rigObject = Make("PetEffectsPrefab", holder->transform(), Vector3());
    // The rig is a child of the holder and not of a pet, so it outlives each pet; false sends its
    // points through the pet's placement.
    AddRigPoints(*rigObject->AddComponent<CheckupPetEffects>(), false);
    place.PetEffectsPrefab = rigObject;
    // The builder captures nothing, so the catalog may run it at any time, even after this place
    // is gone.
    engine::ContentCatalog::RegisterTemplate("Pet_Terrier_Checkup", [](Transform* parent) {
        GameObject* made = GameObject::Create("Pet_Terrier_Checkup", parent);
        auto* rig = made->AddComponent<CheckupPetEffects>();
        // Makes the heart mark follow the front body bone; the default rig leaves this off and
        // uses the back bone.
        rig->_attachHeartToChest = true;
        AddRigPoints(*rig, true);
        return made;
    });

    // The last two numbers are the sets and the pieces per set: 2 and 3 make six pieces in two
    // alternatives. None of these six templates asks to be shown only during a drag, so hiding on
    // choice does nothing to them.
    place._temperatureEffect = MarkTemplate("TemperatureMark", CheckupTool::Thermometer, Color(1.0f, 0.35f, 0.3f, 1), 2, 3);
    place._noseEffect = MarkTemplate("NoseMark", CheckupTool::Tissue, Color(0.6f, 0.9f, 0.55f, 1), 2, 4);
    place._bandaidEffect = MarkTemplate("BooBooMark", CheckupTool::BandAid, Color(0.95f, 0.3f, 0.45f, 1), 2, 2);
    place._eyesEffect = MarkTemplate("EyeMark", CheckupTool::VisualChecker, Color(0.4f, 0.6f, 1.0f, 1), 2, 2);
    place._measingEffect = MarkTemplate("MeasureMark", CheckupTool::MeasuringTape, Color(1.0f, 0.8f, 0.2f, 1), 2, 1);
    place._heartEffect = MarkTemplate("HeartMark", CheckupTool::HeartMonitor, Color(1.0f, 0.45f, 0.7f, 1), 3, 2);

    GameObject* shelf = Make("Shelf", nullptr, Vector3(4.6f, -1.0f, 0.6f));
    Transform* s = shelf->transform();
    Visual("ShelfSide", s, Vector3(0.0f, 0.2f, 0.6f), Vector3(3.4f, 6.0f, 0.2f), Color(0.75f, 0.55f, 0.4f, 1));
    for (float y : {-2.4f, -0.6f, 1.2f}) Visual("Board", s, Vector3(0.0f, y, 0.0f), Vector3(3.4f, 0.15f, 1.2f), Color(0.85f, 0.65f, 0.48f, 1));
    // Tool heights are each board's height plus 0.3, giving 1.5, -0.3 and -2.1 in shelf space. The
    // board heights are repeated here, so a board moved in the loop above has to be moved here as
    // well.
    const float top = 1.2f + 0.3f, middle = -0.6f + 0.3f, bottom = -2.4f + 0.3f;

    auto* thermometer = Tool<Thermometer>(place, "Thermometer", s, Vector3(-0.8f, top, -0.2f), CheckupTool::Thermometer,
                                          Vector3(0.25f, 0.9f, 0.25f), Color(0.95f, 0.95f, 1.0f, 1));
    // A child of the tool and not of its model: it travels with the drag but does not turn when
    // the model turns.
    thermometer->_scan = Visual("Scan", thermometer->transform(), Vector3(0.0f, 0.6f, -0.2f), Vector3(0.3f, 0.1f, 0.05f), Color(1, 0.3f, 0.3f, 1));
    place._thermometer = thermometer;

    auto* eyes = Tool<EyeChecker>(place, "EyeChecker", s, Vector3(0.6f, top, -0.2f), CheckupTool::VisualChecker,
                                  Vector3(0.5f, 0.5f, 0.3f), Color(0.35f, 0.5f, 0.9f, 1));
    eyes->_effect = Visual("Light", eyes->transform(), Vector3(0.0f, 0.0f, -0.2f), Vector3(0.2f, 0.2f, 0.05f), Color(1, 1, 0.6f, 1));
    // An empty point that rides along 1 unit in front of the tool, on the camera's side, so a gaze
    // aimed at it does not go into the tool's body.
    eyes->_lookPoint = Make("LookPoint", eyes->transform(), Vector3(0.0f, 0.0f, -1.0f))->transform();
    place._eyeChecker = eyes;

    auto* tape = Tool<MeasuringTape>(place, "MeasuringTape", s, Vector3(-0.8f, middle, -0.2f), CheckupTool::MeasuringTape,
                                     Vector3(0.6f, 0.6f, 0.3f), Color(1.0f, 0.8f, 0.25f, 1));
    // The line has no parent and takes world positions, so dragging the tool does not shift it by
    // itself. Two positions make one straight stretch, and both ends have to be set whenever it
    // should change.
    GameObject* line = Make("Tape", nullptr, Vector3());
    auto* lineRenderer = line->AddComponent<engine::LineRenderer>();
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetUseWorldSpace(true);
    lineRenderer->SetWidthMultiplier(0.12f);
    lineRenderer->SetStartColor(Color(1.0f, 0.85f, 0.3f, 1));
    lineRenderer->SetEndColor(Color(1.0f, 0.85f, 0.3f, 1));
    tape->_line = lineRenderer;
    tape->_piece = Visual("Piece", tape->transform(), Vector3(0.0f, -0.35f, -0.1f), Vector3(0.15f, 0.1f, 0.1f), Color(0.3f, 0.3f, 0.3f, 1));
    tape->_tapeMeasure = Make("TapeHead", tape->transform(), Vector3())->transform();
    GameObject* squircle = Visual("Squircle", tape->transform(), Vector3(0.0f, 0.9f, -0.2f), Vector3(0.9f, 0.3f, 0.02f), Color(1, 1, 1, 1));
    tape->_squircle = squircle->transform();
    // Sits 0.1 nearer the camera than its plate, at -0.3 against -0.2, so the plate does not hide
    // the text. It starts empty, and the plate shows no reading until one is written.
    tape->_text = Label("TapeText", tape->transform(), Vector3(0.0f, 0.9f, -0.3f), 0.08f, "");
    tape->_lineOffset = 0.0f;
    place._measuringTape = tape;

    auto* heart = Tool<HeartMonitor>(place, "HeartMonitor", s, Vector3(0.6f, middle, -0.2f), CheckupTool::HeartMonitor,
                                     Vector3(0.7f, 0.5f, 0.2f), Color(0.3f, 0.3f, 0.35f, 1));
    heart->_text = Label("HeartText", heart->transform(), Vector3(0.15f, 0.0f, -0.15f), 0.08f, "0");
    heart->_ekg = Visual("Trace", heart->transform(), Vector3(-0.1f, -0.12f, -0.12f), Vector3(0.4f, 0.05f, 0.02f), Color(0.3f, 1, 0.4f, 1));
    heart->_heart = Visual("HeartIcon", heart->transform(), Vector3(-0.2f, 0.1f, -0.12f), Vector3(1, 1, 0.2f), Color(1, 0.3f, 0.4f, 1))->transform();
    place._heartMonitor = heart;

    auto* tissue = Tool<Tissue>(place, "Tissue", s, Vector3(-0.8f, bottom, -0.2f), CheckupTool::Tissue, Vector3(0.6f, 0.4f, 0.4f),
                                Color(0.95f, 0.95f, 0.98f, 1));
    GameObject* sheet = Visual("TissueSheet", tissue->transform(), Vector3(0.0f, 0.3f, -0.1f), Vector3(0.4f, 0.45f, 0.02f), Color(1, 1, 1, 1));
    // The sheet starts hidden; the tool keeps a handle to it, through which it can still be
    // switched on while inactive.
    sheet->SetActive(false);
    tissue->_tissue = sheet;
    place._tissue = tissue;

    for (int i = 0; i < 2; ++i) {
        // The two lie side by side at x 0.3 and 1.0, at y -2.2. Being flat, they go 0.1 lower than
        // the other tools of this row.
        auto* bandage = Tool<Bandaid>(place, "Bandaid_" + std::to_string(i), s, Vector3(0.3f + 0.7f * i, bottom - 0.1f, -0.2f),
                                      CheckupTool::BandAid, Vector3(0.55f, 0.2f, 0.05f), Color(0.98f, 0.78f, 0.6f, 1));
        // Relies on the Tool helper having set the turning object and put the box on it; nothing
        // here checks for a missing one.
        bandage->_bandaidRenderer = bandage->_rotationObject->gameObject()->GetComponent<engine::MeshRenderer>();
        // The single choice equals the colour the model was built with, so picking from the list
        // does not change its look.
        bandage->_possibleColors = {Color(0.98f, 0.78f, 0.6f, 1)};
        bandage->_colliderDoesGrow = false;
        place._bandaids.emplace_back(bandage);
    }
    // Gives each bandage the list of the others, never itself: Bandaid_0 gets Bandaid_1 and the
    // reverse. This needs its own pass, since the first one is built before the second exists. The
    // handles are weak, so the mutual links keep nothing alive.
    for (const auto& a : place._bandaids)
        for (const auto& b : place._bandaids)
            if (a.Get() != b.Get()) a->_others.push_back(b);

    GameObject* burst = Make("Burst", nullptr, Vector3());
    auto* sparkle = burst->AddComponent<engine::ParticleSystem>();
    // One burst without repeat: 60 particles a second for 0.5 s make about 30, and the last of
    // them is gone after 0.5 + 0.6 = 1.1 s.
    sparkle->main().loop = false;
    sparkle->main().duration = 0.5f;
    sparkle->main().startLifetime = 0.6f;
    sparkle->main().startSpeed = 3.0f;
    sparkle->main().startSize = 0.15f;
    sparkle->main().startColor = Color(1.0f, 0.9f, 0.4f, 1);
    sparkle->emission().rateOverTime = 60.0f;
    auto* burstRenderer = burst->GetComponent<engine::ParticleSystemRenderer>();
    // Adding a particle system may bring its renderer along, so one is added only if none is
    // there; a second would leave the material on the wrong one.
    if (burstRenderer == nullptr) burstRenderer = burst->AddComponent<engine::ParticleSystemRenderer>();
    burstRenderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Particles/Alpha Blended"), "BurstFX"));
    // Switched off once set up, so that it does not play when the scene opens.
    burst->SetActive(false);
    place._burstEffect = burst;

    auto outline = engine::Material::Create(engine::Shader::Find("Unlit/Color"), "PetOutline");
    outline->SetColor("_Color", Color(1.0f, 1.0f, 1.0f, 0.0f));
    place._petOutlinMaterial = outline;

    engine::Canvas* canvas = engine::Canvas::Create("CheckupCanvas", engine::RenderMode::ScreenSpaceOverlay, 5, nullptr);
    // Without a canvas there is no card and no button, and the place's two handles stay empty;
    // users of them have to allow for that.
    if (canvas != nullptr) {
        Transform* root = canvas->transform();
        BuildCard(place, root);
        // Anchored to the bottom right corner, 120 units in from both edges, so a 150-unit button
        // centred there keeps 45 units of margin. ButtonIn tests the button's local origin, so the
        // offset belongs on this slot; put on the button, it would never count as in.
        engine::RectTransform* slot = Rect("ClipboardButtonSlot", root, engine::Vector2(10, 10), engine::Vector2(1.0f, 0.0f),
                                           engine::Vector2(-120, 120));
        StandardButton* button = StandardButtonTemplate::Build("ClipboardButton", slot, StandardColor::Green, ButtonIcon::Play,
                                                               engine::Vector2(150, 150));
        // The button may outlive the place, so the listener holds a weak handle and a late click
        // does nothing; a captured reference would dangle.
        engine::Ref<CheckupLocation> self(&place);
        button->OnClick.AddListener([self](engine::PointerEventData&) {
            if (self) self->OpenClipboard();
        });
        place._clipboardButton = button->transform();
    }
}

// Nothing reads this constant: its initialiser enters the scene and its builder in the table
// during static initialisation. The marks rig compares the current place's name with "PetCheckup"
// before it spawns, so a rename has to be made there too, or no marks appear.
const bool kRegistered = LocationSceneTable::Add<CheckupLocation>({.Scene = "PetCheckup",
                                                                   .NavigationStyle = NavigationButtonType::Cancel,
                                                                   .MusicId = MusicId::Music_Lab,
                                                                   .Background = Color(0.85f, 0.95f, 0.98f, 1.0f)},
                                                                  [](CheckupLocation& place) { BuildCheckup(place); });

void PrintPlace(GameObject& object, std::vector<engine::StateFields>& out) {
    // Adds one record per component found, and none for an object without it. An empty pet id
    // prints as "none", so the field always has a word.
    for (CheckupLocation* place : object.GetComponents<CheckupLocation>())
        out.emplace_back()
            .Word("state", EnumUtils::ToString(place->GetCheckupState()))
            .Word("pet", place->PetId().empty() ? "none" : place->PetId())
            .Word("button", place->ButtonIn() ? "in" : "out")
            .Flag("transitioning", place->IsTransitioning());
}

void PrintCard(GameObject& object, std::vector<engine::StateFields>& out) {
    for (Clipboard* card : object.GetComponents<Clipboard>())
        out.emplace_back()
            .Word("grade", Clipboard::GradeName(card->LastGrade()))
            .Flag("opening", card->IsOpening())
            .Whole("checks", card->Checks());
}

// Turns a mark's tool into the name of its group, which works because each group here is served by
// one tool.
const char* GroupName(CheckupTool tool) {
    switch (tool) {
        case CheckupTool::MeasuringTape: return "measuring";
        case CheckupTool::VisualChecker: return "eyes";
        case CheckupTool::Thermometer: return "temperature";
        case CheckupTool::Tissue: return "nose";
        case CheckupTool::HeartMonitor: return "heart";
        case CheckupTool::BandAid: return "bandage";
        default: return "none";
    }
}

void PrintMark(GameObject& object, std::vector<engine::StateFields>& out) {
    // A mark without tools falls back to None, which prints as "none"; calling front on its empty
    // list would be undefined.
    for (CheckupPetEffect* mark : object.GetComponents<CheckupPetEffect>())
        out.emplace_back()
            .Word("group", GroupName(mark->Tools().empty() ? CheckupTool::None : mark->Tools().front()))
            .Number("clean", mark->CleanPercent())
            .Word("screen", CareScene::ScreenPair(mark->transform()->position()));
}

void PrintTool(GameObject& object, std::vector<engine::StateFields>& out) {
    // Asking for the base type finds every kind of tool, so one printer serves them all.
    for (CheckupItem* tool : object.GetComponents<CheckupItem>()) {
        // The reference stays valid only until the next record is added, so the extra fields below
        // have to be written within this turn.
        engine::StateFields& fields = out.emplace_back();
        fields.Word("tool", EnumUtils::ToString(tool->Tool()))
            .Word("screen", CareScene::ScreenPair(tool->transform()->position()))
            .Flag("held", tool->Dragging());
        // The heart and tape fields appear only for the tools that have such a reading; the others
        // leave them out.
        if (auto* heart = dynamic_cast<HeartMonitor*>(tool)) fields.Whole("heart", HeartMonitor::Shown(heart->Number()));
        if (auto* tape = dynamic_cast<MeasuringTape*>(tool)) fields.Text("tape", tape->Text());
    }
}

// The printers are entered by component type name during static initialisation, like the scene
// above; the four constants themselves are not read.
const bool kState = engine::StateTable::Add({"Checkup.CheckupLocation", PrintPlace});
const bool kCardState = engine::StateTable::Add({"Checkup.Clipboard", PrintCard});
const bool kMarkState = engine::StateTable::Add({"Checkup.CheckupPetEffect", PrintMark});
const bool kToolState = engine::StateTable::Add({"Checkup.CheckupItem", PrintTool});

}  // namespace
