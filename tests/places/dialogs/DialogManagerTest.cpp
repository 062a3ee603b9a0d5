/*
 * Drives a real DialogManager through show, hide, remove and shutdown requests, frame by frame,
 * and checks the callbacks, log text and recorded events. A typical test registers a template that
 * fixes how its screen behaves, sends requests with probes attached, advances frames with Step and
 * then compares the state. An expectation placed directly after a request, with no Step between,
 * pins work that must finish inside that call; one after a Step pins work spread over frames. A
 * screen's template has to be registered before its first show, because the template builds the
 * instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "places/dialogs/DialogManager.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace {

using Screen = DialogTestScreen;
using SlowScreen = DialogTestScreenN<1>;

// Starts the manager before the test body. Tests that must change the scene or a template before
// initialisation use DialogFixture directly and call StartDialogs themselves.
class DialogManagerTest : public DialogFixture {
protected:
    void SetUp() override {
        // The base has to run first: it fetches the manager pointer that StartDialogs
        // dereferences.
        DialogFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a
        // manager that did not initialise.
        ASSERT_TRUE(StartDialogs());
    }
};

TEST_F(DialogManagerTest, InitialisationMakesTheContainerAndTheDefaultCanvas) {
    engine::GameObject* ui = engine::GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->scene()->name(), "DontDestroyOnLoad");
    CanvasControl* canvas = CanvasOf("DefaultCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform()->parent(), ui->transform());
    ASSERT_NE(canvas->MyScaler, nullptr);  // added by the control: 2048 x 2048
    EXPECT_EQ(canvas->MyScaler->referenceResolution(), engine::Vector2(2048.0f, 2048.0f));
    EXPECT_TRUE(log.Contains("[DialogMgr] Initialize"));
}

TEST_F(DialogFixture, CanvasesPlacedByHandAreDestroyedAtInitialisation) {
    // Both objects must exist before StartDialogs, since the sweep under test happens during
    // initialisation.
    engine::GameObject::Create("Placed")->AddComponent<CanvasControl>();
    engine::Canvas::Create("PlainCanvas");
    ASSERT_TRUE(StartDialogs());
    // Lets a frame pass so that an object still waiting for its destruction is gone before the
    // lookup by name.
    Step();
    EXPECT_EQ(engine::GameObject::Find("Placed"), nullptr);
    EXPECT_NE(engine::GameObject::Find("PlainCanvas"), nullptr);  // no canvas control: it stays
    EXPECT_NE(CanvasOf("DefaultCanvas"), nullptr);
}

TEST_F(DialogFixture, AMissingContainerFailsTheManager) {
    // Replaces the container's template with one that builds nothing, so initialisation has no
    // object to work with.
    engine::ContentCatalog::RegisterTemplate("UI", [](engine::Transform*) { return nullptr; });
    EXPECT_FALSE(StartDialogs());
    // StartDialogs also returns false when the routine is still running after 60 steps; the state
    // check proves that the manager really ended as Failed.
    EXPECT_EQ(dialogs->InitState(), InitState::Failed);
    EXPECT_NE(dialogs->InitLog().find("UI Container failed to Initialize."), std::string::npos);
}

TEST_F(DialogManagerTest, TwoShowsOfANewScreenInOneFrameShowOneInstance) {
    RegisterScreen<Screen>(TestScreenSetup().InitIn(2));
    // The callbacks capture the address of their probe, so a probe has to outlive every step in
    // which its request can still report.
    ShowProbe first, second;
    dialogs->Show<Screen>("", nullptr, first.OnInit<Screen>(), first.OnEntered());
    dialogs->Show<Screen>("", nullptr, second.OnInit<Screen>(), second.OnEntered());
    // Each instance needs two frames to initialise; ten steps leave room for the losing instance
    // to finish and be destroyed as well.
    Step(10);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.initResult, AsyncResult::Succeeded);
    EXPECT_EQ(first.entries, 1);
    EXPECT_EQ(first.entered, AsyncResult::Succeeded);
    EXPECT_EQ(second.inits, 0);  // destroyed silently
    EXPECT_EQ(second.entries, 0);
    // Instances also counts inactive screens but skips those waiting for destruction, so 1 means
    // that the second instance is gone or on its way out, not merely hidden.
    EXPECT_EQ(Instances<Screen>(), 1);
    EXPECT_EQ(dialogs->GetActiveDialog<Screen>(), first.dialog);
    EXPECT_FALSE(log.Contains("Failed to show"));
}

// The template numbers its instances in the order they are built, starting at 0. FailAt(0)
// therefore hits the instance of the first request, while the second request gets index 1 and
// succeeds.
TEST_F(DialogManagerTest, AFailingFirstShowLetsTheSecondShow) {
    RegisterScreen<Screen>(TestScreenSetup().InitIn(1).FailAt(0));
    ShowProbe first, second;
    dialogs->Show<Screen>("", nullptr, first.OnInit<Screen>(), first.OnEntered());
    dialogs->Show<Screen>("", nullptr, second.OnInit<Screen>(), second.OnEntered());
    Step(10);
    EXPECT_EQ(first.initResult, AsyncResult::Failed);
    // A failed initialisation still calls the callback, but hands it a null dialog, so handlers
    // must look at the result before using the pointer.
    EXPECT_EQ(first.dialog, nullptr);
    EXPECT_EQ(first.entered, AsyncResult::Failed);
    EXPECT_TRUE(log.Contains("[DialogMgr] The Dialog: DialogTestScreen Failed to show: Initialization of Dialog: "
                             "DialogTestScreen Failed"));
    EXPECT_TRUE(log.Contains("[DialogCtrl] Initialization of: DialogTestScreen failed because: it was told to state is: None"));
    EXPECT_EQ(second.initResult, AsyncResult::Succeeded);
    EXPECT_EQ(second.entered, AsyncResult::Succeeded);
    EXPECT_EQ(Instances<Screen>(), 1);
    EXPECT_TRUE(dialogs->IsDialogActive<Screen>());
}

// A failed show destroys only the instance its own request made, never the registered one.
TEST_F(DialogManagerTest, AFailedShowLeavesTheRegisteredInstanceAlone) {
    // The second instance fails after the first has been registered.
    RegisterScreen<Screen>(TestScreenSetup().FailAt(1).InitOf(1, 4));
    // Instance 0 takes no frames and instance 1 takes four before it fails, so the ten steps below
    // cover both outcomes.
    ShowProbe first, second;
    dialogs->Show<Screen>("", nullptr, first.OnInit<Screen>(), first.OnEntered());
    dialogs->Show<Screen>("", nullptr, second.OnInit<Screen>(), second.OnEntered());
    Step(10);
    ASSERT_EQ(first.entered, AsyncResult::Succeeded);
    EXPECT_EQ(second.initResult, AsyncResult::Failed);
    // Kept for comparison after the next failure: the same pointer must still be the active
    // dialog, not a rebuilt one.
    DialogController* shown = first.dialog;
    EXPECT_EQ(dialogs->GetActiveDialog<Screen>(), shown);
    EXPECT_EQ(Instances<Screen>(), 1);

    // A show of the registered screen on a canvas that cannot be made fails; the screen stays.
    ShowProbe broken;
    // The fixture registers this template with a canvas control but no canvas on the object, which
    // makes the canvas fail while the screen itself is fine.
    dialogs->Show<Screen>("CanvasWithoutCanvas", nullptr, broken.OnInit<Screen>(), broken.OnEntered());
    Step(5);
    EXPECT_EQ(broken.initResult, AsyncResult::Failed);
    EXPECT_EQ(broken.entered, AsyncResult::Failed);
    EXPECT_TRUE(log.Contains("[DialogMgr] The Dialog: DialogTestScreen Failed to show: The Canvas: CanvasWithoutCanvas "
                             "could not be instantiated or initialized."));
    EXPECT_NE(dialogs->InitLog().find("The Canvas CanvasWithoutCanvas failed to initialize."), std::string::npos);
    EXPECT_EQ(dialogs->GetActiveDialog<Screen>(), shown);
    EXPECT_EQ(Instances<Screen>(), 1);
}

// ManualEnter makes the screen's Enter return without calling Entered, so it stays in the entering
// state until the test ends it. A hide asked for in that time is postponed, not refused: its
// callback stays silent until the entry is over.
TEST_F(DialogManagerTest, HideWhileEnteringWaitsForEntered) {
    RegisterScreen<SlowScreen>(TestScreenSetup().ManualEnter());
    dialogs->Show<SlowScreen>();
    Step(5);
    auto* screen = dialogs->GetDialog<SlowScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsEntering());
    ExitProbe hidden;
    dialogs->Hide<SlowScreen>(hidden.Callback());
    EXPECT_TRUE(log.Contains("[DialogMgr] Cannot hide DialogTestScreenN<1> yet, Entered() has not been called!"));
    Step(3);
    EXPECT_EQ(hidden.calls, 0);
    EXPECT_TRUE(screen->IsEntering());

    // Ending the entry runs the postponed hide within this same call. The screen answers Exit at
    // once, so the callback result and the inactive object can be checked without a Step.
    screen->Entered();
    EXPECT_EQ(hidden.result, AsyncResult::Succeeded);
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(dialogs->GetDialog<SlowScreen>(), screen);  // hidden, kept
}

// With three frames of initialisation, two steps leave the instance alive but not yet registered.
// The removal then fails at once, as it finds no dialog, yet it also cancels the pending show.
TEST_F(DialogManagerTest, RemoveDuringCreationFailsAndTheInstanceGoesWhenItsInitialisationEnds) {
    RegisterScreen<Screen>(TestScreenSetup().InitIn(3));
    ShowProbe show;
    dialogs->Show<Screen>("", nullptr, show.OnInit<Screen>(), show.OnEntered());
    Step(2);
    ASSERT_EQ(Instances<Screen>(), 1);
    ExitProbe removed;
    dialogs->Remove<Screen>(removed.Callback());
    EXPECT_TRUE(log.Contains("The Dialog DialogTestScreen does not exist and cannot be hidden."));
    EXPECT_EQ(removed.result, AsyncResult::Failed);
    // Gives the interrupted initialisation time to end; the instance is destroyed then, and
    // neither callback of the show is called.
    Step(8);
    EXPECT_EQ(Instances<Screen>(), 0);
    EXPECT_EQ(show.inits, 0);
    EXPECT_EQ(show.entries, 0);
    EXPECT_FALSE(HasEvent("DialogTestScreen#0 enter"));
}

// ManualExit holds the screen in its exit until the test calls Exited, which keeps the removal
// open while the second show arrives.
TEST_F(DialogManagerTest, ShowOfALeavingScreenMakesANewInstanceAfterTheRemoval) {
    RegisterScreen<SlowScreen>(TestScreenSetup().ManualExit());
    ShowProbe first;
    dialogs->Show<SlowScreen>("", nullptr, first.OnInit<SlowScreen>(), first.OnEntered());
    Step(5);
    auto* old = dialogs->GetActiveDialog<SlowScreen>();
    ASSERT_NE(old, nullptr);
    // The id is copied now because the old instance is destroyed later and its pointer must not be
    // read after that.
    const int oldId = old->GetInstanceID();
    ExitProbe removed;
    dialogs->Remove<SlowScreen>(removed.Callback());
    // Confirms that the exit in progress is a removal and not a hide; a hidden screen would be
    // kept and reused instead of replaced.
    ASSERT_TRUE(old->DestoyOnExit());

    ShowProbe again;
    dialogs->Show<SlowScreen>("", nullptr, again.OnInit<SlowScreen>(), again.OnEntered());
    Step(2);
    EXPECT_EQ(again.inits, 0);  // waits for the exit
    old->Exited();
    EXPECT_EQ(removed.result, AsyncResult::Succeeded);
    Step(10);
    EXPECT_EQ(again.initResult, AsyncResult::Succeeded);
    EXPECT_EQ(again.entered, AsyncResult::Succeeded);
    ASSERT_NE(again.dialog, nullptr);
    // The class is the same for both instances, so the instance id and the indices #0 and #1 in
    // the events tell the old one from the new.
    EXPECT_NE(again.dialog->GetInstanceID(), oldId);
    EXPECT_TRUE(HasEvent("DialogTestScreenN<1>#0 terminate"));
    EXPECT_TRUE(HasEvent("DialogTestScreenN<1>#1 enter"));
    EXPECT_EQ(Instances<SlowScreen>(), 1);
}

TEST_F(DialogManagerTest, ShowOfAnActiveScreenCallsOnInitAgainAndEntersAFrameLater) {
    RegisterScreen<Screen>();
    dialogs->Show<Screen>();
    Step(5);
    ASSERT_TRUE(dialogs->IsDialogActive<Screen>());
    // Drops the events of the first show, so the exact comparison at the end covers only what the
    // second show caused.
    events.clear();
    ShowProbe again;
    auto data = std::make_shared<DialogSetUpData>();
    dialogs->Show<Screen>("", data, again.OnInit<Screen>(), again.OnEntered());
    // On an active screen the initialisation callback comes inside the Show call, whereas the
    // entered callback waits for the next frame. Callers must not expect both at the same moment.
    EXPECT_EQ(again.initResult, AsyncResult::Succeeded);
    EXPECT_EQ(again.entries, 0);
    Step();
    EXPECT_EQ(again.entered, AsyncResult::Succeeded);
    EXPECT_TRUE(log.Contains("This dialog has already entered and active. Invoking onComplete immediately."));
    EXPECT_EQ(events, (std::vector<std::string>{"DialogTestScreen#0 data"}));  // no new entry
}

TEST_F(DialogManagerTest, AShowNamingAnotherCanvasLeavesTheScreenWhereItIs) {
    RegisterScreen<Screen>();
    dialogs->Show<Screen>();
    Step(5);
    ShowProbe again;
    dialogs->Show<Screen>("ModalCanvas", nullptr, again.OnInit<Screen>(), again.OnEntered());
    Step(5);
    EXPECT_EQ(again.entered, AsyncResult::Succeeded);
    EXPECT_NE(CanvasOf("ModalCanvas"), nullptr);  // still made
    // The recorded canvas id and the actual parent are both checked, as they must keep agreeing
    // when a show names a different canvas.
    EXPECT_EQ(dialogs->GetDialog<Screen>()->Canvas(), "DefaultCanvas");
    EXPECT_EQ(dialogs->GetDialog<Screen>()->transform()->parent(), dialogs->GetCanvas("DefaultCanvas")->transform());
}

// The show has already reported its initialisation and enters one frame later; the removal slips
// in between. Because ManualExit keeps the exit open, the show finds the screen hiding, waits, and
// reports Failed exactly once after the screen is gone.
TEST_F(DialogManagerTest, AShowOverlappingARemovalReportsFailedOnceTheScreenIsGone) {
    RegisterScreen<SlowScreen>(TestScreenSetup().ManualExit());
    dialogs->Show<SlowScreen>();
    Step(5);
    SlowScreen* screen = dialogs->GetActiveDialog<SlowScreen>();
    ASSERT_NE(screen, nullptr);
    ShowProbe again;
    dialogs->Show<SlowScreen>("", nullptr, again.OnInit<SlowScreen>(), again.OnEntered());  // enters next frame
    dialogs->Remove<SlowScreen>();
    Step();
    EXPECT_TRUE(log.Contains("Cannot show the active dialog DialogTestScreenN<1> yet, it is currently hiding."));
    screen->Exited();
    Step(2);
    EXPECT_EQ(again.entries, 1);
    EXPECT_EQ(again.entered, AsyncResult::Failed);
    EXPECT_EQ(Instances<SlowScreen>(), 0);
}

TEST_F(DialogManagerTest, AShowJustBeforeAnImmediateRemovalIsMadeAgainForANewInstance) {
    RegisterScreen<Screen>();
    dialogs->Show<Screen>();
    Step(5);
    ASSERT_NE(dialogs->GetActiveDialog<Screen>(), nullptr);
    ShowProbe again;
    // As a handler does that shows its own screen again, then removes it: the exit is at once.
    dialogs->Show<Screen>("", std::make_shared<DialogSetUpData>(), again.OnInit<Screen>(), again.OnEntered());
    // This screen answers Exit at once, so the removal is finished before the show's next frame.
    // Unlike an exit that is still running, this leads to a new instance, #1, and the request ends
    // as Succeeded.
    dialogs->Remove<Screen>();
    Step(6);
    EXPECT_EQ(again.inits, 1) << "the initialisation callback is not repeated";
    EXPECT_EQ(again.entries, 1);
    EXPECT_EQ(again.entered, AsyncResult::Succeeded);
    EXPECT_EQ(Instances<Screen>(), 1);
    EXPECT_TRUE(HasEvent("DialogTestScreen#1 data")) << "the new instance gets the data";
    EXPECT_TRUE(HasEvent("DialogTestScreen#1 enter"));
    EXPECT_EQ(log.Count("was HIDDEN. Showing Now..."), 0) << "the removed one is not entered again";
}

// ShowAsync covers creation and the start of the entry, not its end. ManualEnter makes the
// difference visible: the routine is done while the screen is still entering.
TEST_F(DialogManagerTest, ShowAsyncEndsOnceTheEntryHasStarted) {
    RegisterScreen<SlowScreen>(TestScreenSetup().InitIn(2).ManualEnter());
    engine::GameObject* caller = engine::GameObject::Create("Caller");
    // The routine runs on an unrelated object, as it would for a caller outside the dialog system.
    engine::RoutineHandle show = caller->transform()->StartRoutine(dialogs->ShowAsync<SlowScreen>());
    Step(3);
    EXPECT_FALSE(show.IsDone());
    Step(5);
    EXPECT_TRUE(show.IsDone());
    EXPECT_TRUE(dialogs->GetDialog<SlowScreen>()->IsEntering());
}

TEST_F(DialogManagerTest, ShutdownRemovesEveryScreenAndTheCanvases) {
    RegisterScreen<Screen>();
    RegisterScreen<DialogTestScreenN<2>>();
    dialogs->Show<Screen>();
    dialogs->Show<DialogTestScreenN<2>>("ModalCanvas");
    Step(10);
    // Shutdown is a routine like initialisation and needs frames to complete, so the handle is
    // checked after stepping.
    engine::RoutineHandle shutdown = dialogs->StartRoutine(dialogs->BaseShutdown());
    Step(5);
    EXPECT_TRUE(shutdown.IsDone());
    EXPECT_TRUE(HasEvent("DialogTestScreen#0 terminate"));
    EXPECT_TRUE(HasEvent("DialogTestScreenN<2>#0 terminate"));
    EXPECT_EQ(engine::GameObject::Find("UI"), nullptr);
    EXPECT_EQ(CanvasOf("DefaultCanvas"), nullptr);
    // GetCanvas answers with the default canvas for an id it does not have; a null result here
    // means that the default itself is gone.
    EXPECT_EQ(dialogs->GetCanvas("DefaultCanvas"), nullptr);
}

// Hiding keeps the instance registered for the next show. Removing it while hidden takes another
// path: there is no exit to run, so the callback gets Failed, but the screen is still terminated
// and unregistered. Callers cannot read that Failed as "still there".
TEST_F(DialogManagerTest, HiddenScreensAreReusedAndRemovingOneFailsButDestroysIt) {
    RegisterScreen<Screen>();
    dialogs->Show<Screen>();
    Step(5);
    Screen* screen = dialogs->GetDialog<Screen>();
    ExitProbe hidden;
    dialogs->Hide<Screen>(hidden.Callback());
    EXPECT_EQ(hidden.result, AsyncResult::Succeeded);
    EXPECT_TRUE(screen->IsHidden());

    // Shown again without a new initialisation.
    ShowProbe again;
    dialogs->Show<Screen>("", nullptr, again.OnInit<Screen>(), again.OnEntered());
    Step(2);
    EXPECT_EQ(again.dialog, screen);
    EXPECT_EQ(again.entered, AsyncResult::Succeeded);
    EXPECT_TRUE(log.Contains("Dialog: DialogTestScreen was HIDDEN. Showing Now..."));
    int inits = 0;
    // The comparison yields 0 or 1, so the loop counts the init events of instance #0; one means
    // that the second show reused it as it was.
    for (const auto& e : events) inits += e == "DialogTestScreen#0 init";
    EXPECT_EQ(inits, 1);

    dialogs->Hide<Screen>();
    ExitProbe removed;
    dialogs->Remove<Screen>(removed.Callback());
    EXPECT_TRUE(log.Contains("Dialog DialogTestScreen is already inactive"));
    EXPECT_EQ(removed.result, AsyncResult::Failed);
    EXPECT_TRUE(HasEvent("DialogTestScreen#0 terminate"));
    EXPECT_EQ(dialogs->GetDialog<Screen>(), nullptr);
    Step();
    EXPECT_EQ(Instances<Screen>(), 0);
}

// A canvas other than the default lives as long as it holds a screen. CanvasOf is used to test for
// existence, because GetCanvas falls back to the default canvas and so does not return null for a
// missing one.
TEST_F(DialogManagerTest, TheLastModalScreenTakesItsCanvasAlongButTheDefaultCanvasStays) {
    RegisterScreen<DialogTestScreenN<2>>();
    RegisterScreen<DialogTestScreenN<3>>();
    RegisterScreen<Screen>();
    engine::Canvas* defaultCanvas = dialogs->GetCanvas("DefaultCanvas");
    EXPECT_EQ(dialogs->GetCanvas("ModalCanvas"), defaultCanvas);  // none yet: the default answers
    dialogs->Show<DialogTestScreenN<2>>("ModalCanvas");
    dialogs->Show<DialogTestScreenN<3>>("ModalCanvas");
    dialogs->Show<Screen>();
    Step(10);
    ASSERT_NE(CanvasOf("ModalCanvas"), nullptr);
    EXPECT_NE(dialogs->GetCanvas("ModalCanvas"), defaultCanvas);
    EXPECT_EQ(CanvasOf("ModalCanvas")->Dialogs.size(), 2u);

    // One of the two screens remains, so the canvas must survive this removal; only the next one
    // empties it.
    dialogs->Remove<DialogTestScreenN<2>>();
    Step();
    EXPECT_NE(CanvasOf("ModalCanvas"), nullptr);
    dialogs->Remove<DialogTestScreenN<3>>();
    Step();
    EXPECT_EQ(CanvasOf("ModalCanvas"), nullptr);
    EXPECT_EQ(dialogs->GetCanvas("ModalCanvas"), defaultCanvas);

    // Empties the default canvas too, to show that it is exempt from the clean-up.
    dialogs->Remove<Screen>();
    Step();
    EXPECT_NE(CanvasOf("DefaultCanvas"), nullptr);

    // The next show on it makes it again.
    dialogs->Show<DialogTestScreenN<2>>("ModalCanvas");
    Step(10);
    EXPECT_TRUE(dialogs->IsDialogActive<DialogTestScreenN<2>>());
    EXPECT_NE(CanvasOf("ModalCanvas"), nullptr);
}

// The shows arrive as 13, 11, 12, 14 with orders 5, 5, 0, -1. Sorted by order this gives 14, 12,
// 11, 13: the two screens of order 5 follow their ids, although 13 came first. The canvas that
// ignores the order keeps the sequence of arrival, with the newest as the last child.
TEST_F(DialogManagerTest, ScreensSortByOrderWithTiesInIdOrder) {
    // "ModalCanvas" sorts by order, "FixedHeightCanvas" puts the newest on top.
    RegisterScreen<DialogTestScreenN<11>>(TestScreenSetup().Order(5));
    RegisterScreen<DialogTestScreenN<12>>(TestScreenSetup().Order(0));
    RegisterScreen<DialogTestScreenN<13>>(TestScreenSetup().Order(5));
    RegisterScreen<DialogTestScreenN<14>>(TestScreenSetup().Order(-1));
    for (const char* canvas : {"ModalCanvas", "FixedHeightCanvas"}) {
        dialogs->Show<DialogTestScreenN<13>>(canvas);
        // Each screen is given time to settle before the next show, so the order of arrival is
        // certain.
        Step(4);
        dialogs->Show<DialogTestScreenN<11>>(canvas);
        Step(4);
        dialogs->Show<DialogTestScreenN<12>>(canvas);
        Step(4);
        dialogs->Show<DialogTestScreenN<14>>(canvas);
        Step(4);
        std::vector<std::string> order;
        engine::Transform* parent = dialogs->GetCanvas(canvas)->transform();
        // The template names each object after its screen id, so the names of the children reveal
        // the sibling order.
        for (int i = 0; i < parent->childCount(); ++i) order.push_back(parent->GetChild(i)->name());
        // Converted to a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(canvas) == "ModalCanvas") {
            EXPECT_EQ(order, (std::vector<std::string>{"DialogTestScreenN<14>", "DialogTestScreenN<12>",
                                                       "DialogTestScreenN<11>", "DialogTestScreenN<13>"}));
        } else {
            EXPECT_EQ(order, (std::vector<std::string>{"DialogTestScreenN<13>", "DialogTestScreenN<11>",
                                                       "DialogTestScreenN<12>", "DialogTestScreenN<14>"}));
        }
        // The screens must go before the next pass: a show naming another canvas leaves an
        // existing screen where it is, so they would stay on the first canvas.
        dialogs->Remove<DialogTestScreenN<11>>();
        dialogs->Remove<DialogTestScreenN<12>>();
        dialogs->Remove<DialogTestScreenN<13>>();
        dialogs->Remove<DialogTestScreenN<14>>();
        Step(2);
    }
}

TEST_F(DialogManagerTest, ExitCallbacksRunBeforeTheRemoval) {
    RegisterScreen<Screen>();
    dialogs->Show<Screen>();
    Step(5);
    // Starts as false, so the test also fails if the callback is never called.
    bool registeredAtCallback = false;
    dialogs->Remove<Screen>([&](AsyncResult result) {
        EXPECT_EQ(result, AsyncResult::Succeeded);
        // At the time of the callback the dialog must still be registered and not yet terminated,
        // which lets a handler use the screen one last time.
        registeredAtCallback = dialogs->GetDialog<Screen>() != nullptr && !HasEvent("DialogTestScreen#0 terminate");
    });
    EXPECT_TRUE(registeredAtCallback);
    EXPECT_TRUE(HasEvent("DialogTestScreen#0 terminate"));
}

// No template is registered and nothing is shown, so the calls run against an empty manager. They
// must log and return null, false or Failed.
TEST_F(DialogManagerTest, QueriesOfScreensThatAreNotRegisteredWarn) {
    EXPECT_EQ(dialogs->GetDialog<Screen>(), nullptr);
    EXPECT_TRUE(log.Contains("Cound not get the Dialog: DialogTestScreen"));
    EXPECT_EQ(dialogs->GetActiveDialog<Screen>(), nullptr);
    EXPECT_TRUE(log.Contains("Cound not get the Dialog: DialogTestScreen. It may not be active."));
    EXPECT_FALSE(dialogs->IsDialogActive<Screen>());
    dialogs->MoveToFront<Screen>();
    // This overload takes the id as text, where the call above derives it from the screen class.
    dialogs->MoveToBack("Nothing");
    EXPECT_TRUE(log.Contains("Dialog DialogTestScreen not found."));
    EXPECT_TRUE(log.Contains("Dialog Nothing not found."));
    ExitProbe failed;
    dialogs->HandleHideFail("Gone", failed.Callback());
    EXPECT_TRUE(log.Contains("The DialogGone does not exist."));
    EXPECT_EQ(failed.result, AsyncResult::Failed);
}

TEST_F(DialogManagerTest, PrintDialogsListsTheScreensByCanvas) {
    RegisterScreen<Screen>();
    RegisterScreen<DialogTestScreenN<2>>();
    dialogs->Show<Screen>();
    dialogs->Show<DialogTestScreenN<2>>("ModalCanvas");
    Step(10);
    // Removes the lines written while showing the screens, so that the count below proves the
    // whole list is a single log entry.
    log.Clear();
    dialogs->PrintDialogs();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "CURRENT DIALOGS\n    CANVAS: DefaultCanvas\n        DialogTestScreen\n    CANVAS: ModalCanvas\n"
              "        DialogTestScreenN<2>");
}

TEST_F(DialogManagerTest, DisablingACanvasStopsItsInputAndFadesIt) {
    engine::CanvasGroup* group = CanvasOf("DefaultCanvas")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // An alpha of 1 separates the two effects: input is blocked while the canvas stays fully
    // visible.
    dialogs->DisableCanvas("DefaultCanvas", 1.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    dialogs->DisableCanvas("DefaultCanvas", 0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    // Enabling takes no alpha; it has to bring the group back from 0.4 to full opacity as well as
    // restore its input.
    dialogs->EnableCanvas("DefaultCanvas");
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(group->interactable());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    dialogs->DisableCanvas("ModalCanvas", 0.0f);  // no such canvas: nothing happens
}

// One screen size with the results expected for it. In portrait the match is 0, so only the width
// counts: 1536 / 2048 = 0.75. In landscape, 2048 x 1536 gives a reference height of 0.2 * 1536 +
// 0.8 * 2048 = 1945.6, and 1536 / 1945.6 = 0.789474.
struct OrientationCase {
    int width, height;
    OrientationType orientation;
    float match;     // the scalers' match at the end
    float expected;  // the scale the safe-area panels are fitted for
};

// Adds the parameter to the started fixture, so each case gets a fresh manager on the kit's 2048 x
// 1536 screen before it changes the size.
class DialogOrientationTest : public DialogManagerTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(DialogOrientationTest, ScalersEaseToTheMatchAndPanelsFitTheExpectedScale) {
    const OrientationCase c = GetParam();
    RegisterScreen<Screen>(TestScreenSetup().WithSafePanel());
    dialogs->Show<Screen>();
    Step(5);
    Screen* screen = dialogs->GetActiveDialog<Screen>();
    ASSERT_NE(screen, nullptr);
    // The engine prefix is needed: plain Screen is the alias for the test dialog in this
    // namespace.
    engine::Screen::SetResolution(c.width, c.height);
    engine::Screen::SetSafeArea(engine::Rect(100.0f, 50.0f, static_cast<float>(c.width) - 200.0f,
                                             static_cast<float>(c.height) - 50.0f));
    // Sent only after the resolution and the safe area are set, so whatever reacts to the signal
    // reads the new values.
    Signal::Send<SignalType::ScreenOrientationChanged>(c.orientation);
    // The match is eased over time, so it is compared only after the movement has had 0.4 seconds
    // to end.
    StepSeconds(0.4f);
    EXPECT_NEAR(CanvasOf("DefaultCanvas")->MyScaler->matchWidthOrHeight(), c.match, 1e-5f);
    engine::RectTransform* panel = screen->SafePanelRect.Get();
    // The panel's anchors span its parent, so its offsets are the safe-area insets in canvas
    // units. The area leaves 100 pixels free left and right, 50 at the bottom and none at the top;
    // at a scale of 0.75 the left offset is 100 / 0.75 = 133.33 and the right one -133.33.
    EXPECT_NEAR(panel->offsetMin().x, 100.0f / c.expected, 1e-2f);
    EXPECT_NEAR(panel->offsetMin().y, 50.0f / c.expected, 1e-2f);
    EXPECT_NEAR(panel->offsetMax().x, -100.0f / c.expected, 1e-2f);
    EXPECT_NEAR(panel->offsetMax().y, 0.0f, 1e-2f);
}

// Portrait: W / lerp(2048, 2048 W / H, 0); landscape: H / lerp(2048 H / W, 2048, 0.8).
INSTANTIATE_TEST_SUITE_P(Screens, DialogOrientationTest,
                         ::testing::Values(OrientationCase{1536, 2048, OrientationType::Portrait, 0.0f, 0.75f},
                                           OrientationCase{1125, 2436, OrientationType::Portrait, 0.0f, 0.549316f},
                                           OrientationCase{2048, 1536, OrientationType::Landscape, 0.8f, 0.789474f},
                                           OrientationCase{2436, 1125, OrientationType::Landscape, 0.8f, 0.615573f}));

}  // namespace
