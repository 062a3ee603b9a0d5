// The pet viewer's place and screen on the shipped tables: pet, texture and animation choices
// over the bus, the pets that are built after a newer choice or after the place went, the mirror
// button, the pet list's slide and the turntable.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/viewer/PetViewer_Ctrl.h"
#include "collection/viewer/PetsViewerLocation.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// Drives the pet viewer through its buttons, handlers and signals, then compares the pet on the
// turntable with what the screen highlights and the log says. The fixture travels to the place and
// goes on only when the place, its dialog and the terrier's button are ready. Pets are built over
// several frames, so tests choose one and step until it stands there. The viewer holds the current
// pet and the chosen texture, while the screen holds the buttons, the mirror control and the
// sliding list.
class PetViewerTest : public CollectionTestKit {
protected:
    // Set in the constructor, so it holds before SetUp runs. At 30 frames a second the usual limit
    // of 120 frames is four seconds.
    PetViewerTest() { FrameRate(30); }

    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        dialogs = Get<DialogManager>("DialogManager");
        places->GoTo("PetsViewer");
        // The place and its dialog need not be ready in the same frame, so both are awaited before
        // their pointers are fetched.
        ASSERT_TRUE(StepUntil([this] { return places->StateName() == "Ready" && dialogs->IsDialogActive<PetViewer_Ctrl>(); }));
        viewer = places->GetCurrentLocation<PetsViewerLocation>();
        screen = dialogs->GetActiveDialog<PetViewer_Ctrl>();
        ASSERT_NE(viewer, nullptr);
        ASSERT_NE(screen, nullptr);
        // The pet buttons hear from the content catalogue.
        ASSERT_TRUE(StepUntil([this] { return screen->PetButton("terrier") && screen->PetButton("terrier")->IsValid(); }));
    }

    // Asks before the first step, so a condition that already holds costs no frame, and once more
    // after the last step.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Presses the pet's button and steps until that pet stands on the turntable.
    PetController* ShowPet(const std::string& id) {
        PetViewerBtn* button = screen->PetButton(id);
        if (button == nullptr) return nullptr;
        button->Select();
        // The viewer and the screen must both know the pet, as the tests read from either.
        StepUntil([&] { return viewer->CurrentPet() && viewer->CurrentPet()->Id == id && screen->ActivePet(); });
        // A call to move the list is ignored while it slides, so the slide is left to finish
        // before the test goes on. The result of neither wait is checked; whatever stands on the
        // turntable is returned, and that can be null.
        StepUntil([&] { return !screen->Sliding(); });
        return viewer->CurrentPet();
    }

    std::vector<PetController*> LivePets() const {
        std::vector<PetController*> live;
        for (PetController* pet : engine::Object::FindObjectsOfType<PetController>(true))
            if (!pet->IsDestroyPending() && !pet->gameObject()->IsDestroyPending()) live.push_back(pet);
        return live;
    }

    engine::LogCapture log;
    LocationManager* places = nullptr;
    DialogManager* dialogs = nullptr;
    PetsViewerLocation* viewer = nullptr;
    PetViewer_Ctrl* screen = nullptr;
};

TEST_F(PetViewerTest, APetButtonWhoseAssetIsNotInTheCatalogueIsDisabledAndIgnoresPresses) {
    // The shipped catalogue knows every pet's asset; a button set up with an unknown key is not.
    PetViewerBtn* button = screen->PetButton("poodle");
    ASSERT_NE(button, nullptr);
    // Sets the button up a second time: the pet id stays valid and only the asset key is unknown,
    // so the missing asset alone disables it.
    button->SetUp("poodle", "poodle", false, [this](const std::string& id) { screen->HandleSelectPet(id); },
                  "Pet_NotInTheCatalogue");
    Step(5);
    EXPECT_FALSE(button->IsValid());
    ASSERT_TRUE(button->DisabledBg);
    EXPECT_TRUE(button->DisabledBg->gameObject()->activeSelf());
    // Cleared so that the checks below concern this press alone.
    log.Clear();
    button->Select();
    Step(10);
    EXPECT_FALSE(log.Contains("Btn Clicked: poodle"));
    EXPECT_FALSE(log.Contains("Instantiating Pet: poodle"));
    EXPECT_TRUE(LivePets().empty());

    PetViewerBtn* terrier = screen->PetButton("terrier");
    EXPECT_FALSE(terrier->DisabledBg->gameObject()->activeSelf());
    ASSERT_NE(ShowPet("terrier"), nullptr);
    EXPECT_TRUE(log.Contains("Btn Clicked: terrier"));
    // The highlight is logged before the building of the pet starts.
    EXPECT_LT(log.IndexOf("Selected Pet Button: terrier"), log.IndexOf("Instantiating Pet: terrier"));
    EXPECT_TRUE(terrier->IsActive());
}

