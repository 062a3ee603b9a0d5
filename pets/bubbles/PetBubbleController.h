#pragma once
// The bubbles round one pet's head: a plain object owned by its PetController. It keeps at most
// one bubble per PetBubbleType (made by the bubble manager on first display, then kept for the
// pet's life), decides whether a bubble may show, gives a shown bubble a free slot round the
// head, hides groups of bubbles and turns a tap on a care button into a place change.
//
// Slots: a shown bubble of a sorted group holds one slot key from its display until its hide
// ends. When every slot of its order is taken it takes the key Any; a newcomer for a key that is
// held (Any, an explicit slot or a custom one) takes the key over and the older bubble stays where
// it is, unregistered. Bubbles do not queue: a kind already showing or still hiding is returned
// unchanged, and a kind blocked by a registered bubble's class is returned without showing.
// Wash is shown as Color for a pet without a coloured unlock record.
//
// Every link (the pet, the bubbles, the callbacks' owner) is a Ref; a gone one reads as none.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/bubbles/PetBubbleClassType.h"
#include "pets/bubbles/PetBubblePosition.h"
#include "pets/bubbles/PetBubbleType.h"
#include "pets/bubbles/PetSpeechBubble.h"

class PetController;

class PetBubbleController {
public:
    // A bubble as the controller hands it out: the bubble, and its speech side (none for the
    // other kinds). Empty when there is no such bubble.
    class Handle {
    public:
        Handle() = default;
        Handle(PetBubble* bubble) : _bubble(bubble) {}
        PetBubble* Get() const { return _bubble; }
        PetBubble* operator->() const { return _bubble; }
        explicit operator bool() const { return _bubble != nullptr; }
        operator PetBubble*() const { return _bubble; }
        operator PetSpeechBubble*() const { return dynamic_cast<PetSpeechBubble*>(_bubble); }

    private:
        PetBubble* _bubble = nullptr;
    };

    using Order = std::vector<PetBubblePosition>;
    const Order AnyOrder{PetBubblePosition::Top, PetBubblePosition::TopLeft, PetBubblePosition::TopRight,
                         PetBubblePosition::Left, PetBubblePosition::Right};
    const Order CustomOrder{PetBubblePosition::Custom1, PetBubblePosition::Custom2, PetBubblePosition::Custom3,
                            PetBubblePosition::Custom4, PetBubblePosition::Custom5, PetBubblePosition::Custom6,
                            PetBubblePosition::Custom7, PetBubblePosition::Custom8, PetBubblePosition::Custom9,
                            PetBubblePosition::Custom10};
    const Order ThoughtOrderLeft{PetBubblePosition::TopLeft, PetBubblePosition::TopRight, PetBubblePosition::Top,
                                 PetBubblePosition::Left, PetBubblePosition::Right};
    const Order ThoughtOrderRight{PetBubblePosition::TopRight, PetBubblePosition::TopLeft, PetBubblePosition::Top,
                                  PetBubblePosition::Right, PetBubblePosition::Left};
    const Order SpeechButtonOrderRight{PetBubblePosition::TopRight, PetBubblePosition::TopLeft,
                                       PetBubblePosition::Right, PetBubblePosition::Left};
    const Order SpeechButtonOrderLeft{PetBubblePosition::TopLeft, PetBubblePosition::TopRight,
                                      PetBubblePosition::Left, PetBubblePosition::Right};

    void Initialize(PetController* pet);

    // The pet's bubble of the type, made on first use (scale and offset matter only then).
    Handle LoadBubble(PetBubbleType type, float scale, float offset, bool sortWithGroup);
    // Shows the bubble of the type unless it is showing, hiding or blocked; the bubble either way
    // (none only when it cannot be made).
    Handle DisplayBubble(PetBubbleType type, float delay, float scale, float offset, bool sortWithGroup,
                         bool isRequest);
    // The type a display of that type shows (Wash becomes Color for a pet never coloured).
    PetBubbleType ShownType(PetBubbleType type) const;

    void SetBubblePosition(PetBubble* bubble, PetBubblePosition position, PetBubbleClassType classType);
    void SetBubbleCustomPosition(PetBubble* bubble, PetBubblePosition position, const engine::Vector3& direction);
    void RemoveBubble(PetBubble* bubble);
    // The first entry of the order that no bubble holds; false (position unchanged) when none.
    bool GetUnusedPosition(const Order& order, PetBubblePosition& position) const;

    // The bubble of the type, or none.
    Handle GetBubble(PetBubbleType type) const;
    // Hides the bubble of the type when the pet has one.
    void HideBubble(PetBubbleType type, float delay);
    // Hides every care button, requests included.
    void HideRequestBubbles(float delay);
    // Hides the care buttons that are not requests.
    void HideOptionsBubbles(float delay);
    void HideEmotionBubbles(float delay);
    void HideSpeechBubbles(float delay);
    void HideAllBubbles(float delay);
    // Destroys every bubble.
    void RemoveAllBubbles();
    static bool IsRequest(PetBubbleType type);
    static bool IsEmotion(PetBubbleType type);
    static bool IsSpeech(PetBubbleType type);

    // The first or second icon of the speech bubble of the type, when it exists.
    void UpdateBubbleIcon(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);
    void UpdateBubbleIcon2(PetBubbleType type, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);

    // The care buttons' taps: each logs its name and takes the pet to its care place.
    void SelectFeed(PetBubble* bubble);
    void SelectWash(PetBubble* bubble);
    void SelectColor(PetBubble* bubble);
    void SelectGroom(PetBubble* bubble);
    void SelectCheckup(PetBubble* bubble);
    // The pet's id as destination "pet" and as the focus pet.
    void SetDestinationData();

    void OnBubbleDisplayed(PetBubble* bubble);
    void OnBubbleHidden(PetBubble* bubble);

    // The bubbles showing now, by type.
    std::vector<PetBubble*> ShowingBubbles() const;
    // Every bubble made, by type.
    std::vector<PetBubble*> AllBubbles() const;
    // The bubble holding the slot, or none.
    PetBubble* InSlot(PetBubblePosition position) const;
    const std::map<PetBubblePosition, engine::Ref<PetBubble>>& ActiveBubbles() const { return _activeBubbles; }

private:
    void Select(const char* name, const char* place);
    template <class Test>
    void HideWhere(float delay, Test test);

    engine::Ref<PetController> _petController;
    std::map<PetBubbleType, engine::Ref<PetBubble>> _bubbles;
    std::map<PetBubblePosition, engine::Ref<PetBubble>> _activeBubbles;
};
