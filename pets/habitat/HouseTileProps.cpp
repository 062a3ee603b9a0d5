/*
 * Builds the props of one house tile in code: drop targets, the carried tablet, the faucet, the
 * party set with its switches, and the scenery. Each builder makes nodes in local space, adds
 * pictures, boxes and behaviours, fills in the behaviours' fields and activates the hidden nodes
 * last, so that their components do not wake half wired. Tap actions hold an engine::Ref and test
 * it when they run. No builder uses another's result; Build calls them in turn and returns the
 * main behaviours, while the scenery is left to run by itself.
 */
#include "pets/habitat/HouseTileProps.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shadows/ShadowComponent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/BathroomBehaviour.h"
#include "pets/habitat/BathroomDoorFX.h"
#include "pets/habitat/BlinkingLIghtBehaviour.h"
#include "pets/habitat/CheckupCabinet.h"
#include "pets/habitat/Cloud.h"
#include "pets/habitat/FaucetFX.h"
#include "pets/habitat/GroomingTruck.h"
#include "pets/habitat/HeartBeatTablet.h"
#include "pets/habitat/HeartBeatTabletFX.h"
#include "pets/habitat/MirrorBehaviour.h"
#include "pets/habitat/PartyModeFX.h"
#include "pets/habitat/ScaleBehaviour.h"
#include "pets/habitat/ScaleFX.h"
#include "pets/habitat/SideWallBehaviour.h"
#include "pets/habitat/WindowLightBeamFX.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneObject.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The position is local to the parent, so offsets add up: the door point (0.8, -1.2, -1) under the
// truck at (-8, 1.2, 5) is (-7.2, 0, 4) in the tile.
GameObject* Node(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// An inactive node: its components wake once it is set up and shown.
GameObject* Hidden(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* go = Node(name, parent, at);
    go->SetActive(false);
    return go;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>("House/" + name);
}

// Sliced mode goes with an explicit size, so a prop measures what its builder says, whatever the
// picture's own size. The orders used below run from -10 for the clouds, through 0 to 5 for the
// props, 20 for the window beams and 30 for the side walls, up to 40 to 43 for the darkness and
// the party.
engine::SpriteRenderer* Draw(GameObject* go, const std::string& picture, const Color& tint, const engine::Vector2& size,
                             int order = 0) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(Picture(picture));
    sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    sprite->SetSize(size);
    sprite->SetColor(tint);
    sprite->SetSortingOrder(order);
    return sprite;
}

engine::BoxCollider* Box(GameObject* go, const char* layer, const Vector3& size, bool trigger = true) {
    const int n = engine::LayerMask::NameToLayer(layer);
    // An unknown layer name gives a negative number, and the object then keeps the layer it has.
    // The layer belongs to the whole object, not to the box, so a second Box with another name
    // would move both; the truck and the cabinet therefore take their taps on a child node.
    if (n >= 0) go->SetLayer(n);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// A tappable scene object: its touch box on "SceneObject", its tap running the action.
SceneObject* Tappable(GameObject* go, const std::string& id, const Vector3& size, std::function<void()> action) {
    auto* box = Box(go, "SceneObject", size);
    auto* object = go->AddComponent<SceneObject>();
    object->Id = id;
    object->ObjCollider = box;
    object->SortSprites = false;
    auto* click = go->AddComponent<SceneClickable>();
    // The action outlives the builder's call, so it must not capture the builder's locals by
    // reference; callers give it a copy of an engine::Ref.
    click->Action = std::move(action);
    return object;
}

// A drop target's platform and inside.
void Marks(DragIntercept* target, GameObject* go, const Vector3& platform, const Vector3& inside) {
    // Both marks are children of the target and move with it. Their names come from it too, such
    // as "ScalePlatform" and "ScaleInside".
    target->TargetPlatform = Node(go->name() + "Platform", go->transform(), platform)->transform();
    target->InterceptTarget = Node(go->name() + "Inside", go->transform(), inside)->transform();
}

// A state machine whose triggers each lead, from any state, to the state of that name.
std::shared_ptr<const engine::AnimatorController> Triggers(const std::string& name,
                                                           const std::vector<std::string>& triggers) {
    // The list {"On", "Off"} gives the states Idle, On and Off and two any-state transitions. None
    // leads back to Idle, so after the first trigger the machine stays among the trigger states.
    auto c = std::make_shared<engine::AnimatorController>(name);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Idle");
    for (const std::string& trigger : triggers) {
        c->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        base.AddState(trigger);
        auto& to = base.AddAnyStateTransition(trigger);
        to.AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
        // Firing the trigger of the state already running does not restart that state.
        to.canTransitionToSelf = false;
    }
    return c;
}

engine::Animator* Machine(GameObject* go, const std::string& name, const std::vector<std::string>& triggers) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Triggers(name, triggers));
    return animator;
}