TEST_F(PetViewerTest, TheChosenTextureIsKeptAcrossPetsAndNoChoiceGivesTheDefaultSkin) {
    PetController* first = ShowPet("terrier");
    ASSERT_NE(first, nullptr);
    // A null texture stands for the default skin while nothing has been chosen.
    EXPECT_EQ(first->MyTexture, nullptr);
    // The button "tex_1" belongs to index 1, so at least two textures are needed.
    ASSERT_GE(screen->Textures.size(), 2u);
    TextureViewerBtn* button = screen->TextureButton("tex_1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject()->name(), "TexBtn_1");
    button->Select();
    // No step lies between the press and this check: the pet already on the turntable gets the
    // texture inside Select.
    EXPECT_EQ(first->MyTexture, screen->Textures[1]);
    EXPECT_TRUE(button->IsActive());

    PetController* second = ShowPet("poodle");
    ASSERT_NE(second, nullptr);
    // The second pet was built after the choice, so the texture comes from the viewer and not from
    // the press.
    EXPECT_EQ(second->MyTexture, screen->Textures[1]);
    EXPECT_EQ(LivePets().size(), 1u);

    log.Clear();
    // Goes straight to the handler, as no button carries this id. The unknown id is logged and the
    // earlier choice stays.
    screen->HandleSelectTexture("tex_99");
    EXPECT_TRUE(log.Contains("Could not select Texture button tex_99. It is not in the dictionary"));
    EXPECT_EQ(viewer->SelectedTexture(), screen->Textures[1]);
}

TEST_F(PetViewerTest, AnAnimationThatEndsReturnsTheHighlightToIdle) {
    PetController* pet = ShowPet("terrier");
    ASSERT_NE(pet, nullptr);
    ASSERT_GT(screen->AnimationButtonCount(), 0);
    AnimViewerBtn* happy = screen->AnimationButton(AnimType::Happy);
    AnimViewerBtn* idle = screen->AnimationButton(AnimType::Idle);
    ASSERT_NE(happy, nullptr);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(happy->gameObject()->name(), "AnimBtn_Happy");
    EXPECT_TRUE(idle->Loop());
    EXPECT_FALSE(happy->Loop());

    log.Clear();
    // The press reaches the pet and moves the highlight at once, so no frame is stepped in this
    // part. The ends of animations are sent by hand below, which spares waiting for a real one.
    happy->Select();
    EXPECT_TRUE(log.Contains("Animation Selected: Happy"));
    EXPECT_TRUE(log.Contains("Selected Animation Button: Happy"));
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Happy);
    EXPECT_TRUE(happy->IsActive());
    EXPECT_FALSE(idle->IsActive());

    // The end of the state it left does not move the highlight.
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Idle);
    EXPECT_TRUE(happy->IsActive());
    EXPECT_FALSE(idle->IsActive());
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    EXPECT_FALSE(happy->IsActive());
    EXPECT_TRUE(idle->IsActive());
    // It stopped listening: a later end changes nothing.
    idle->SetActive(false);
    // The idle highlight was switched off by hand just before, so a screen that still listened
    // would switch it on again and be noticed.
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    EXPECT_FALSE(idle->IsActive());
}

// Only the latest choice stands on the turntable, also when the place goes before a pet is built.
TEST_F(PetViewerTest, APetBuiltAfterANewerChoiceOrAfterThePlaceWentIsDestroyedAtOnce) {
    viewer->ChangePet("terrier");
    // No frame lies between the two choices, so the terrier is still being built when the poodle
    // replaces it.
    viewer->ChangePet("poodle");
    ASSERT_TRUE(StepUntil([this] { return viewer->CurrentPet() != nullptr; }));
    // Gives a late terrier time to arrive, so that the count below would show it if it stayed.
    Step(10);
    std::vector<PetController*> live = LivePets();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Id, "poodle");
    EXPECT_EQ(screen->ActivePet(), live[0]);

    // The beagle is still on its way when the place is left, so it arrives without a turntable to
    // stand on.
    viewer->ChangePet("beagle");
    places->GoTo("Theater");  // a place that builds no pets of its own
    ASSERT_TRUE(StepUntil([this] { return places->CurrentLocationName() == "Theater" && places->StateName() == "Ready"; }, 600));
    Step(30);
    EXPECT_TRUE(LivePets().empty());
    EXPECT_FALSE(dialogs->IsDialogActive<PetViewer_Ctrl>());
}

