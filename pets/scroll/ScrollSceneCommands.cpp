// The scroll scene's runner command and the state lines of the scene and its objects:
//     scroll-to X|"OBJECT" [SECONDS]
//     state NAME ScrollScene camera=X limits=L,R interaction=None|Drag|Move focused=ID|none current=ID|none backwall=Z pets=N
//     state NAME SceneObject pos=X,Y,Z screen=X,Y orders=O1,O2,... dragged=0|1 drop=0|1 held=NAME|none
//     state NAME DragIntercept load=NAME|none full=0|1 highlighted=0|1
//     state NAME SceneStackable stack=ID|none type=Small|Med|Large|Snowman|Sandcastle
//     state NAME EnvObject set=NAME|none engaged=PETID|none
//     state NAME ColorizeFX systems=N props=P1,P2,...
//     state NAME SpriteSort orders=O1,O2,...|none
//     spawn-env "SET" "TEMPLATE" X Y Z ; remove-env "SET"
// (the scene's line ends with stacks=ID:A/B/C;... , items base first, or stacks=none)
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
#include "pets/scroll/ColorizeFX.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/SpriteSort.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/StackManager.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::StateFields;

// Gives the word for the interaction field. There is no default case, so a compiler that warns
// about unhandled enumerators will point here when InteractType grows.
const char* InteractionName(InteractType type) {
    switch (type) {
        case InteractType::None: return "None";
        case InteractType::Tap: return "Tap";
        case InteractType::Touch: return "Touch";
        case InteractType::Drag: return "Drag";
        case InteractType::Custom: return "Custom";
        case InteractType::Move: return "Move";
    }
    // Reached only by a value outside the listed enumerators, which then reads the same as a real
    // None.
    return "None";
}

// Looks the scene up afresh on each call, so callers hold no pointer across a change of place.
// Null means either no location manager or no active scroll scene, and callers must test for it.
ScrollScene* ActiveScene() {
    LocationManager* places = Manager::LocationManager();
    return places ? places->ActiveScrollScene.Get() : nullptr;
}

// Adds one entry per ScrollScene on the object and nothing when it has none. The stacks field is
// built after the others and appended to the same entry.
void PrintScrollScenes(engine::GameObject& object, std::vector<StateFields>& out) {
    for (ScrollScene* scene : object.GetComponents<ScrollScene>()) {
        // Zero also stands for a scene without an EnvCam, so camera=0 alone does not show that a
        // camera exists.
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
        // With Crate under Ball in stack 0 and Box alone in stack 3, the text becomes
        // "0:Crate/Ball;3:Box" if the map yields 0 first.
        std::string stacks;
        for (const auto& [id, stack] : scene->StackMgr().Stacks()) {
            if (!stacks.empty()) stacks += ";";
            stacks += id + ":";
            // A flag is needed here because the string already holds the id and colon, so testing
            // it for emptiness, as done for the semicolon, would not find the first item.
            bool first = true;
            for (const auto& item : stack.Items) {
                if (!first) stacks += "/";
                first = false;
                SceneObject* so = item ? item->MyObject() : nullptr;
                // Prefers the name of the scene object, then that of the stackable's own object. A
                // dead reference prints "-" so the items above it keep their positions in the
                // list.
                stacks += so != nullptr ? so->gameObject()->name() : (item ? item->gameObject()->name() : "-");
            }
        }
        out.back().Word("stacks", stacks.empty() ? "none" : stacks);
    }
}

// Gives the word for the type field of a stackable's state line; a value outside the enumerators
// falls through to Small.
const char* StackTypeName(StackType type) {
    switch (type) {
        case StackType::Small: return "Small";
        case StackType::Med: return "Med";
        case StackType::Large: return "Large";
        case StackType::Snowman: return "Snowman";
        case StackType::Sandcastle: return "Sandcastle";
    }
    return "Small";
}

// The stack id printed here is the same key that the scene's stacks field uses, so the two lines
// can be matched. CurrentStack is empty for an item in no stack, which prints as none.
void PrintStackables(engine::GameObject& object, std::vector<StateFields>& out) {
    for (SceneStackable* item : object.GetComponents<SceneStackable>())
        out.emplace_back()
            .Word("stack", item->CurrentStack.empty() ? "none" : item->CurrentStack)
            .Word("type", StackTypeName(item->CompatibleType));
}