// The party lights' "Off" runs a second, then hides the lights (unless a party began meanwhile).
class HideLightsAfterOff : public engine::StateMachineBehaviour {
public:
    // Off is also left when On cuts in through its any-state transition, which is why Active is
    // read here. The search goes upwards because the animator sits on PartyLights, a child of the
    // object with PartyModeFX.
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (auto* party = animator.gameObject()->GetComponentInParent<PartyModeFX>())
            if (!party->Active) party->DisablePartyLightsObject();
    }
};

// Unlike in a machine from Triggers, Off ends by itself here: its transition to Idle has an exit
// time and no condition. Without it only On would leave Off, and OnStateExit would not come after
// a party that simply ended.
std::shared_ptr<const engine::AnimatorController> PartyLightsMachine() {
    auto c = std::make_shared<engine::AnimatorController>("PartyLights");
    c->AddParameter("On", engine::AnimatorControllerParameterType::Trigger);
    c->AddParameter("Off", engine::AnimatorControllerParameterType::Trigger);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Idle");
    base.AddState("On");
    auto& off = base.AddState("Off");
    off.AddStateMachineBehaviour<HideLightsAfterOff>();
    off.AddTransition("Idle").hasExitTime = true;
    for (const char* trigger : {"On", "Off"}) {
        auto& to = base.AddAnyStateTransition(trigger);
        to.AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
        to.canTransitionToSelf = false;
    }
    return c;
}

std::shared_ptr<engine::ObjectTemplate> WaterDrops() {
    // Made on the first call and kept by the static, so the faucets of further tiles share one
    // template.
    static std::shared_ptr<engine::ObjectTemplate> made =
        engine::ObjectTemplate::Create("FaucetWater", [](Transform* parent) {
            GameObject* go = GameObject::Create("FaucetWater", parent);
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->main().startColor = Color(0.55f, 0.8f, 1.0f, 0.9f);
            return go;
        });
    return made;
}

GroomingTruck* BuildTruck(Transform* tile) {
    // The picture is 2.4 high and centred 1.2 up, so it stands on the tile's y = 0. Marks 1.2
    // below the centre, such as InterceptTarget and the door point, lie on that floor; the
    // cabinet's and the bathroom's floor marks follow the same sum.
    GameObject* go = Hidden("GroomingTruck", tile, Vector3(-8.0f, 1.2f, 5.0f));
    Box(go, "SceneIntercept", Vector3(3.0f, 2.4f, 1.5f));
    Draw(go, "GroomingTruck", Color(0.95f, 0.55f, 0.7f, 1.0f), engine::Vector2(3.2f, 2.4f));
    auto* truck = go->AddComponent<GroomingTruck>();
    truck->AcceptPets = true;
    Marks(truck, go, Vector3(0, 0.2f, -1.0f), Vector3(0, -1.2f, -1.0f));
    truck->_walkToPoint = Node("GroomingTruckDoor", go->transform(), Vector3(0.8f, -1.2f, -1.0f))->transform();
    engine::Ref<GroomingTruck> ref(truck);
    Tappable(Node("GroomingTruckTap", go->transform(), Vector3(0, 0, 0)), "GroomingTruck", Vector3(3.0f, 2.4f, 1.5f),
             [ref] {
                 if (ref) ref->OnTap();
             });
    go->SetActive(true);
    return truck;
}

