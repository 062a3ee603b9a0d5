// The state lines of the habitat's props and decorations:
//     state NAME ScaleBehaviour pet=ID|none cooldown=S
//     state NAME HeartBeatTablet target=ID|none last=ID|none allow=0|1 dragged=0|1
//     state NAME GroomingTruck pet=ID|none        (CheckupCabinet the same)
//     state NAME Cloud x=X alpha=A loop=0|1       (WindowLightBeamFX the same, x in world space)
//     state NAME MirrorBehaviour y=Y turn=DEG
//     state NAME SideWallBehaviour face=outer|inner left=0|1
//     state NAME AutoPetSpawner pet=ID built=0|1  (AutoUIPetSpawner with scale=S)
//     state NAME UnlockedPetsRandomSpawner spots=N pets=ID,ID|none
//     state NAME BlinkingLIghtBehaviour on=0|1
//     state NAME HeartBeatTabletFX rate=B beating=0|1
// (pet of a drop target: the pet it holds; cooldown: seconds until the scale awards again;
// loop: a drift loop is running; turn: the local yaw; rate: the heart's beats a second; beating:
// its beat loop is running)

#include <string>
#include <vector>

#include "core/tween/LumoTweenSet.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/AutoPetSpawner.h"
#include "pets/habitat/AutoUIPetSpawner.h"
#include "pets/habitat/BlinkingLIghtBehaviour.h"
#include "pets/habitat/CheckupCabinet.h"
#include "pets/habitat/Cloud.h"
#include "pets/habitat/GroomingTruck.h"
#include "pets/habitat/HeartBeatTablet.h"
#include "pets/habitat/HeartBeatTabletFX.h"
#include "pets/habitat/MirrorBehaviour.h"
#include "pets/habitat/ScaleBehaviour.h"
#include "pets/habitat/SideWallBehaviour.h"
#include "pets/habitat/UnlockedPetsRandomSpawner.h"
#include "pets/habitat/WindowLightBeamFX.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"