void PrintSceneObjects(engine::GameObject& object, std::vector<StateFields>& out) {
    for (SceneObject* so : object.GetComponents<SceneObject>()) {
        const engine::Vector3 p = so->transform()->position();
        // The object's own scene wins; the active one is only a fallback for an object whose Scene
        // reference is empty.
        ScrollScene* scene = so->Scene ? so->Scene.Get() : ActiveScene();
        // Keeps its default value when there is no scene or the scene has no camera, so the screen
        // field is still printed.
        engine::Vector3 screen;
        if (scene && scene->EnvCam) screen = scene->EnvCam->WorldToScreenPoint(p);
        std::string orders;
        for (const auto& r : so->Sprites()) {
            if (!orders.empty()) orders += ",";
            // A lost renderer prints "-" to keep its slot: orders 60, lost, 62 give "60,-,62", and
            // the third entry still belongs to the third sprite.
            orders += r ? std::to_string(r->sortingOrder()) : "-";
        }
        out.emplace_back()
            .Numbers("pos", {p.x, p.y, p.z})
            .Numbers("screen", {screen.x, screen.y})
            .Word("orders", orders.empty() ? "none" : orders);
        // Movable is optional. Without one the object still gets its full line, with dragged=0,
        // drop=0 and held=none.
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
        // The full flag comes from IsFull() and is not worked out from the load, so the line shows
        // both answers side by side.
        out.emplace_back()
            .Word("load", load != nullptr ? load->gameObject()->name() : "none")
            .Flag("full", target->IsFull())
            .Flag("highlighted", target->IsHighlighted);
    }
}

// The constants exist for their initializers: each one registers a printer during static
// initialization. The table must therefore be usable before main starts, and each printer must be
// declared above its constant.
const bool kScrollState = engine::StateTable::Add({"ScrollScene", PrintScrollScenes});
const bool kObjectState = engine::StateTable::Add({"SceneObject", PrintSceneObjects});
const bool kInterceptState = engine::StateTable::Add({"DragIntercept", PrintDragIntercepts});
void PrintEnvObjects(engine::GameObject& object, std::vector<StateFields>& out) {
    for (EnvObject* env : object.GetComponents<EnvObject>()) {
        // EnvObject's link to a pet is found from the pet's side, by scanning the scene's
        // characters. There is no early exit, so if two pets are engaged with the object, the
        // later one in Characters is printed. Without a scene it stays none.
        std::string engaged = "none";
        if (ScrollScene* scene = env->Scene())
            for (const auto& pet : scene->Characters)
                if (pet && pet->EngagedWithObject.Get() == env) engaged = pet->Id;
        // SpawnerSource() is read only after BelongsToSpawnSet() has said yes.
        out.emplace_back()
            .Word("set", env->BelongsToSpawnSet() ? env->SpawnerSource() : "none")
            .Word("engaged", engaged);
    }
}

const bool kEnvObjectState = engine::StateTable::Add({"EnvObject", PrintEnvObjects});

void PrintColorizeFX(engine::GameObject& object, std::vector<StateFields>& out) {
    for (ColorizeFX* fx : object.GetComponents<ColorizeFX>()) {
        long long systems = 0;
        // Counts only live references, so the number can be lower than the length of FXs.
        for (const auto& system : fx->FXs) systems += system ? 1 : 0;
        std::string props;
        for (const std::string& prop : fx->ShaderColorProps) props += (props.empty() ? "" : ",") + prop;
        out.emplace_back().Whole("systems", systems).Word("props", props.empty() ? "none" : props);
    }
}

const bool kColorizeState = engine::StateTable::Add({"ColorizeFX", PrintColorizeFX});

// Prints the orders the renderers have now, not the offsets that SpriteSort keeps. Lost renderers
// are left out here, so 60, lost, 62 gives "60,62" and positions need not match Sprites().
void PrintSpriteSorts(engine::GameObject& object, std::vector<StateFields>& out) {
    for (SpriteSort* sort : object.GetComponents<SpriteSort>()) {
        std::string orders;
        for (const auto& r : sort->Sprites())
            if (r) orders += (orders.empty() ? "" : ",") + std::to_string(r->sortingOrder());
        out.emplace_back().Word("orders", orders.empty() ? "none" : orders);
    }
}