CheckupCabinet* BuildCabinet(Transform* tile) {
    GameObject* go = Hidden("CheckupCabinet", tile, Vector3(-4.5f, 1.2f, 7.0f));
    Box(go, "SceneIntercept", Vector3(2.0f, 2.4f, 1.0f));
    Draw(go, "CheckupCabinet", Color(0.85f, 0.95f, 1.0f, 1.0f), engine::Vector2(2.0f, 2.4f));
    auto* cabinet = go->AddComponent<CheckupCabinet>();
    cabinet->AcceptPets = true;
    Marks(cabinet, go, Vector3(0, 0.2f, -0.8f), Vector3(0, -1.2f, -0.8f));
    cabinet->_walkToPoint = Node("CheckupChair", go->transform(), Vector3(0, -1.2f, -1.2f))->transform();
    engine::Ref<CheckupCabinet> ref(cabinet);
    Tappable(Node("CheckupCabinetTap", go->transform(), Vector3(0, 0, 0)), "CheckupCabinet", Vector3(2.0f, 2.4f, 1.0f),
             [ref] {
                 if (ref) ref->OnTap();
             });
    go->SetActive(true);
    return cabinet;
}

BathroomBehaviour* BuildBathroom(Transform* tile) {
    GameObject* go = Hidden("Bathroom", tile, Vector3(-1.0f, 1.2f, 7.0f));
    Box(go, "SceneIntercept", Vector3(2.0f, 2.4f, 1.0f));
    Draw(go, "Bathroom", Color(0.7f, 0.85f, 0.75f, 1.0f), engine::Vector2(2.2f, 2.6f));
    auto* bathroom = go->AddComponent<BathroomBehaviour>();
    bathroom->AcceptPets = true;
    bathroom->_petReactTrigger = PetReactTrigger::Bathroom;
    Marks(bathroom, go, Vector3(0, 0.2f, -1.0f), Vector3(0, -1.2f, -1.2f));
    bathroom->BathroomTarget = Node("BathroomTarget", go->transform(), Vector3(0, -1.2f, 0.2f))->transform();
    // The door node is the hinge. The leaf, 1.6 wide, hangs 0.8 to its side, so at yaw 0 it spans
    // x from -0.8 to 0.8 of the bathroom, and turning the door swings it about its edge. The tap
    // box sits on the leaf and swings along.
    GameObject* door = Node("BathroomDoor", go->transform(), Vector3(-0.8f, 0, -0.55f));
    door->transform()->SetLocalEulerAngles(Vector3(0, BathroomBehaviour::kClosedYaw, 0));
    GameObject* leaf = Node("BathroomDoorLeaf", door->transform(), Vector3(0.8f, 0, 0));
    Draw(leaf, "BathroomDoor", Color(0.6f, 0.4f, 0.25f, 1.0f), engine::Vector2(1.6f, 2.3f), 2);
    engine::Ref<BathroomBehaviour> ref(bathroom);
    Tappable(leaf, "BathroomDoor", Vector3(1.6f, 2.3f, 0.2f), [ref] {
        if (ref) ref->HandleDoorClick();
    });
    bathroom->Door = door;
    GameObject* blocker = Node("BathroomDoorBlocker", go->transform(), Vector3(0, 0, 0));
    // At local z -0.6 the obstacle stands between InterceptTarget at -1.2 and BathroomTarget at
    // 0.2 and is as wide as the door leaf, so while the blocker is active it lies across the
    // straight way between the two.
    GameObject* block = Node("BathroomDoorBlock", blocker->transform(), Vector3(0, -1.2f, -0.6f));
    auto* obstacle = block->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetSize(Vector3(1.6f, 1.0f, 0.3f));
    bathroom->DoorBlocker = blocker;
    GameObject* light = Hidden("BathroomDoorLight", go->transform(), Vector3(0, 1.4f, -0.55f));
    Draw(light, "BathroomDoorLight", Color(1.0f, 0.85f, 0.3f, 1.0f), engine::Vector2(0.3f, 0.3f), 3);
    Machine(light, "BathroomDoorLight", {"On", "Off"});
    bathroom->DoorLight = light->AddComponent<BathroomDoorFX>();
    // This sets only the light's own flag: as a child of the still inactive bathroom it wakes with
    // the next line, when Door, DoorBlocker and DoorLight are all set. ScaleFX and the tablet's
    // screen are nested the same way.
    light->SetActive(true);
    go->SetActive(true);
    return bathroom;
}

