// The scroll scene's runner command and the state lines of the scene and its objects:
//     scroll-to X|"OBJECT" [SECONDS]
//     state NAME ScrollScene camera=X limits=L,R interaction=None|Drag|Move focused=ID|none current=ID|none backwall=Z pets=N
//     state NAME SceneObject pos=X,Y,Z screen=X,Y orders=O1,O2,... dragged=0|1 drop=0|1 held=NAME|none
//     state NAME DragIntercept load=NAME|none full=0|1 highlighted=0|1
// (drop: a toss is under way; held: the drop target holding the object)

#include <string>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pets/live/PetController.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::StateFields;

const char* InteractionName(InteractType type) {
    switch (type) {
        case InteractType::None: return "None";
        case InteractType::Tap: return "Tap";
        case InteractType::Touch: return "Touch";
        case InteractType::Drag: return "Drag";
        case InteractType::Custom: return "Custom";
        case InteractType::Move: return "Move";
    }
    return "None";
}

ScrollScene* ActiveScene() {
    LocationManager* places = Manager::LocationManager();
    return places ? places->ActiveScrollScene.Get() : nullptr;
}

void PrintScrollScenes(engine::GameObject& object, std::vector<StateFields>& out) {
    for (ScrollScene* scene : object.GetComponents<ScrollScene>()) {
        const float camera = scene->EnvCam ? scene->EnvCam->transform()->position().x : 0.0f;
        PetController* focused = scene->GetFocusedPet();
        out.emplace_back()
            .Number("camera", camera)
            .Numbers("limits", {scene->CamLeftEdge(), scene->CamRightEdge()})
            .Word("interaction", InteractionName(scene->CurrentInteraction()))
            .Word("focused", focused ? focused->Id : "none")
            .Word("current", scene->CurrentPet().empty() ? "none" : scene->CurrentPet())
            .Number("backwall", scene->SpriteSortBackWall)
            .Whole("pets", static_cast<long long>(scene->Characters.size()));
    }
}

void PrintSceneObjects(engine::GameObject& object, std::vector<StateFields>& out) {
    for (SceneObject* so : object.GetComponents<SceneObject>()) {
        const engine::Vector3 p = so->transform()->position();
        ScrollScene* scene = so->Scene ? so->Scene.Get() : ActiveScene();
        engine::Vector3 screen;
        if (scene && scene->EnvCam) screen = scene->EnvCam->WorldToScreenPoint(p);
        std::string orders;
        for (const auto& r : so->Sprites()) {
            if (!orders.empty()) orders += ",";
            orders += r ? std::to_string(r->sortingOrder()) : "-";
        }
        out.emplace_back()
            .Numbers("pos", {p.x, p.y, p.z})
            .Numbers("screen", {screen.x, screen.y})
            .Word("orders", orders.empty() ? "none" : orders);
        const SceneMovable* movable = so->Movable.Get();
        const DragIntercept* holder = movable != nullptr ? movable->InterceptedBy.Get() : nullptr;
        out.back()
            .Flag("dragged", movable != nullptr && movable->IsDragged())
            .Flag("drop", movable != nullptr && movable->IsInNaturalDrop())
            .Word("held", holder != nullptr ? holder->gameObject()->name() : "none");
    }
}

void PrintDragIntercepts(engine::GameObject& object, std::vector<StateFields>& out) {
    for (DragIntercept* target : object.GetComponents<DragIntercept>()) {
        const SceneMovable* load = target->Load();
        out.emplace_back()
            .Word("load", load != nullptr ? load->gameObject()->name() : "none")
            .Flag("full", target->IsFull())
            .Flag("highlighted", target->IsHighlighted);
    }
}

const bool kScrollState = engine::StateTable::Add({"ScrollScene", PrintScrollScenes});
const bool kObjectState = engine::StateTable::Add({"SceneObject", PrintSceneObjects});
const bool kInterceptState = engine::StateTable::Add({"DragIntercept", PrintDragIntercepts});

const bool kScrollTo = engine::CommandTable::Add({
    "scroll-to", "scroll-to X|\"OBJECT\" [SECONDS]",
    "slides the active scroll scene's camera to x or to the object (1 s unless given)",
    [](const CommandArgs& args) -> std::string {
        if (args.empty() || args.size() > 2) return "takes an x or a quoted object, and optional seconds";
        if (!args.quoted(0) && !args.IsNumber(0)) return "'" + args[0] + "' is neither a number nor a quoted object";
        if (args.size() == 2 && (!args.IsNumber(1) || args.NumberOr(1, -1) < 0)) return "the seconds are a number, 0 or more";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        ScrollScene* scene = ActiveScene();
        if (scene == nullptr) {
            why = "there is no active scroll scene";
            return false;
        }
        engine::Vector3 target;
        if (args.quoted(0)) {
            engine::GameObject* go = engine::GameObject::Find(args[0]);
            if (go == nullptr) {
                why = engine::ObjectPath::Missing(args[0]);
                return false;
            }
            target = go->transform()->position();
        } else {
            target.x = static_cast<float>(args.NumberOr(0, 0));
        }
        const float seconds = args.size() == 2 ? static_cast<float>(args.NumberOr(1, 1)) : 1.0f;
        scene->SlideCameraToTarget(target, seconds);
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