const bool kSpriteSortState = engine::StateTable::Add({"SpriteSort", PrintSpriteSorts});
const bool kStackableState = engine::StateTable::Add({"SceneStackable", PrintStackables});

// The command comes in two parts. The first lambda judges only the form of the arguments and
// returns an empty string when they are fine; the second needs the live scene and explains a
// failure through why.
const bool kScrollTo = engine::CommandTable::Add({
    "scroll-to", "scroll-to X|\"OBJECT\" [SECONDS]",
    "slides the active scroll scene's camera to x or to the object (1 s unless given)",
    [](const CommandArgs& args) -> std::string {
        // The count is tested first because the checks below read args[0] and args[1].
        if (args.empty() || args.size() > 2) return "takes an x or a quoted object, and optional seconds";
        if (!args.quoted(0) && !args.IsNumber(0)) return "'" + args[0] + "' is neither a number nor a quoted object";
        // Zero seconds is accepted. The fallback of -1 lies in the refused range, so a value that
        // could not be read would be turned down too.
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
        // The quotes decide the meaning: scroll-to 12 goes to x = 12, while scroll-to "12" looks
        // for an object named 12.
        if (args.quoted(0)) {
            engine::GameObject* go = engine::GameObject::Find(args[0]);
            if (go == nullptr) {
                why = engine::ObjectPath::Missing(args[0]);
                return false;
            }
            target = go->transform()->position();
        } else {
            // Only x is set; y and z keep their defaults, whereas an object target passes its
            // whole position.
            target.x = static_cast<float>(args.NumberOr(0, 0));
        }
        const float seconds = args.size() == 2 ? static_cast<float>(args.NumberOr(1, 1)) : 1.0f;
        scene->SlideCameraToTarget(target, seconds);
        return true;
    },
    engine::HelpGroup::Places});

// Spawns through the scene, so the set name and the template name are both resolved against the
// active scene when the command runs.
const bool kSpawnEnv = engine::CommandTable::Add({
    "spawn-env", "spawn-env \"SET\" \"TEMPLATE\" X Y Z",
    "spawns the active scroll scene's template into the named set at the point",
    [](const CommandArgs& args) -> std::string {
        if (args.size() != 5 || !args.quoted(0) || !args.quoted(1)) return "takes a quoted set, a quoted template and X Y Z";
        // Arguments 2 to 4 are X, Y and Z. The first bad one is quoted back in the message.
        for (size_t i = 2; i < 5; ++i)
            if (!args.IsNumber(i)) return "'" + args[i] + "' is not a number";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        ScrollScene* scene = ActiveScene();
        if (scene == nullptr) {
            why = "there is no active scroll scene";
            return false;
        }
        // The template is resolved before anything is spawned, so an unknown name leaves the scene
        // as it was.
        const engine::ObjectTemplate* found = scene->FindSpawnTemplate(args[1]);
        if (found == nullptr) {
            why = "the scene has no template '" + args[1] + "'";
            return false;
        }
        const engine::Vector3 at(static_cast<float>(args.NumberOr(2, 0)), static_cast<float>(args.NumberOr(3, 0)),
                                 static_cast<float>(args.NumberOr(4, 0)));
        if (scene->SpawnObject(args[0], found, at) == nullptr) {
            why = "'" + args[1] + "' gave no environment object";
            return false;
        }
        return true;
    },
    engine::HelpGroup::Places});

const bool kRemoveEnv = engine::CommandTable::Add({
    "remove-env", "remove-env \"SET\"", "removes and destroys the oldest object of the active scroll scene's set",
    engine::CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        ScrollScene* scene = ActiveScene();
        if (scene == nullptr) {
            why = "there is no active scroll scene";
            return false;
        }
        // The set name is passed on unchecked, and a true result says only that a scene was there
        // to ask.
        scene->RemoveOldestSpawnObject(args[0], true);
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