ScaleBehaviour* BuildScale(Transform* tile) {
    GameObject* go = Hidden("Scale", tile, Vector3(2.0f, 0.3f, 5.5f));
    Box(go, "SceneIntercept", Vector3(1.6f, 0.6f, 1.2f));
    auto* scale = go->AddComponent<ScaleBehaviour>();
    scale->AcceptPets = true;
    scale->_petReactTrigger = PetReactTrigger::Scale;
    Marks(scale, go, Vector3(0, 0.4f, 0), Vector3(0, 0.0f, 0));
    // The drawn parts hang under ScaleFX instead of the scale's own node, so they can be moved
    // without shifting the drop box or the marks.
    GameObject* fxObject = Hidden("ScaleFX", go->transform(), Vector3(0, 0, 0));
    GameObject* base = Node("ScaleBase", fxObject->transform(), Vector3(0, -0.2f, 0));
    Draw(base, "ScaleBase", Color(0.6f, 0.6f, 0.65f, 1.0f), engine::Vector2(1.6f, 0.3f));
    GameObject* top = Node("ScaleTop", fxObject->transform(), Vector3(0, 0.1f, 0));
    Draw(top, "ScaleTop", Color(0.9f, 0.9f, 0.95f, 1.0f), engine::Vector2(1.5f, 0.2f), 1);
    GameObject* arrow = Node("ScaleArrow", fxObject->transform(), Vector3(0, 0.5f, 0.1f));
    Draw(arrow, "ScaleArrow", Color(0.9f, 0.2f, 0.2f, 1.0f), engine::Vector2(0.1f, 0.4f), 2);
    auto* fx = fxObject->AddComponent<ScaleFX>();
    fx->Base = base;
    fx->TopGroup = top;
    fx->OccupiedBaseScaleOffset = Vector3(0, -0.2f, 0);
    fx->OccupiedTopGroupScaleOffset = Vector3(0.1f, -0.3f, 0);
    // Apart from Remove, the triggers are spelled like the PetWeight values. Each string names
    // both the trigger and its state, so firing "Heavy" leads to the state Heavy.
    fx->Arrow = Machine(arrow, "ScaleArrow", {"Remove", "Light", "Medium", "Heavy", "ExtraHeavy"});
    scale->ScaleFX = fx;
    fxObject->SetActive(true);
    go->SetActive(true);
    return scale;
}

HeartBeatTablet* BuildTablet(Transform* tile) {
    GameObject* go = Hidden("HeartBeatTablet", tile, Vector3(4.0f, 1.0f, 6.8f));
    auto* box = Box(go, "SceneObject", Vector3(0.8f, 0.6f, 0.2f));
    Draw(go, "HeartBeatTablet", Color(0.25f, 0.3f, 0.4f, 1.0f), engine::Vector2(0.8f, 0.6f), 4);
    auto* object = go->AddComponent<SceneObject>();
    object->Id = "HeartBeatTablet";
    object->ObjCollider = box;
    object->NavCollider = box;
    // This builder sets no MoveTarget; without one, HeartBeatTablet::Moved gives the tablet's own
    // object, and the screen, its child, travels and tilts with it.
    auto* tablet = go->AddComponent<HeartBeatTablet>();
    tablet->Size = InterceptSize::Small;
    object->Movable = tablet;
    GameObject* screen = Hidden("HeartBeatScreen", go->transform(), Vector3(0, 0, -0.05f));
    GameObject* heart = Node("HeartIcon", screen->transform(), Vector3(-0.15f, 0, 0));
    // HeartBeatTabletFX::Start takes this as the resting scale, so it must be set before the
    // screen wakes: the beat then runs 0.8, 1, 0.8. At a scale of 1 both halves of the beat would
    // have the same target and the heart would stand still. The circle stays at 1, the value its
    // loop returns to after 1.15.
    heart->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    Draw(heart, "HeartIcon", Color(0.95f, 0.25f, 0.35f, 1.0f), engine::Vector2(0.25f, 0.25f), 5);
    GameObject* circle = Node("CircleIcon", screen->transform(), Vector3(0.15f, 0, 0));
    Draw(circle, "CircleIcon", Color(0.4f, 0.9f, 0.6f, 1.0f), engine::Vector2(0.25f, 0.25f), 5);
    GameObject* readout = Node("HeartBeatReadout", screen->transform(), Vector3(0, -0.2f, 0));
    Draw(readout, "HeartBeatReadout", Color(0.4f, 0.9f, 0.6f, 1.0f), engine::Vector2(0.6f, 0.1f), 5);
    auto* fx = screen->AddComponent<HeartBeatTabletFX>();
    fx->HeartIcon = heart;
    fx->CircleIcon = circle;
    // ScanPet and Stop set exactly these two triggers; with another spelling here the readout
    // would stay in Idle.
    fx->HeartBeatReadout = Machine(readout, "HeartBeatReadout", {"On", "Off"});
    tablet->HeartBeatFX = fx;
    screen->SetActive(true);
    go->SetActive(true);
    return tablet;
}