namespace {

using engine::GameObject;
using engine::StateFields;

// A missing pet and a pet without an id both read as "none", so the field is never left blank and
// the two cases look alike.
std::string IdOf(const PetController* pet) { return pet != nullptr && !pet->Id.empty() ? pet->Id : "none"; }

// The load may be something other than a dragged pet, or nothing at all. The cast yields null for
// both, and so the target reads as holding "none".
std::string HeldPet(const DragIntercept& target) {
    const auto* drag = dynamic_cast<const PetDrag*>(target.Load());
    return IdOf(drag != nullptr ? drag->Pet.Get() : nullptr);
}

// One printer serves both door types, since the held pet is all they report. It adds a line for
// each matching component, so an object without one adds nothing.
template <class Door>
void PrintDoors(GameObject& object, std::vector<StateFields>& out) {
    for (Door* door : object.GetComponents<Door>()) out.emplace_back().Word("pet", HeldPet(*door));
}

// The caller supplies x because clouds and light beams measure it in different spaces. A missing
// sprite reads as alpha 0, the same as a fully transparent one. The loop flag needs a loop that
// exists and is still active, so a finished or stopped one reads as 0.
void PrintDrift(const DriftingSprite& drift, float x, std::vector<StateFields>& out) {
    const engine::SpriteRenderer* sprite = drift.Sprite();
    out.emplace_back()
        .Number("x", x)
        .Number("alpha", sprite != nullptr ? sprite->color().a : 0.0f)
        .Flag("loop", drift.Loop() && drift.Loop()->Active());
}

// As with the other constants below, the value itself is not used: initialising it registers the
// printer at start-up. The name given here is the component's name in the state line, and the
// fields are added in the order the format at the top lists them, so a change to one needs the
// same change in the other.
const bool kScaleState = engine::StateTable::Add({"ScaleBehaviour", [](GameObject& object, std::vector<StateFields>& out) {
    for (ScaleBehaviour* scale : object.GetComponents<ScaleBehaviour>())
        out.emplace_back().Word("pet", HeldPet(*scale)).Number("cooldown", scale->CoolDownTime());
}});

// Target and last target are printed separately, so a tablet that has let go of a pet can show
// target=none beside the id it had before.
const bool kTabletState = engine::StateTable::Add({"HeartBeatTablet", [](GameObject& object, std::vector<StateFields>& out) {
    for (HeartBeatTablet* tablet : object.GetComponents<HeartBeatTablet>())
        out.emplace_back()
            .Word("target", IdOf(tablet->Target()))
            .Word("last", IdOf(tablet->LastTarget()))
            .Flag("allow", tablet->AllowPet())
            .Flag("dragged", tablet->IsDragged());
}});

// The template is instantiated by name and passed as a plain function, so another door type needs
// one more line like these, provided it is a DragIntercept.
const bool kTruckState = engine::StateTable::Add({"GroomingTruck", PrintDoors<GroomingTruck>});
const bool kCabinetState = engine::StateTable::Add({"CheckupCabinet", PrintDoors<CheckupCabinet>});

// Local x, so the value shows the cloud's own drift and does not change when the tile carrying it
// is moved.
const bool kCloudState = engine::StateTable::Add({"Cloud", [](GameObject& object, std::vector<StateFields>& out) {
    for (Cloud* cloud : object.GetComponents<Cloud>()) PrintDrift(*cloud, cloud->transform()->localPosition().x, out);
}});

// World x, unlike the cloud's: moving the tile under the beam changes this number even when the
// beam itself is not drifting.
const bool kBeamState = engine::StateTable::Add({"WindowLightBeamFX", [](GameObject& object, std::vector<StateFields>& out) {
    for (WindowLightBeamFX* beam : object.GetComponents<WindowLightBeamFX>()) PrintDrift(*beam, beam->transform()->position().x, out);
}});

// Both values are relative to the mirror's parent, so a turn or shift of the parent does not show
// here.
const bool kMirrorState = engine::StateTable::Add({"MirrorBehaviour", [](GameObject& object, std::vector<StateFields>& out) {
    for (MirrorBehaviour* mirror : object.GetComponents<MirrorBehaviour>())
        out.emplace_back()
            .Number("y", mirror->transform()->localPosition().y)
            .Number("turn", mirror->transform()->localEulerAngles().y);
}});

// The face is told from OuterOn() alone: whenever the outer face is not on, the line says inner.
const bool kSideWallState = engine::StateTable::Add({"SideWallBehaviour", [](GameObject& object, std::vector<StateFields>& out) {
    for (SideWallBehaviour* wall : object.GetComponents<SideWallBehaviour>())
        out.emplace_back().Word("face", wall->OuterOn() ? "outer" : "inner").Flag("left", wall->LeftWall);
}});

// The id is what the spawner was told to build, and built says whether a pet exists now. An id
// with built=0 is therefore a spawner whose pet has not arrived or is gone.
const bool kAutoPetState = engine::StateTable::Add({"AutoPetSpawner", [](GameObject& object, std::vector<StateFields>& out) {
    for (AutoPetSpawner* spawner : object.GetComponents<AutoPetSpawner>())
        out.emplace_back().Word("pet", spawner->PetId.empty() ? "none" : spawner->PetId).Flag("built", spawner->Pet() != nullptr);
}});

const bool kAutoUIPetState = engine::StateTable::Add({"AutoUIPetSpawner", [](GameObject& object, std::vector<StateFields>& out) {
    for (AutoUIPetSpawner* spawner : object.GetComponents<AutoUIPetSpawner>())
        out.emplace_back()
            .Word("pet", spawner->PetId.empty() ? "none" : spawner->PetId)
            .Flag("built", spawner->Pet() != nullptr)
            .Number("scale", spawner->Scale);
}});

// The two fields count different things: spots is the number of spawners, while pets skips
// references that are no longer valid. Three spots with one pet gone can read spots=3 pets=A,B.
const bool kRandomPetsState = engine::StateTable::Add({"UnlockedPetsRandomSpawner", [](GameObject& object, std::vector<StateFields>& out) {
    for (UnlockedPetsRandomSpawner* spawner : object.GetComponents<UnlockedPetsRandomSpawner>()) {
        std::string pets;
        // The comma goes in front of an id once the text is no longer empty: A, then A,B. There is
        // no trailing comma to trim, and a skipped pet leaves no gap.
        for (const auto& pet : spawner->Pets())
            if (pet) pets += (pets.empty() ? "" : ",") + pet->Id;
        out.emplace_back()
            .Whole("spots", static_cast<long long>(spawner->Spawners.size()))
            .Word("pets", pets.empty() ? "none" : pets);
    }
}});

const bool kBlinkingState = engine::StateTable::Add({"BlinkingLIghtBehaviour", [](GameObject& object, std::vector<StateFields>& out) {
    for (BlinkingLIghtBehaviour* light : object.GetComponents<BlinkingLIghtBehaviour>()) out.emplace_back().Flag("on", light->IsOn());
}});

// The rate is printed whether or not the heart is beating, so a nonzero rate with beating=0 is a
// valid line. The loop is tested for null first, because a screen without one has to read as not
// beating.
const bool kTabletFXState = engine::StateTable::Add({"HeartBeatTabletFX", [](GameObject& object, std::vector<StateFields>& out) {
    for (HeartBeatTabletFX* screen : object.GetComponents<HeartBeatTabletFX>())
        out.emplace_back()
            .Number("rate", screen->BeatsPerSecond())
            .Flag("beating", screen->HeartLoop() != nullptr && screen->HeartLoop()->Active());
}});

}  // namespace
