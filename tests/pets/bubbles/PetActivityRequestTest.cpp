// The care requests of a scroll scene: their timing, the pets never asked, the rotation of the
// activity, an Excited pet left alone, a chosen pet that is gone; and the standalone request
// bubble's mirrored follow.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/tables/CharacterAnimationData.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "pets/bubbles/PetActivityRequestManager.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/bubbles/RequestBubble.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Each test starts the services and travels to a purpose-built place, then waits there until its
// scroll scene is initialised. The request tests add pets from this two-pet catalogue, so one pet
// can be ruled out while the other stays available. They let stepped time run the countdown out or
// call TriggerRequest directly, then read the outcome from ChosenOne and Countdown. A single
// countdown times both the pause between requests and the request itself. The last two tests leave
// the manager aside and drive RequestBubble components placed on bare objects.
const char* kRequestPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"},
    {"Id": "parrot", "Asset": "Pet_Parrot"}
]})";

class RequestStagePlace : public LocationStandIn {
public:
    // Prepare dereferences this without a check, so the setup lambda registered below has to fill
    // it first.
    engine::Ref<ScrollScene> Scroll;
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

protected:
    // Awaits the scroll scene's own initialisation, so the place's preparation cannot finish ahead
    // of it.
    engine::Routine Prepare() override {
        engine::Routine scene = Scroll->Initialize();
        co_await scene;
    }
};

// Camera at (0, 2.5, -9) looking along +z; requests every 10 to 20 s, for 8 s.
const bool kRequestStage = LocationSceneTable::Add<RequestStagePlace>({.Scene = "RequestStage"}, [](RequestStagePlace& place) {
    engine::Camera* camera = place.Cam();
    camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
    camera->SetFieldOfView(40.0f);
    auto* left = engine::GameObject::Create("LeftEdge")->transform();
    left->SetPosition(engine::Vector3(-30, 0, 0));
    auto* right = engine::GameObject::Create("RightEdge")->transform();
    right->SetPosition(engine::Vector3(30, 0, 0));
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    scroll->EnvCam = camera;
    scroll->LeftEdge = left;
    scroll->RightEdge = right;
    scroll->PetsContainer = engine::GameObject::Create("PetsContainer")->transform();
    // The manager sits on the scroll scene's own object and is linked through RequestMgr, which is
    // where the fixture picks it up again.
    auto* requests = scroll->gameObject()->AddComponent<PetActivityRequestManager>();
    requests->MinInterval = 10.0f;
    requests->Maxinterval = 20.0f;
    // The request is shorter than the shortest pause, 8 s against 10 s, so a measured gap tells
    // which of the two it was.
    requests->RequestDuration = 8.0f;
    scroll->RequestMgr = requests;
    place.Scroll = scroll;
});

class PetActivityRequestTest : public PetsTestKit {
protected:
    PetActivityRequestTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager"});
    }
    // The catalogue is put in place before InitializeAll, so the services start with it. A failed
    // ASSERT in here also keeps the test body from running, so the tests can use scroll and
    // requests without checking them.
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kRequestPets);
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        places->GoTo("RequestStage");
        // The scene may not exist yet or may exist without being initialised; both count as not
        // ready. After 200 steps the loop gives up and the assertions below report it.
        for (int i = 0; i < 200 && !(places->ActiveScrollScene && places->ActiveScrollScene->Initialized); ++i) Step();
        scroll = places->ActiveScrollScene.Get();
        ASSERT_NE(scroll, nullptr);
        requests = scroll->RequestMgr.Get();
        ASSERT_NE(requests, nullptr);
        ASSERT_TRUE(requests->Initialized());
    }
    // Builds a pet under the scene's container, places it, then registers it with the scene. A
    // failed build comes back as null and is not registered, so the tests assert on the result.
    PetController* Pet(const std::string& id, const engine::Vector3& at) {
        PetController* pet = BuildPet(id, scroll->PetsContainer.Get());
        if (pet != nullptr) {
            pet->transform()->SetPosition(at);
            scroll->RegisterPet(pet);
        }
        return pet;
    }
    // Finds the request among the bubbles the pet is showing, or null. It checks what the pet
    // displays, whereas ChosenOne tells what the manager has recorded.
    static PetBubble* Request(PetController* pet) {
        for (PetBubble* bubble : pet->BubbleController().ShowingBubbles())
            if (bubble->IsRequest()) return bubble;
        return nullptr;
    }

    LocationManager* places = nullptr;
    ScrollScene* scroll = nullptr;
    PetActivityRequestManager* requests = nullptr;
};