FaucetFX* BuildFaucet(Transform* tile) {
    GameObject* go = Hidden("Faucet", tile, Vector3(6.0f, 1.6f, 7.6f));
    Draw(go, "Faucet", Color(0.75f, 0.78f, 0.82f, 1.0f), engine::Vector2(0.6f, 0.4f), 3);
    auto* faucet = go->AddComponent<FaucetFX>();
    Tappable(go, "Faucet", Vector3(0.8f, 0.6f, 0.4f), [faucet = engine::Ref<FaucetFX>(faucet)] {
        if (faucet) faucet->Toggle();
    });
    GameObject* stream = Node("FaucetStream", go->transform(), Vector3(0.2f, -0.2f, 0));
    stream->transform()->SetLocalScale(Vector3(1, -1, 1));  // the stream runs down from the spout
    auto* line = stream->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    faucet->WaterStream = line;
    // Both ends start together at the spout, a stream of no length. Under the flipped scale a
    // local y of 0.7 lies 0.7 below it, at 1.6 - 0.2 - 0.7 = 0.7 above the tile's floor.
    faucet->StreamBegin = Node("StreamBegin", stream->transform(), Vector3(0, 0, 0));
    faucet->StreamEnd = Node("StreamEnd", stream->transform(), Vector3(0, 0, 0));
    faucet->StreamLength = 0.7f;
    faucet->WaterParticles = WaterDrops();
    go->SetActive(true);
    return faucet;
}

std::vector<engine::Ref<engine::SpriteRenderer>> Darkness(Transform* parent, const std::string& name, float x) {
    // Each sheet is 10 wide and 8 high, centred at y 4: with x = -5 it covers -10 to 0, with x = 5
    // it covers 0 to 10, so the halves meet in the middle and end at the side walls. Order 40 lays
    // it over the other props, while the ball, the lights and the flares (41 to 43) are drawn on
    // top of it.
    GameObject* go = Node(name, parent, Vector3(x, 4.0f, 7.9f));
    return {Draw(go, "RoomDarkness", Color(0.05f, 0.05f, 0.2f, 0.7f), engine::Vector2(10.0f, 8.0f), 40)};
}