TEST_F(PetViewerTest, AnIdMissingFromThePetsDataChangesNothing) {
    ASSERT_NE(ShowPet("terrier"), nullptr);
    log.Clear();
    // Sent over the bus because there is no button for such an id. The explicit std::string gives
    // the signal a string and not a character pointer.
    Signal::Send<SignalType::SelectPet>(std::string("nosuchpet"));
    Step(5);
    EXPECT_TRUE(log.Contains("Failed to Indtantiate Pet: nosuchpet - The Pets data cannot be found."));
    ASSERT_NE(viewer->CurrentPet(), nullptr);
    // The lookup fails before the old pet is touched, so the terrier stays.
    EXPECT_EQ(viewer->CurrentPet()->Id, "terrier");
}

// Hidden without a pet and for a pet without a skin mapping; grey without mirroring, purple with
// the check mark with it.
TEST_F(PetViewerTest, TheMirrorButtonFollowsThePetAndTheBuildersFlag) {
    ASSERT_TRUE(screen->MirrorBtn);
    EXPECT_FALSE(screen->MirrorBtn->gameObject()->activeSelf());
    PetBuilder* builder = Manager::PetBuilder();
    ASSERT_NE(ShowPet("terrier"), nullptr);
    ASSERT_TRUE(screen->MirrorBtn->gameObject()->activeSelf());
    // The flag is the reverse of the check mark: false means that mirroring is on.
    EXPECT_FALSE(builder->DisableMirror());
    EXPECT_TRUE(screen->MirrorCheckmark->gameObject()->activeSelf());
    // Purple has a red part of 140 / 255, about 0.549, and the grey below has 0.5. The tolerance
    // of 0.0001 tells them apart by red alone.
    EXPECT_NEAR(screen->MirrorBtn->color().r, 0x8C / 255.0f, 1e-4);
    EXPECT_NEAR(screen->MirrorBtn->color().b, 0xD5 / 255.0f, 1e-4);

    screen->HandleToggleMirror();
    EXPECT_TRUE(builder->DisableMirror());
    EXPECT_FALSE(screen->MirrorCheckmark->gameObject()->activeSelf());
    EXPECT_NEAR(screen->MirrorBtn->color().r, 0.5f, 1e-4);

    ASSERT_NE(ShowPet("pufferfish"), nullptr);
    EXPECT_FALSE(screen->MirrorBtn->gameObject()->activeSelf());
}

TEST_F(PetViewerTest, ThePetListSlidesOnceAtATimeAndTheTurntableTurnsWithTheDrag) {
    ASSERT_TRUE(screen->PetsTab);
    // The height and the starting position are read before the first slide, as both later
    // positions are measured from them.
    const float height = screen->MainPanel()->rect().height;
    const float top = screen->PetsTab->anchoredPosition().y;
    EXPECT_TRUE(screen->PetsShowing());
    screen->ShowHidePets();
    screen->ShowHidePets();  // ignored while the slide runs
    // Half a second is enough for one slide. Had the second call been queued or turned the slide
    // round, the list would not end up hidden here.
    StepSeconds(0.5f);
    EXPECT_FALSE(screen->PetsShowing());
    // The list moves down by the panel's height less 120, so a panel 1000 high would move it by
    // 880.
    EXPECT_NEAR(screen->PetsTab->anchoredPosition().y, top - (height - 120.0f), 0.01f);
    screen->ShowHidePets();
    StepSeconds(0.5f);
    EXPECT_TRUE(screen->PetsShowing());
    EXPECT_NEAR(screen->PetsTab->anchoredPosition().y, top, 0.01f);

    ASSERT_TRUE(viewer->Platform);
    viewer->OnDragUpdate(engine::Vector3(0, 0, 0), engine::Vector3(20.0f, 7.0f, 0.0f));
    const engine::Vector3 turned = viewer->Platform->eulerAngles();
    // A drag of 20 to the right turns by -0.75 degrees per unit, that is -15, which reads as 345
    // because the angles are given from 0 to 360. The 7 upwards has no effect, so the platform
    // does not tilt.
    EXPECT_NEAR(turned.y, 360.0f - 15.0f, 0.01f);
    EXPECT_NEAR(turned.x, 0.0f, 0.01f);
}

}  // namespace
