/*
 * Drives care requests from a single countdown that serves in turn as the pause between requests,
 * the retry delay and the length of a running request. When it runs out, Update looks at
 * _chosenOne to tell which step is due: a set pet has its request ended, otherwise a new pet is
 * drawn by weighted lottery. Nothing runs until Initialize has set the scene and the first
 * countdown.
 */
#include "pets/bubbles/PetActivityRequestManager.h"

#include <string>
#include <vector>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"

namespace {

bool Eligible(const PetController* pet) {
    if (pet->IsFocused) return false;
    // A pet without a scene object or movable cannot be held or dragged, so it counts as free.
    const SceneMovable* movable = pet->Object ? pet->Object->Movable.Get() : nullptr;
    return movable == nullptr || (!movable->IsIntercepted() && !movable->IsDragged());
}

int Tickets(float activeness) {
    // Counts up to the first whole number not below activeness x 10: 0.25 gives 3 tickets, 0.5
    // gives 5, and 0 gives none, so such a pet is never drawn.
    int k = 0;
    while (static_cast<float>(k) < activeness * 10.0f) ++k;
    return k;
}

// state NAME PetActivityRequestManager asked=PETID|none next=S
const bool kState = engine::StateTable::Add(
    {"PetActivityRequestManager", [](engine::GameObject& object, std::vector<engine::StateFields>& out) {
         for (PetActivityRequestManager* manager : object.GetComponents<PetActivityRequestManager>()) {
             const PetController* pet = manager->ChosenOne();
             out.emplace_back()
                 .Word("asked", pet != nullptr && !pet->Id.empty() ? pet->Id : "none")
                 .Number("next", manager->Countdown());
         }
     }});

}  // namespace

void PetActivityRequestManager::Initialize(ScrollScene* scene) {
    _scene = scene;
    _countdown = engine::Random::Range(MinInterval, Maxinterval);
    _initialized = true;
    // Later draws overwrite earlier ones, so the kind the first request must differ from is
    // Checkup in half the cases, Groom in about 17 percent, Feed in 25 and Wash in 8.
    _last = engine::Random::Value() < 0.25f ? PetBubbleType::Wash : PetBubbleType::Feed;
    if (engine::Random::Value() < 0.333f) _last = PetBubbleType::Groom;
    if (engine::Random::Value() < 0.5f) _last = PetBubbleType::Checkup;
}

void PetActivityRequestManager::Update() {
    // 1.
    if (!_initialized) return;
    // 2.
    _countdown -= engine::Time::deltaTime();
    if (_countdown > 0.0f) return;
    // 3.
    if (_chosenOne)
        RemoveRequest();
    else
        TriggerRequest();
}

void PetActivityRequestManager::RemoveRequest() {
    // The pet may have gone since it was chosen; the pause is started either way.
    if (PetController* pet = _chosenOne.Get()) pet->RemoveRequest(true);
    _chosenOne = nullptr;
    _countdown = engine::Random::Range(MinInterval, Maxinterval);
}

void PetActivityRequestManager::TriggerRequest() {
    // Expects no request to be out, because the former pet is forgotten here without being told.
    _chosenOne = nullptr;
    // 1.
    std::vector<PetController*> pets;
    if (ScrollScene* scene = _scene.Get()) pets = scene->GetAllPetsInView(false, false);
    // 2.
    std::vector<int> tickets;
    // Each ticket is an index into pets, repeated once per ticket. Pets holding 3 and 5 tickets
    // are thus drawn with chances of 3/8 and 5/8.
    for (size_t i = 0; i < pets.size(); ++i) {
        if (!Eligible(pets[i])) continue;
        const int k = Tickets(pets[i]->PersonalityController().Personality().Activeness());
        for (int j = 0; j < k; ++j) tickets.push_back(static_cast<int>(i));
    }
    // 3.
    if (tickets.empty()) {
        _countdown = kRetry;
        return;
    }
    // 4.
    PetController* candidate = pets[static_cast<size_t>(tickets[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(tickets.size())))])];
    // 5.
    if (candidate->AnimationController && candidate->AnimationController->GetLastRequestedState() == AnimType::Excited)
        return;
    // 6.
    _chosenOne = candidate;
    candidate->RequestActivity(ChooseActivity(), kRequestScale, kRequestOffset);
    // From here the countdown measures the request itself, and Update ends it at zero.
    _countdown = RequestDuration;
}

PetBubbleType PetActivityRequestManager::ChooseActivity() {
    const bool above = engine::Random::Value() > 0.5f;
    // No case leads back to its own kind. After Feed, a draw of 0.7 gives Wash, and a following
    // 0.2 gives Feed again. Groom and the initial None share the default case.
    switch (_last) {
        case PetBubbleType::Wash: _last = above ? PetBubbleType::Groom : PetBubbleType::Feed; break;
        case PetBubbleType::Feed: _last = above ? PetBubbleType::Wash : PetBubbleType::Checkup; break;
        case PetBubbleType::Checkup: _last = above ? PetBubbleType::Groom : PetBubbleType::Wash; break;
        default: _last = above ? PetBubbleType::Checkup : PetBubbleType::Feed; break;
    }
    return _last;
}