PartyModeFX* BuildParty(Transform* tile) {
    GameObject* go = Hidden("PartyMode", tile, Vector3(0.0f, 6.0f, 4.0f));
    auto* party = go->AddComponent<PartyModeFX>();
    GameObject* ball = Node("DiscoBall", go->transform(), Vector3(0, 0, 0));
    Draw(ball, "DiscoBall", Color(0.85f, 0.85f, 0.95f, 1.0f), engine::Vector2(0.9f, 0.9f), 41);
    party->DiscoBallGroup = ball;
    party->DiscoBallHideOffset = Vector3(0, 3.0f, 0);
    GameObject* lights = Node("PartyLights", go->transform(), Vector3(0, -1.0f, 0));
    Draw(lights, "PartyLights", Color(1.0f, 0.3f, 0.9f, 0.5f), engine::Vector2(8.0f, 4.0f), 42);
    lights->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(PartyLightsMachine());
    party->PartyLights = lights;
    GameObject* confetti = Node("Confetti", go->transform(), Vector3(0, 0.5f, 0));
    party->Confetti = confetti->AddComponent<engine::ParticleSystem>();
    // Small falling pieces, only while the party runs.
    party->Confetti->main().playOnAwake = false;
    party->Confetti->main().startSize = 0.2f;
    party->Confetti->main().startSpeed = 1.5f;
    party->Confetti->main().startLifetime = 3.0f;
    party->Confetti->main().gravityModifier = 0.3f;
    party->Confetti->main().startColor = Color(1.0f, 0.45f, 0.75f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // The flares stand at x = -3, 0 and 3. Their alpha of 0 keeps them invisible until it is
        // raised.
        GameObject* flare = Node("LightFlare" + std::to_string(i), go->transform(), Vector3(-3.0f + 3.0f * i, -2.0f, 0));
        auto* sprite = Draw(flare, "LightFlare", Color(1.0f, 1.0f, 0.8f, 0.0f), engine::Vector2(1.5f, 1.5f), 43);
        party->LightFlares.push_back(sprite);
    }
    party->FlareDelay = 0.6f;
    party->LeftSwitchDarkenSprites = Darkness(tile, "LeftDarkness", -5.0f);
    party->RightSwitchDarkenSprites = Darkness(tile, "RightDarkness", 5.0f);
    engine::Ref<PartyModeFX> ref(party);
    // The switches hang on the tile, not on the PartyMode object, so they do not depend on that
    // object being active. Each lies within its own half of the darkness, at x = -6 and x = 8.
    GameObject* left = Node("LeftSwitch", tile, Vector3(-6.0f, 2.0f, 7.8f));
    left->transform()->SetLocalEulerAngles(Vector3(0, 0, 80));
    Draw(left, "LightSwitch", Color(0.95f, 0.95f, 0.9f, 1.0f), engine::Vector2(0.3f, 0.5f), 3);
    Tappable(left, "LeftSwitch", Vector3(0.5f, 0.6f, 0.3f), [ref] {
        if (ref) ref->HandlePressLeftSwitch();
    });
    GameObject* right = Node("RightSwitch", tile, Vector3(8.0f, 2.0f, 7.8f));
    right->transform()->SetLocalEulerAngles(Vector3(0, 0, 80));
    Draw(right, "LightSwitch", Color(0.95f, 0.95f, 0.9f, 1.0f), engine::Vector2(0.3f, 0.5f), 3);
    Tappable(right, "RightSwitch", Vector3(0.5f, 0.6f, 0.3f), [ref] {
        if (ref) ref->HandlePressRightSwitch();
    });
    party->LeftSwitch = left;
    party->RightSwitch = right;
    go->SetActive(true);
    return party;
}

