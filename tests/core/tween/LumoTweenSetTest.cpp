// Tween sets and tracks: loops and pass counts, end actions in order and exactly once, delays
// and time scales, pause, kill and force-end (also from inside the set's own actions).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "tests/core/tween/LumoTweenTestKit.h"

namespace {

using engine::Vector3;
using tweentest::Strings;
using tweentest::TweenTest;

// Loop(n) asks for n repeats on top of the first pass, so Loop(0) gives one pass and Loop(5) gives
// six.
TEST_F(TweenTest, LoopCountGivesItsPassesAndOneTrackEndAfterTheLast) {
    for (int loops : {0, 1, 2, 5}) {
        notes.clear();
        auto set = LumoTween::CreateSet("loop", Note("set end"));
        set->Track(0)->AddWait(0.25f)->SetStarAction(Note("pass"));
        set->Track(0)->Loop(loops)->SetEndAction(Note("track end"));
        set->Play();
        // The note is written when a pass starts. The first comes at Play, and each frame ends one
        // pass and starts the next, so after n frames there are n + 1 notes while the last pass is
        // still running. One more frame ends it and brings the end actions.
        Frames(loops);  // one pass per frame
        EXPECT_EQ(notes, Strings(static_cast<size_t>(loops) + 1, "pass")) << loops;
        Frames();
        Strings expected(static_cast<size_t>(loops) + 1, "pass");
        expected.push_back("track end");
        expected.push_back("set end");
        EXPECT_EQ(notes, expected) << loops;
        EXPECT_FALSE(set->Active());
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndEveryPassStartsAfresh) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("forever", Note("set end"));
    set->Track(0)->AddMoveBy(box, Vector3(1, 0, 0), 0.5f, EaseType::EaseInOutQuad)->SetStarAction(Note("pass"));
    set->Track(0)->Loop()->SetEndAction(Note("track end"));
    set->Play();
    // A pass of 0.5 s takes two frames, so 40 frames are 20 passes of one unit each. If a pass did
    // not start from zero progress again, the sum would not be 20.
    Frames(40);
    EXPECT_TRUE(set->Active());
    EXPECT_EQ(notes.size(), 21u);  // 20 passes done, the 21st begun
    EXPECT_FLOAT_EQ(box->transform()->position().x, 20.0f);
    set->Kill();
    // One more frame after the kill: neither the track's nor the set's end action runs, and no
    // further pass is noted.
    Frames();
    EXPECT_EQ(notes.size(), 21u);
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
}

TEST_F(TweenTest, TracksThatTakeNoTimeEndAfterOnePassInsteadOfLoopingForever) {
    struct Case {
        const char* name;
        // Fills the set before Play. What is noted inside Play and what is noted by the end of the
        // first frame are kept as separate lists, because a track may already end inside Play but
        // its set may not.
        std::function<void(LumoTween::Set&, engine::GameObject*)> build;
        std::function<void(engine::GameObject*)> afterPlay;
        Strings afterPlayNotes;
        Strings afterFrameNotes;
    };
    const Case cases[] = {
        {"looping zero-time clips",
         [this](LumoTween::Set& s, engine::GameObject*) {
             s.Track(0)->AddWait(0)->SetStarAction(Note("pass"));
             s.Track(0)->AddStepFunction([](float) {}, 0, EaseType::Linear);
             // Loop() without a count repeats endlessly. Passes that use no time would keep the
             // same tick busy forever, so the track has to give up after the first one.
             s.Track(0)->Loop();
         },
         nullptr, {"pass"}, {"pass", "set end"}},
        {"tracks without clips",
         [this](LumoTween::Set& s, engine::GameObject*) {
             s.Track(0);
             // Without clips the track is over as soon as it starts, so its end action is noted
             // inside Play. Track 0 is empty too, and the set must wait for both and still end
             // only at the next tick.
             s.Track(3)->Loop()->SetEndAction(Note("track end"));
         },
         nullptr, {"track end"}, {"track end", "set end"}},
        {"looping clip whose target is destroyed",
         [this](LumoTween::Set& s, engine::GameObject* box) {
             s.Track(0)->AddMoveTo(box, Vector3(1, 0, 0), 0.25f, EaseType::Linear)->SetStarAction(Note("pass"));
             s.Track(0)->Loop();
         },
         [](engine::GameObject* box) { engine::Object::DestroyImmediate(box); }, {"pass"},
         {"pass", "pass", "set end"}},
    };
    for (const Case& c : cases) {
        notes.clear();
        engine::GameObject* box = Box();
        auto set = LumoTween::CreateSet(c.name, Note("set end"));
        c.build(*set, box);
        set->Play();
        // Calling an empty std::function throws, and two of the three cases have nothing to do
        // here.
        if (c.afterPlay) c.afterPlay(box);
        EXPECT_EQ(notes, c.afterPlayNotes) << c.name;  // the set's end actions never run inside Play
        Frames();
        EXPECT_EQ(notes, c.afterFrameNotes) << c.name;
        EXPECT_FALSE(set->Active()) << c.name;
    }
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
}

TEST_F(TweenTest, EndActionsRunInOrderAndExactlyOnce) {
    auto set = LumoTween::CreateSet("order", Note("set end 1"));
    // Adds to the action given to CreateSet instead of replacing it. A set runs its end actions in
    // the order in which they were added.
    set->SetEndAction(Note("set end 2"));
    set->SetEndAction(nullptr);  // ignored
    set->Track(0)->AddWait(0.25f, Note("clip A"));
    set->Track(0)->AddWait(0.25f, Note("clip B"))->SetStarAction(Note("start B"));
    set->Track(0)->SetEndAction(Note("track 0"));
    set->Track(1)->AddWait(0.5f, Note("clip C"));
    set->Track(1)->SetEndAction(Note("track 1"));
    set->Play();
    Frames();
    EXPECT_EQ(notes, (Strings{"clip A", "start B"}));
    // Both tracks finish in the same tick: the set ends once, after both track end actions.
    Frames(3);
    EXPECT_EQ(notes, (Strings{"clip A", "start B", "clip B", "track 0", "clip C", "track 1", "set end 1",
                              "set end 2"}));
}

TEST_F(TweenTest, WaitOfZeroFiresAtTheNextTickNeverInsideTheCall) {
    LumoTween::Wait(0.0f, Note("waited"));
    EXPECT_TRUE(notes.empty());
    Frames();
    EXPECT_EQ(notes, Strings{"waited"});
}

TEST_F(TweenTest, DelayCountsInTheSetsScaledTimeAndTheFirstClipStartsAtPlay) {
    struct Case {
        float timeScale;
        int firstMovingFrame;  // 0: never
        float xThen;
        int endFrame;  // 0: never
    };
    // At scale 1 the 1 s delay takes four frames and the fourth already moves the box, so the four
    // frames of the clip are 4 to 7. At scale 2 each frame counts 0.5 s: the delay is over in
    // frame 2, which moves the box by half of the way to x = 2, and frame 3 ends it. At scale 0 no
    // time passes at all.
    const Case cases[] = {{1.0f, 4, 1.0f, 7}, {2.0f, 2, 2.0f, 3}, {0.0f, 0, 0.0f, 0}};
    for (const Case& c : cases) {
        notes.clear();
        engine::GameObject* box = Box();
        auto set = LumoTween::CreateSet("delayed", Note("end"));
        set->Track(0)->AddMoveTo(box, Vector3(4, 0, 0), 1.0f, EaseType::Linear);
        set->SetDelay(1.0f);
        set->Play(c.timeScale);
        // The clip noted its start of 0 inside Play, although its movement waits for the delay.
        // Until then it writes nothing, so the box stays at -4; the first moving frame then jumps
        // to 1, counted from 0.
        box->transform()->SetPosition(Vector3(-4, 0, 0));  // after Play: the clip starts from 0
        for (int frame = 1; frame <= 12; ++frame) {
            Frames();
            const float x = box->transform()->position().x;
            if (c.firstMovingFrame == 0 || frame < c.firstMovingFrame) {
                EXPECT_EQ(x, -4.0f) << c.timeScale << " frame " << frame;
            } else if (frame == c.firstMovingFrame) {
                EXPECT_FLOAT_EQ(x, c.xThen) << c.timeScale;  // the whole frame delta moves it
            }
            EXPECT_EQ(notes.size(), (c.endFrame != 0 && frame >= c.endFrame) ? 1u : 0u)
                << c.timeScale << " frame " << frame;
        }
        // The set with time scale 0 never ends by itself and would otherwise stay on the running
        // list during later work.
        set->Kill();
    }
}

TEST_F(TweenTest, PlayAndSetDelayRefuseWhatTheyCannotDo) {
    engine::GameObject* box = Box();
    engine::LogCapture log;

    auto empty = LumoTween::CreateSet("empty", Note("empty end"));
    // A refused Play has to stop before the start actions, which the empty notes at the end of the
    // test confirm.
    empty->SetStartAction(Note("empty start"));
    empty->Play();
    EXPECT_TRUE(log.Contains("You cannot play this Comp because it does not contain any tracks."));
    EXPECT_FALSE(empty->Active());

    auto set = LumoTween::CreateSet("move");
    set->Track(0)->AddMoveTo(box, Vector3(4, 0, 0), 1.0f, EaseType::Linear);
    set->SetDelay(1.0f);
    set->Play();
    // Added while the set is already playing, so it could be noted only if the second Play below
    // got past its check.
    set->SetStartAction(Note("late start"));
    set->Play();
    EXPECT_EQ(log.Count("This Tween Comp is already Active and cannot be played again."), 1);
    // Refused on a playing set, and the pending delay is cancelled.
    set->SetDelay(2.0f);
    EXPECT_TRUE(log.Contains("You canot set a delay once the TweenSet has started playing"));
    // The 1 s delay set before Play is gone and the refused 2 s one was not taken up, so the first
    // frame moves the box at once to 4 * 0.25 = 1.
    Frames();
    EXPECT_FLOAT_EQ(box->transform()->position().x, 1.0f);
    EXPECT_TRUE(notes.empty());
    // One entry only: the refused second Play did not list the set again, and the empty set never
    // got onto the list.
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nSet: move - Active");
}

TEST_F(TweenTest, KillRunsNothingAndForceEndRunsOnlyTheSetsEndActions) {
    for (bool force : {false, true}) {
        notes.clear();
        engine::GameObject* box = Box();
        auto set = LumoTween::CreateSet("anim", Note("set end"));
        set->Track(0)->AddMoveTo(box, Vector3(4, 0, 0), 1.0f, EaseType::Linear, Note("clip end"));
        set->Track(0)->SetEndAction(Note("track end"));
        set->Play();
        Frames();
        engine::LogCapture log;
        force ? set->ForceEnd() : set->Kill();
        // Without the stop the clip would have needed three more frames. Four are run, so a set
        // that was still ticked would move the box and note its clip and track end.
        Frames(4);
        EXPECT_EQ(notes, force ? Strings{"set end"} : Strings{}) << force;
        EXPECT_FLOAT_EQ(box->transform()->position().x, 1.0f) << "left where the clip was";
        EXPECT_FALSE(set->Active());
        EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
        if (force) {
            EXPECT_TRUE(log.Contains("Force Ends Set: anim - Active: True"));
            set->ForceEnd();  // its end actions are used up
            EXPECT_TRUE(log.Contains("Force Ends Set: anim - Active: False"));
            EXPECT_EQ(notes, Strings{"set end"});
        }
    }
}

TEST_F(TweenTest, SetStoppedFromInsideItsOwnTickAdvancesNoFurther) {
    enum class From { ClipEndAction, StepFunction };
    for (From from : {From::ClipEndAction, From::StepFunction}) {
        for (bool force : {false, true}) {
            notes.clear();
            auto set = LumoTween::CreateSet("self", Note("set end"));
            // A plain pointer, because the action is stored in the set itself. A shared pointer
            // captured there would make the set hold itself and never be freed.
            LumoTween::Set* self = set.get();
            auto stop = [this, self, force] {
                notes.push_back("stop");
                force ? self->ForceEnd() : self->Kill();
            };
            if (from == From::ClipEndAction) {
                set->Track(0)->AddWait(0.25f, stop);
            } else {
                set->Track(0)->AddStepFunction(
                    [stop](float v) {
                        // The function is already called with 0 inside Play. Without this check
                        // the set would stop there and not during its own tick, which is the
                        // situation wanted here.
                        if (v > 0.0f) stop();
                    },
                    1.0f, EaseType::Linear);
            }
            set->Track(0)->AddWait(0.25f)->SetStarAction(Note("next clip"));
            set->Track(0)->SetEndAction(Note("track 0 end"));
            set->Track(1)->AddWait(0.25f, Note("track 1 clip"));
            set->Play();
            Frames(3);
            // Track 0 stops the set in the first frame. From then on nothing else may follow in
            // that same tick: not the next clip, not the end of track 0, and not track 1, whose
            // clip would have been due in this frame too.
            EXPECT_EQ(notes, force ? (Strings{"stop", "set end"}) : Strings{"stop"})
                << static_cast<int>(from) << force;
            EXPECT_FALSE(set->Active());
        }
    }
}

TEST_F(TweenTest, EndActionThatEndsOrReplaysItsOwnSetRunsEachActionOnce) {
    auto set = LumoTween::CreateSet("again");
    LumoTween::Set* self = set.get();
    // The set is already ending when this action runs. The nested force-end must not run the
    // actions again, and the nested kill must not drop the second one.
    set->SetEndAction([this, self] {
        notes.push_back("first");
        self->ForceEnd();
        self->Kill();
    });
    set->SetEndAction(Note("second"));
    set->Track(0)->AddWait(0.25f);
    set->Play();
    Frames(3);
    EXPECT_EQ(notes, (Strings{"first", "second"}));

    // Played again from its end action, with an end action added meanwhile.
    notes.clear();
    // The earlier two actions are used up, so this one is alone on the set. The action it adds
    // belongs to the next end: it must not run in the round of end actions now in progress.
    set->SetEndAction([this, self] {
        notes.push_back("replay");
        self->SetEndAction(Note("after replay"));
        self->Play();
    });
    set->Track(0)->AddWait(0.25f);  // two frames a pass
    set->Play();
    Frames(2);
    EXPECT_EQ(notes, Strings{"replay"});
    EXPECT_TRUE(set->Active());
    // Rejoined the running list during the walk: ticked again in that same frame.
    EXPECT_EQ(set->Tracks().at(0)->CurrentTime(), 0.25f);
    // The replayed set already got 0.25 s in the frame that restarted it, so its two clips are
    // over after one more frame. "replay" is noted just once, because it was used up at the first
    // end.
    Frames(2);
    EXPECT_EQ(notes, (Strings{"replay", "after replay"}));
    EXPECT_FALSE(set->Active());
}

TEST_F(TweenTest, PauseKeepsTheSetListedAndPlayStartsAgainFromTheFirstClips) {
    auto set = LumoTween::CreateSet("p");
    set->Track(0)->AddWait(0.25f)->SetStarAction(Note("first"));
    set->Track(0)->AddWait(1.0f)->SetStarAction(Note("second"));
    set->Play();
    Frames();
    set->Pause();
    // Eight frames are 2 s, twice what the second wait needs, so a paused set that still counted
    // time would be finished here.
    Frames(8);
    EXPECT_EQ(notes, (Strings{"first", "second"}));
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nSet: p - Inactive");
    set->Play();
    // Playing again does not resume the second clip. The first clip starts anew, and its start
    // action runs inside Play.
    EXPECT_EQ(notes, (Strings{"first", "second", "first"}));
    Frames();
    EXPECT_EQ(notes, (Strings{"first", "second", "first", "second"}));
}

TEST_F(TweenTest, PassCountSurvivesPauseButNotTheEndOfTheSet) {
    struct Case {
        const char* name;
        std::function<void(LumoTween::Set&)> play;
        // Start notes expected in total. The track has Loop(1), which means two passes when it is
        // played through once.
        size_t passes;
    };
    const Case cases[] = {
        {"paused after its first pass: one pass left",
         [this](LumoTween::Set& s) {
             // Play starts pass one, and the frame ends it and starts pass two, which uses up the
             // only repeat. Playing again after the pause starts a third pass, and no repeat is
             // left after that.
             s.Play();
             Frames();
             s.Pause();
             s.Play();
         },
         3},
        {"finished, then played again: every pass again",
         [this](LumoTween::Set& s) {
             s.Play();
             Frames(3);
             // Clears the two passes of the first run, so that the count of 2 shows the repeats
             // available again after a full end.
             notes.clear();
             s.Play();
         },
         2},
        {"played through a track: its first pass counts as done", [](LumoTween::Set& s) { s.Track(0)->Play(); }, 1},
    };
    for (const Case& c : cases) {
        notes.clear();
        auto set = LumoTween::CreateSet(c.name);
        set->Track(0)->AddWait(0.25f)->SetStarAction(Note("pass"));
        set->Track(0)->Loop(1);
        c.play(*set);
        Frames(4);
        EXPECT_EQ(notes, Strings(c.passes, "pass")) << c.name;
        EXPECT_FALSE(set->Active()) << c.name;
    }
}

TEST_F(TweenTest, CallersDroppingTheirSetFromItsOwnCallbacksIsSafe) {
    engine::GameObject* box = Box();
    std::shared_ptr<LumoTween::Set> held;
    // Force-ended from outside while its end action drops the caller's last pointer.
    held = LumoTween::MoveTo(box, Vector3(1, 0, 0), 1.0f, EaseType::Linear, [&held] { held.reset(); });
    held->ForceEnd();
    EXPECT_EQ(held, nullptr);

    // Replaced by the caller from inside its own tick.
    held = LumoTween::CreateSet("replaced", Note("old end"));
    held->Track(0)->AddWait(0.25f, [&] {
        held->Kill();
        // The assignment lets go of the old set while its own track 0 is being ticked and track 1
        // is still to come. The old set was killed, so "old end" must not be noted; the new wait
        // ends within the three frames.
        held = LumoTween::Wait(0.25f, Note("new end"));
    });
    held->Track(1)->AddWait(0.5f);
    held->Play();
    Frames(3);
    EXPECT_EQ(notes, Strings{"new end"});
}

TEST_F(TweenTest, SetsHeldOnlyByTheRunningListSurviveBeingStoppedFromTheirOwnTick) {
    // Nobody keeps these sets: once they leave the list, only the engine walk holds them, and
    // their tracks go on reading them after the callback returns.
    engine::GameObject* box = Box();
    auto killOwnTag = LumoTween::CreateSet("self");
    killOwnTag->Track(0)->AddWait(0.25f, [] { LumoTween::KillTweensWithTag("self"); });
    killOwnTag->Track(1)->AddMoveTo(box, Vector3(4, 0, 0), 1.0f, EaseType::Linear);
    killOwnTag->Play();
    // From here on the running list is the only owner, so the kill by tag inside the tick removes
    // the last lasting reference to the set.
    killOwnTag.reset();
    LumoTween::StepFunction([this](float v) {
        // Skips the call with 0 made inside StepFunction, so that EndTweens runs from within the
        // walk. It ends this very set, which notes its end action once and gets no further step.
        if (v > 0.0f) {
            notes.push_back("step");
            LumoTween::EndTweens();
        }
    }, 1.0f, EaseType::Linear, Note("step set end"));
    Frames(2);
    EXPECT_EQ(notes, (Strings{"step", "step set end"}));
    EXPECT_FLOAT_EQ(box->transform()->position().x, 0.0f) << "killed before its move was ticked";
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
}

}  // namespace