TEST_F(PetActivityRequestTest, ARequestComesAfterTheIntervalLastsItsDurationAndTheNextFollowsTheInterval) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    const float start = engine::Time::time();
    const float first = requests->Countdown();  // from the initialisation's draw in [10, 20]
    // The lower bound is 5 and not 10 because steps run during set-up may already have used part
    // of the draw.
    EXPECT_LE(first, 20.0f);
    EXPECT_GT(first, 5.0f);
    std::vector<float> changes;
    bool was = false;
    // Four changes make two full cycles. At the longest draws that is 20 + 8 + 20 + 8 = 56 s,
    // which fits in the 60 s limit.
    while (engine::Time::time() - start < 60.0f && changes.size() < 4) {
        Step();
        const bool now = requests->ChosenOne() != nullptr;
        // Notes the time whenever ChosenOne turns from none to a pet or back, so the entries
        // alternate: start, end, start, end.
        if (now != was) changes.push_back(engine::Time::time());
        was = now;
    }
    ASSERT_EQ(changes.size(), 4u);
    // A change is noticed after the step in which it happens, so measured times may be off by
    // about a step. With a first countdown of 12.30 s, a start between 12.25 and 12.35 s passes.
    const float frame = 0.05f;
    EXPECT_NEAR(changes[0] - start, first, frame);
    EXPECT_NEAR(changes[1] - changes[0], 8.0f, frame);      // the request's length
    // The second pause is a fresh draw whose value the test does not know, so it is held to the
    // range and not to a number.
    EXPECT_GE(changes[2] - changes[1], 10.0f - frame);      // the pause after it
    EXPECT_LE(changes[2] - changes[1], 20.0f + frame);
    EXPECT_NEAR(changes[3] - changes[2], 8.0f, frame);
}

TEST_F(PetActivityRequestTest, FocusedHeldAndCarriedPetsAreNeverAsked) {
    PetController* focused = Pet("terrier", engine::Vector3(-1, 0, 2));
    PetController* held = Pet("parrot", engine::Vector3(1, 0, 2));
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(held, nullptr);
    focused->IsFocused = true;
    auto* seat = engine::GameObject::Create("Seat")->AddComponent<DragIntercept>();
    // Guards the chain dereferenced on the next line. A pet whose InterceptedBy is set counts as
    // held by that seat.
    ASSERT_TRUE(held->Object && held->Object->Movable);
    held->Object->Movable->InterceptedBy = seat;
    // Repeated because the choice may be random, and a single empty result could be luck.
    for (int i = 0; i < 5; ++i) {
        requests->TriggerRequest();
        EXPECT_EQ(requests->ChosenOne(), nullptr);
        // With no pet to ask, the countdown becomes a 3 s retry instead of a draw from 10 to 20 s.
        EXPECT_FLOAT_EQ(requests->Countdown(), 3.0f);
    }
    EXPECT_EQ(Request(focused), nullptr);
    EXPECT_EQ(Request(held), nullptr);
    // The terrier is still focused, so the released parrot is the one candidate and the result is
    // certain.
    held->Object->Movable->InterceptedBy = nullptr;
    requests->TriggerRequest();
    EXPECT_EQ(requests->ChosenOne(), held);
    EXPECT_NE(Request(held), nullptr);
    // The countdown now holds the request's own duration.
    EXPECT_FLOAT_EQ(requests->Countdown(), 8.0f);
}

TEST_F(PetActivityRequestTest, TheActivityRotatesAndNeverComesTwiceInARow) {
    struct Case {
        PetBubbleType last;
        std::vector<PetBubbleType> next;
    };
    // Each activity has two permitted followers, and neither is the activity itself.
    const Case cases[] = {
        {PetBubbleType::Wash, {PetBubbleType::Groom, PetBubbleType::Feed}},
        {PetBubbleType::Feed, {PetBubbleType::Wash, PetBubbleType::Checkup}},
        {PetBubbleType::Checkup, {PetBubbleType::Groom, PetBubbleType::Wash}},
        {PetBubbleType::Groom, {PetBubbleType::Checkup, PetBubbleType::Feed}},
    };
    for (const Case& c : cases) {
        std::vector<bool> seen(c.next.size(), false);
        // Enough draws to meet both followers: if they are equally likely, one stays unseen with a
        // chance of 2 in 2^64.
        for (int i = 0; i < 64; ++i) {
            // Set again for each draw, because ChooseActivity stores its result as the new last
            // activity.
            requests->SetLast(c.last);
            const PetBubbleType next = requests->ChooseActivity();
            EXPECT_EQ(requests->Last(), next);
            bool allowed = false;
            // A match marks the follower as seen and the draw as allowed; a draw that matches
            // neither leaves allowed false.
            for (size_t k = 0; k < c.next.size(); ++k)
                if (c.next[k] == next) allowed = seen[k] = true;
            EXPECT_TRUE(allowed) << EnumUtils::ToString(c.last) << " -> " << EnumUtils::ToString(next);
        }
        // Both followers must have turned up, so a choice that sticks to one of them fails here.
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << EnumUtils::ToString(c.last);
    }
}