// Nothing here is handed back to Build, so each piece must leave this method fully wired. The
// camera goes on to the side walls as it is, null included; nothing else here uses it.
void BuildAmbience(Transform* tile, engine::Camera* camera) {
    for (int i = 0; i < 2; ++i) {
        GameObject* beam = Hidden("WindowBeam" + std::to_string(i), tile, Vector3(-2.5f + 5.0f * i, 4.0f, 7.7f));
        Draw(beam, "WindowBeam", Color(1.0f, 0.95f, 0.7f, 0.35f), engine::Vector2(1.5f, 5.0f), 20);
        beam->AddComponent<WindowLightBeamFX>();
        beam->SetActive(true);
    }
    for (int i = 0; i < 2; ++i) {
        // The lights stand at x = -7 and 7. One round is 0.6 on and 0.9 off, 1.5 in all, and the
        // Offsets of 0 and 0.4 keep the pair from blinking in step.
        GameObject* light = Hidden("BlinkingLight" + std::to_string(i), tile, Vector3(-7.0f + 14.0f * i, 5.5f, 7.8f));
        GameObject* on = Node("On", light->transform(), Vector3(0, 0, 0));
        Draw(on, "BlinkOn", Color(1.0f, 0.9f, 0.3f, 1.0f), engine::Vector2(0.2f, 0.2f), 5);
        GameObject* off = Node("Off", light->transform(), Vector3(0, 0, 0));
        Draw(off, "BlinkOff", Color(0.4f, 0.35f, 0.2f, 1.0f), engine::Vector2(0.2f, 0.2f), 5);
        auto* blink = light->AddComponent<BlinkingLIghtBehaviour>();
        blink->On = on;
        blink->Off = off;
        blink->Offset = 0.4f * i;
        blink->OnTime = 0.6f;
        blink->OffTime = 0.9f;
        light->SetActive(true);
    }
    // The seat is a bare node without behaviours and can be active from the start; only the mirror
    // has to wait until PetPlatform and SeatSpinner are set. Spinner and platform are siblings, so
    // turning the spinner does not by itself turn the platform.
    GameObject* seat = Node("SpinningSeat", tile, Vector3(5.0f, 0.0f, 4.0f));
    GameObject* spinner = Node("SeatSpinner", seat->transform(), Vector3(0, 0.4f, 0));
    GameObject* platform = Node("SeatPlatform", seat->transform(), Vector3(0, 0.6f, 0));
    GameObject* mirror = Hidden("Mirror", seat->transform(), Vector3(0, 0.3f, 3.5f));
    Draw(mirror, "Mirror", Color(0.8f, 0.9f, 1.0f, 0.6f), engine::Vector2(1.2f, 1.6f), 1);
    auto* image = mirror->AddComponent<MirrorBehaviour>();
    image->PetPlatform = platform;
    image->SeatSpinner = spinner;
    mirror->SetActive(true);
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left wall at x = -10, side 1 the right one at x = 10. The outer and inner
        // faces share one place and one order, and LeftWall tells the behaviour which side it
        // serves.
        const bool left = side == 0;
        GameObject* wall = Hidden(left ? "LeftSideWall" : "RightSideWall", tile, Vector3(left ? -10.0f : 10.0f, 4.0f, 4.0f));
        GameObject* outer = Node(left ? "LeftOuterWall" : "RightOuterWall", wall->transform(), Vector3(0, 0, 0));
        Draw(outer, "OuterWall", Color(0.85f, 0.7f, 0.55f, 1.0f), engine::Vector2(0.5f, 8.0f), 30);
        GameObject* inner = Node(left ? "LeftInnerWall" : "RightInnerWall", wall->transform(), Vector3(0, 0, 0));
        Draw(inner, "InnerWall", Color(0.95f, 0.88f, 0.75f, 1.0f), engine::Vector2(0.5f, 8.0f), 30);
        auto* behaviour = wall->AddComponent<SideWallBehaviour>();
        behaviour->OuterWall = outer;
        behaviour->InnerWall = inner;
        behaviour->LeftWall = left;
        behaviour->SceneCamera = camera;
        wall->SetActive(true);
    }
    for (int i = 0; i < 2; ++i) {
        // The clouds start at x = -8, y = 11 and at x = 1, y = 12. Order -10, the lowest used
        // here, keeps them behind the other pictures.
        GameObject* cloud = Hidden("Cloud" + std::to_string(i), tile, Vector3(-8.0f + 9.0f * i, 11.0f + i, 12.0f));
        Draw(cloud, "Cloud", Color(1, 1, 1, 0.9f), engine::Vector2(4.0f, 1.6f), -10);
        auto* drift = cloud->AddComponent<Cloud>();
        drift->BaseLife = 30.0f;
        drift->RandomLifeAdd = MinMax(0.0f, 10.0f);
        cloud->SetActive(true);
    }
}

}  // namespace

HouseTileProps::Built HouseTileProps::Build(engine::Transform* tile, engine::Camera* sceneCamera) {
    Built built;
    // Without a tile nothing is built and the result is a fresh Built. Each call with a tile adds
    // a whole new set of nodes and does not look for an earlier one, so a tile should be passed
    // once.
    if (tile == nullptr) return built;
    built.truck = BuildTruck(tile);
    built.cabinet = BuildCabinet(tile);
    built.bathroom = BuildBathroom(tile);
    built.scale = BuildScale(tile);
    built.tablet = BuildTablet(tile);
    built.faucet = BuildFaucet(tile);
    built.party = BuildParty(tile);
    BuildAmbience(tile, sceneCamera);
    return built;
}
