/*
 * Checks how two onboarding managers record viewed steps and drive a gesture hand, run inside a
 * started dialog system. Each test asks a manager to play a prompt through a world camera, steps
 * frames until the loaded player exists, then reads the player's prompts, alpha and position. The
 * points of a prompt are world points, and the player holds them converted to its own space. Since
 * the player arrives only after some frames, a test must step before it fetches the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/render/Camera.h"
#include "places/onboarding/OnboardingGesturePlayer_Ctrl.h"
#include "places/onboarding/OnboardingManager.h"
#include "places/onboarding/feeding/OnBoardingManager.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace {

// The feeding manager in a place of the test's choosing.
class PlacedOnBoardingManager : public OnBoardingManager {
public:
    // Feeds LocationName, so changing it in mid-test moves the manager to another place without
    // loading one.
    std::string Place = "PetFeed";

protected:
    std::string LocationName() const override { return Place; }
};

class OnboardingTest : public DialogFixture {
protected:
    OnboardingTest() {
        Include("OnboardingManager");
        Include("OnBoardingManager");
        // Done in the constructor so that the substitution stands before SetUp starts the
        // managers. The name stays "OnBoardingManager", which is why SetUp can fetch the derived
        // type under it.
        Replace("OnBoardingManager", [](engine::GameObject* object) { return object->AddComponent<PlacedOnBoardingManager>(); });
    }

    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(StartDialogs());
        feeding = Get<PlacedOnBoardingManager>("OnBoardingManager");
        colouring = Get<OnboardingManager>("OnboardingManager");
        engine::GameObject* eye = engine::GameObject::Create("WorldCamera");
        // Looking at the origin from z = -10 with an orthographic projection, the camera puts the
        // world origin at the screen's centre, which the tests rely on when they expect a
        // converted (0, 0, 0) to stay (0, 0, 0).
        eye->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
    }

    // Builds a prompt without a callback; a test that wants one sets it afterwards. Delay and time
    // are in seconds, and the default of zero means no wait before the gesture.
    static OnboardingGesturePrompt Prompt(OnboardingGesture gesture, std::vector<engine::Vector3> points,
                                          float delay = 0.0f, float time = 0.0f) {
        OnboardingGesturePrompt prompt;
        prompt.Gesture = gesture;
        prompt.Positions = std::move(points);
        prompt.Delay = delay;
        prompt.Time = time;
        return prompt;
    }
    static float Alpha(const OnboardingGesturePlayer_Ctrl& player) { return player.CanvasGrp->alpha(); }

    PlacedOnBoardingManager* feeding = nullptr;
    OnboardingManager* colouring = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(OnboardingTest, StepsAreKeptPerPlaceForTheRun) {
    EXPECT_TRUE(feeding->CheckStep("Treat"));
    feeding->CompleteStep("Treat", false);
    // The stored key is the place, an underscore and the step id, so "Treat" in "PetFeed" becomes
    // "PetFeed_Treat".
    EXPECT_EQ(feeding->Viewed, (std::set<std::string>{"PetFeed_Treat"}));
    EXPECT_TRUE(log.Contains("PlacedOnBoardingManager): Completed onboarding step : PetFeed_Treat"));
    EXPECT_FALSE(feeding->CheckStep("Treat"));
    feeding->Place = "Habitat";
    EXPECT_TRUE(feeding->CheckStep("Treat"));  // another place's step of the same id
    feeding->Place = "PetFeed";

    feeding->CompleteStep("", false);  // records nothing
    EXPECT_TRUE(feeding->CheckStep(""));
    EXPECT_EQ(feeding->Viewed.size(), 1u);

    // The override needs both the editor and the flag. The flag stays set when the editor is
    // switched off below, and the step counts as viewed again.
    engine::Application::SetEditor(true);
    feeding->EditorAlwaysPlayOnboarding = true;
    EXPECT_TRUE(feeding->CheckStep("Treat"));
    engine::Application::SetEditor(false);
    EXPECT_FALSE(feeding->CheckStep("Treat"));

    // Resetting takes the bare id and adds the place itself, so Place must be the one the step was
    // completed in.
    feeding->ResetStep("Treat");
    EXPECT_TRUE(feeding->CheckStep("Treat"));
    EXPECT_TRUE(feeding->Viewed.empty());
    EXPECT_EQ(colouring->GetLocationStepId("Stamp"), "_Stamp");  // no current place
}

TEST_F(OnboardingTest, OnlyTheFirstOfTwoPlaysBeforeTheScreenExistsIsPlayed) {
    // No frame runs between the two calls, so the second arrives while the screen is still loading
    // and is dropped rather than queued.
    feeding->Play(camera, Prompt(OnboardingGesture::TAP, {engine::Vector3(1.0f, 1.0f, 0.0f)}));
    feeding->Play(camera, Prompt(OnboardingGesture::TAP, {engine::Vector3(-2.0f, 0.0f, 0.0f)}));
    EXPECT_TRUE(feeding->Loading());
    Step(10);
    OnboardingGesturePlayer_Ctrl* player = feeding->GesturePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Instances<OnboardingGesturePlayer_Ctrl>(), 1);
    ASSERT_EQ(player->Prompts().size(), 1u);
    const engine::Vector3 expected = player->ConvertPosition(engine::Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(player->Prompts()[0].Positions, std::vector<engine::Vector3>{expected});
    // The dropped prompt lies at x = -2, so a positive x also shows that the first prompt was the
    // one kept.
    EXPECT_GT(expected.x, 0.0f);
    EXPECT_EQ(player->ConvertPosition(engine::Vector3(0.0f, 0.0f, 0.0f)), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(feeding->IsPlaying());

    // A later request replaces the sequence at once; the caller's prompt is not changed.
    OnboardingGesturePrompt again = Prompt(OnboardingGesture::TAP, {engine::Vector3(-2.0f, 0.0f, 0.0f)});
    feeding->Play(camera, again);
    EXPECT_EQ(again.Positions[0], engine::Vector3(-2.0f, 0.0f, 0.0f));
    // Read without stepping a frame: with the player present, Play swaps the prompts within the
    // call.
    EXPECT_EQ(player->Prompts()[0].Positions[0], player->ConvertPosition(engine::Vector3(-2.0f, 0.0f, 0.0f)));

    feeding->Stop();
    EXPECT_FALSE(feeding->IsPlaying());
    EXPECT_EQ(Alpha(*player), 0.0f);
}

// With a 1.5 s delay and a 0.7 s tap, one round takes 2.2 s. Counted from the start, and ignoring
// the few loading frames, the checks fall at 0.5 s (waiting), 1.65 s (tapping), 2.45 s (waiting
// again) and 4.65 s (after the second tap, which ends at 4.4 s).
TEST_F(OnboardingTest, ADelayedTapHidesTheHandTapsHidesAgainAndLoops) {
    int played = 0;
    OnboardingGesturePrompt tap = Prompt(OnboardingGesture::TAP, {engine::Vector3(0.0f, 0.0f, 0.0f)}, 1.5f);
    tap.Callback = [&played] { ++played; };
    colouring->Play(camera, tap);
    Step(10);  // the screen arrives and the sequence starts
    OnboardingGesturePlayer_Ctrl* player = colouring->GesturePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CanvasRef.Get(), dialogs->GetCanvas(DialogManager::kDefaultCanvasId));
    // Start of the sequence (within the first frames): hidden for the delay.
    StepSeconds(0.5f);
    EXPECT_EQ(Alpha(*player), 0.0f);
    // Into the tap: shown on its point.
    StepSeconds(1.15f);
    EXPECT_EQ(Alpha(*player), 1.0f);
    EXPECT_EQ(player->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    // The callback belongs to the end of the tap, not to its start.
    EXPECT_EQ(played, 0);
    // After press and release (0.7 s) it hides, because the next prompt (itself) waits 1.5 s.
    StepSeconds(0.8f);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(Alpha(*player), 0.0f);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(2.2f);
    EXPECT_EQ(played, 2);
    // A lone prompt is its own successor, so the index returns to 0 after each round.
    EXPECT_EQ(player->PromptIndex(), 0);
    EXPECT_FALSE(log.Contains("No animation setting found"));
}

TEST_F(OnboardingTest, PromptsWithTooFewPointsAndMissingMotionsAreReported) {
    // A drag needs a start and an end, so a single point is one too few.
    colouring->Play(camera, Prompt(OnboardingGesture::DRAG, {engine::Vector3(1.0f, 0.0f, 0.0f)}, 0.0f, 1.0f));
    Step(10);
    OnboardingGesturePlayer_Ctrl* player = colouring->GesturePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(log.Contains("OnboardingGesturePlayer_Ctrl): Not enough hand positions defined for DRAG gesture!"));
    EXPECT_TRUE(player->IsPlaying());  // until stopped
    StepSeconds(1.0f);
    // The count stays at one after a second of frames, so the refused prompt is not retried in a
    // loop.
    EXPECT_EQ(log.Count("Not enough hand positions"), 1);  // nothing further plays

    // Two frames are enough from here on, because the player already exists and nothing has to
    // load.
    colouring->Play(camera, Prompt(OnboardingGesture::SHAKE, {}));
    Step(2);
    EXPECT_TRUE(log.Contains("Not enough hand positions defined for SHAKE gesture!"));

    // The flip below has the point it needs, so it passes the point check and fails only at the
    // lookup of its motion.
    player->AnimSettings.clear();
    colouring->Play(camera, Prompt(OnboardingGesture::FLIP, {engine::Vector3(0.0f, 0.0f, 0.0f)}));
    Step(2);
    EXPECT_TRUE(log.Contains("OnboardingGesturePlayer_Ctrl): No animation setting found for: flip"));
    // Passing true also ends the running gesture, which until then still counts as playing.
    colouring->CompleteStep("Flip", true);
    EXPECT_FALSE(colouring->IsPlaying());
}

TEST_F(OnboardingTest, ADragMovesFromItsFirstPointToItsSecond) {
    colouring->Play(camera, Prompt(OnboardingGesture::DRAG,
                                   {engine::Vector3(-2.0f, 0.0f, 0.0f), engine::Vector3(2.0f, 0.0f, 0.0f)}, 0.0f, 1.0f));
    Step(10);
    OnboardingGesturePlayer_Ctrl* player = colouring->GesturePlayer();
    ASSERT_NE(player, nullptr);
    // The points are read back from the player because it holds them converted; comparing the hand
    // with the world values -2 and 2 would mix two spaces.
    const engine::Vector3 from = player->Prompts()[0].Positions[0];
    const engine::Vector3 to = player->Prompts()[0].Positions[1];
    StepSeconds(0.1f);
    // The hand rests on the first point before it moves, so 0.1 s in it has not left it.
    EXPECT_EQ(player->transform()->localPosition(), from);
    StepSeconds(1.2f);  // the hold and the drag
    EXPECT_EQ(player->transform()->localPosition(), to);
}

TEST_F(OnboardingTest, TheColouringManagerRemovesTheHandWhenItGoes) {
    colouring->Play(camera, Prompt(OnboardingGesture::TAP, {engine::Vector3(0.0f, 0.0f, 0.0f)}));
    Step(10);
    ASSERT_NE(colouring->GesturePlayer(), nullptr);
    // Only the manager component is destroyed, so the hand has to be removed by the manager's own
    // clean-up. The frames after it let the removal take effect before the count.
    engine::Object::Destroy(colouring);
    Step(3);
    EXPECT_EQ(Instances<OnboardingGesturePlayer_Ctrl>(), 0);
}

}  // namespace