TEST_F(PetActivityRequestTest, AnExcitedPetIsLeftAloneAndTheDrawRepeatsEveryFrame) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    std::ifstream shipped(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
    pet->AnimationController->SetAnimationDataManually(nlohmann::json::parse(shipped).get<CharacterAnimationData>());
    // With the pet's own behaviour off, it does not replace the Excited state the test asks for.
    pet->SetBehaviorEnabled(false);
    pet->AnimationController->GoToState(AnimType::Excited, 1.0f);
    Step();
    ASSERT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Excited);
    requests->TriggerRequest();
    // The pet passes as a candidate, but its state stops the request. Unlike the case with no
    // candidates, no 3 s retry is set.
    EXPECT_EQ(requests->ChosenOne(), nullptr);
    const float left = requests->Countdown();
    EXPECT_LE(left, 0.0f + 20.0f);
    for (int i = 0; i < 5; ++i) {
        requests->TriggerRequest();  // as every frame once the countdown is out
        EXPECT_EQ(requests->ChosenOne(), nullptr);
        EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Excited);
    }
    // No step runs between the two readings, so time cannot lower the countdown and a difference
    // could come only from TriggerRequest setting it.
    EXPECT_FLOAT_EQ(requests->Countdown(), left);  // not renewed
    pet->AnimationController->GoToState(AnimType::Idle, 1.0f);
    Step();
    requests->TriggerRequest();
    EXPECT_EQ(requests->ChosenOne(), pet);
    // An accepted request also sends the pet into LookUp, which is why the refused calls above had
    // to leave Excited in place.
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::LookUp);
}

TEST_F(PetActivityRequestTest, AChosenPetThatIsGoneCountsAsNone) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 2));
    PetController* other = Pet("parrot", engine::Vector3(1, 0, 2));
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(other, nullptr);
    // Rules the parrot out, so the first request has to go to the terrier.
    other->IsFocused = true;
    requests->TriggerRequest();
    ASSERT_EQ(requests->ChosenOne(), pet);
    // Takes effect within the call, so the next line sees the loss without a step in between.
    engine::Object::DestroyImmediate(pet->gameObject());
    EXPECT_EQ(requests->ChosenOne(), nullptr);
    other->IsFocused = false;
    // The old request's 8 s are still on the countdown. When they run out with no chosen pet, a
    // new request starts at once. Treated as the end of a request, it would draw a pause of at
    // least 10 s first, past the nine seconds these steps cover at 60 a second.
    for (int i = 0; i < 60 * 9 && requests->ChosenOne() == nullptr; ++i) Step();
    EXPECT_EQ(requests->ChosenOne(), other);  // a new request, not the end of the old one
}

TEST_F(PetActivityRequestTest, AFlippedRequestBubbleMirrorsItsOffsetAndItsBodyOnce) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition(engine::Vector3(2, 0, 0));
    engine::GameObject* go = engine::GameObject::Create("RequestBubble");
    engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
    auto* bubble = go->AddComponent<RequestBubble>();
    // The renderer sits on a child, so mirroring scales the body while the root object carries the
    // position.
    bubble->BubbleRenderer = body->AddComponent<engine::SpriteRenderer>();
    bubble->Init(target->transform(), 1.0f);
    bubble->Flipped = true;
    StepSeconds(2.0f);  // the smoothed follow settles
    const engine::Vector3 p = go->transform()->position();
    // The offset from the target is (0.5, 4, -1) and flipping negates x alone: 2 - 0.5 = 1.5 here,
    // and 2 + 0.5 = 2.5 once unflipped below.
    EXPECT_NEAR(p.x, 2.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(p.y, 4.0f, 1e-3f);
    EXPECT_NEAR(p.z, -1.0f, 1e-3f);
    // Still -1 after two seconds of updates, so the mirroring is not applied again on each frame,
    // which would make the sign alternate.
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, -1.0f);
    EXPECT_TRUE(bubble->BodyFlipped());
    EXPECT_EQ(engine::StateTable::Lines(*engine::StateTable::Find("RequestBubble"), *go, "RequestBubble"),
              std::vector<std::string>{"state RequestBubble RequestBubble target=Target flipped=1 scale=1.000"});
    bubble->Flipped = false;
    StepSeconds(2.0f);
    EXPECT_NEAR(go->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.0f);
}

TEST_F(PetActivityRequestTest, DestroyingARequestBubbleWhileAnotherHidesLetsThatOneEnd) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    auto* first = a->AddComponent<RequestBubble>();
    auto* second = b->AddComponent<RequestBubble>();
    first->ShowBubble(0.0f);
    second->ShowBubble(0.0f);
    // Gives both bubbles time to appear before one is hidden.
    StepSeconds(0.6f);
    bool ended = false;
    second->HideBubble(0.0f, [&ended] { ended = true; });
    // One step gets the hide under way, so the other bubble is destroyed in the middle of it.
    Step();
    engine::Object::Destroy(a);
    StepSeconds(0.3f);
    EXPECT_TRUE(ended);
    // A finished hide both calls back and deactivates the bubble's object.
    EXPECT_FALSE(b->activeSelf());
}

}  // namespace
