/*
 * Drives particle systems frame by frame and checks counts, clocks, states and positions against
 * values worked out by hand. The clock is the fixture's 60 frames a second, so a time in seconds
 * times 60 gives the frame at which something is due. Systems are configured first, then played or
 * made to emit directly, and then stepped. Long lifetimes turn the live count into a running total
 * of births. The last tests deal with the random streams: they compare start positions between
 * runs and check that the shared generator is left alone.
 */
#include <cmath>
#include <vector>

#include "tests/engine/effects/EffectsFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;
using effectstest::EffectsTest;

using ParticleSystemTest = EffectsTest;

TEST_F(ParticleSystemTest, PlaysOnTheFirstStepAfterItIsEnabledAndRunsInTheEffectsStage) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    EXPECT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr);
    EXPECT_FALSE(ps->isPlaying());  // settings made now still count
    ps->emission().rateOverTime = 60.0f;
    Frames(1);
    EXPECT_TRUE(ps->isPlaying());
    // 60 a second over one frame of 1/60 s is exactly one particle, so the first step already
    // emits.
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->time(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NE(engine->DescribeStage(FrameStage::Effects).find("Effects"), std::string::npos);
}

// The rate gives 8 particles a frame, so 60 is reached in the eighth frame (7 x 8 = 56). From then
// on the count must stay full. When the first ones die after 60 frames, the same step has to fill
// their places, or the count would dip.
TEST_F(ParticleSystemTest, TheCapHoldsUnderARateEightTimesTooHigh) {
    ParticleSystem* ps = Quiet("Capped");
    ps->main().maxParticles = 60;
    ps->main().startLifetime = 1.0f;
    ps->emission().rateOverTime = 480.0f;  // 480 a second for 1 s: eight times the cap
    ps->Play();
    int highest = 0;
    for (int frame = 1; frame <= 180; ++frame) {
        Frames(1);
        highest = std::max(highest, ps->particleCount());
        if (frame >= 8) {
            EXPECT_EQ(ps->particleCount(), 60) << "frame " << frame;
        }
    }
    EXPECT_EQ(highest, 60);
    // Dropped, not queued: once the rate stops, the particles die out after one lifetime.
    ps->emission().rateOverTime = 0.0f;
    // One frame more than the lifetime of 60 frames, so the newest particles have run out too.
    Frames(61);
    EXPECT_EQ(ps->particleCount(), 0);
    // A lower cap drops the newest at once.
    ps->Emit(40);
    ps->main().maxParticles = 10;
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, ANewStartColourReachesOnlyNewParticles) {
    ParticleSystem* ps = Quiet("Tint");
    ps->main().startColor = Color::Red();
    ps->Play();
    ps->Emit(3);
    Frames(2);
    ps->main().startColor = Color::Blue();
    ps->Emit(2);
    Frames(2);
    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(ps->GetParticles(particles), 5);
    // GetParticles lists the oldest first, so the three red ones come before the two blue ones.
    // The start colour is kept per particle and not looked up again from the module.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(particles[i].startColor, i < 3 ? Color::Red() : Color::Blue()) << i;
}

// Playing and stopped are not opposites. After a plain stop, or during a pause, live particles
// remain and both are false. Stopped needs emission to have ended and no particle to be left.
TEST_F(ParticleSystemTest, StopClearAndWhatTheStateSaysAfterEach) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> act;
        bool playing, stopped;
        int count;  // -1: some left
    };
    const std::vector<Case> cases = {
        {"stop emitting", [](ParticleSystem& p) { p.Stop(); }, false, false, -1},
        {"stop and clear", [](ParticleSystem& p) { p.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); },
         false, true, 0},
        {"clear while playing", [](ParticleSystem& p) { p.Clear(); }, true, false, 0},
        {"stop, then clear", [](ParticleSystem& p) { p.Stop(); p.Clear(); }, false, true, 0},
        {"pause", [](ParticleSystem& p) { p.Pause(); }, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* ps = Quiet(c.name);
        ps->main().startLifetime = 0.5f;
        ps->emission().rateOverTime = 60.0f;
        ps->Play();
        // Ten frames are well short of the 30 frame lifetime, so there are live particles for the
        // action to work on.
        Frames(10);
        ASSERT_GT(ps->particleCount(), 0);
        c.act(*ps);
        EXPECT_EQ(ps->isPlaying(), c.playing);
        EXPECT_EQ(ps->isStopped(), c.stopped);
        if (c.count >= 0) {
            EXPECT_EQ(ps->particleCount(), c.count);
        } else {
            EXPECT_GT(ps->particleCount(), 0);
        }
        // One more step must not bring a stopped or paused system back to playing, nor end one
        // that was only cleared.
        Frames(1);
        EXPECT_EQ(ps->isPlaying(), c.playing);
    }
}

TEST_F(ParticleSystemTest, AfterStopEmittingIsStoppedTurnsTrueWhenTheLastParticleDies) {
    ParticleSystem* ps = Quiet("Fading");
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 60.0f;
    ps->Play();
    // As long as one lifetime, so the oldest particles are about to die and the next frame already
    // shows a lower count.
    Frames(30);
    ps->Stop();
    int live = ps->particleCount();
    Frames(1);
    EXPECT_LT(ps->particleCount(), live);  // nothing new, the old ones still age
    EXPECT_FALSE(ps->isEmitting());
    // With the frame above this makes 30 since the stop, the full lifetime of the last particle
    // born.
    Frames(29);
    EXPECT_TRUE(ps->isStopped());
    // Pause freezes; Play resumes from where it was.
    ps->Play();
    Frames(12);
    float t = ps->time();
    int n = ps->particleCount();
    ps->Pause();
    Frames(20);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FLOAT_EQ(ps->time(), t);
    EXPECT_EQ(ps->particleCount(), n);
    ps->Play();
    Frames(1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->time(), t + 1.0f / 60.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, AOneShotEndsAfterItsDurationAndLastParticleThenRunsItsStopAction) {
    for (auto action : {ParticleSystemStopAction::None, ParticleSystemStopAction::Disable,
                        ParticleSystemStopAction::Destroy, ParticleSystemStopAction::Callback}) {
        SCOPED_TRACE(static_cast<int>(action));
        ParticleSystem* ps = Quiet("OneShot");
        ps->main().loop = false;
        ps->main().duration = 1.0f;
        ps->main().startLifetime = 0.5f;
        ps->main().stopAction = action;
        ps->emission().rateOverTime = 50.0f;
        int called = 0;
        ps->SetStoppedCallback([&called] { ++called; });
        // The Ref turns false once the object is destroyed, while the plain ps pointer would
        // dangle. That is why the loop continues on an empty Ref before touching ps again.
        Ref<GameObject> go = ps->gameObject();
        ps->Play();
        Frames(66);  // 1.1 s: past the duration, particles still alive
        ASSERT_TRUE(go);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_GT(ps->particleCount(), 0);
        Frames(30);  // 1.6 s: the last one born by 1 s has died
        EXPECT_EQ(static_cast<bool>(go), action != ParticleSystemStopAction::Destroy);
        if (!go) continue;
        EXPECT_TRUE(ps->isStopped());
        EXPECT_EQ(go->activeSelf(), action != ParticleSystemStopAction::Disable);
        EXPECT_EQ(called, action == ParticleSystemStopAction::Callback ? 1 : 0);
        Frames(10);
        EXPECT_EQ(called, action == ParticleSystemStopAction::Callback ? 1 : 0);  // once per play
        // The callback refers to this pass's counter, so the system goes before the counter does.
        Object::DestroyImmediate(go.Get());
    }
}

TEST_F(ParticleSystemTest, StopAndClearRunsTheStopActionInTheNextEffectsStage) {
    ParticleSystem* ps = Quiet("Splash");
    ps->main().stopAction = ParticleSystemStopAction::Disable;
    ps->main().startLifetime = 5.0f;
    ps->Play();
    ps->Emit(5);
    Frames(1);
    // The particles vanish at once, but the stop action waits for the next step. Code that calls
    // Stop can therefore still use the object straight afterwards.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirExactTimesAndCycles) {
    ParticleSystem* ps = Quiet("Bursts");
    ps->main().loop = false;
    ps->main().duration = 2.0f;
    ps->main().startLifetime = 100.0f;
    // The first burst has three cycles 0.25 s apart, at 0.5, 0.75 and 1 s, with 10 particles each.
    // With the single particle at 0 s the total is 1, 11, 21 and then 31.
    ps->emission().bursts = {ParticleSystem::Burst(0.5f, 10.0f, 3, 0.25f), ParticleSystem::Burst(0.0f, 1.0f)};
    ps->Play();
    // Frames at 60 a second: frame 30 reaches 0.5 s, 45 reaches 0.75 s, 60 reaches 1 s.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {29, 1}, {30, 11}, {44, 11}, {45, 21},
                                                       {59, 21}, {60, 31}, {150, 31}};
    int frame = 0;
    for (auto [at, count] : expected) {
        // Steps only the frames still missing, since the listed numbers count from Play.
        Frames(at - frame);
        frame = at;
        EXPECT_EQ(ps->particleCount(), count) << "frame " << at;
    }
    // A looping system fires its bursts again every cycle.
    ParticleSystem* loop = Quiet("Loop");
    loop->main().duration = 1.0f;
    loop->main().startLifetime = 100.0f;
    // A cycle count of 0 repeats the burst until the system's own cycle ends. One cycle of 1 s
    // thus gives 5 + 2 = 7 particles.
    loop->emission().bursts = {ParticleSystem::Burst(0.0f, 5.0f), ParticleSystem::Burst(0.5f, 2.0f, 0, 0.5f)};
    loop->Play();
    Frames(1);
    EXPECT_EQ(loop->particleCount(), 5);
    Frames(59);
    EXPECT_EQ(loop->particleCount(), 7);  // 0 s and 0.5 s (the repeat at 1 s lies outside the cycle)
    // Frame 60 ends exactly at 1 s and does not yet fire the next cycle's first burst; frame 61
    // does.
    Frames(1);
    EXPECT_EQ(loop->particleCount(), 12);
    Frames(120);
    // Frame 181 is just past 3 s: three whole cycles of 7 and the first 5 of the fourth.
    EXPECT_EQ(loop->particleCount(), 26);
}

TEST_F(ParticleSystemTest, PlayGoesOnWhileEmittingAndStartsAFinishedOneShotAgain) {
    ParticleSystem* ps = Quiet("Smack");
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 10.0f;
    ps->emission().bursts = {ParticleSystem::Burst(0.0f, 5.0f)};
    ps->Play();
    Frames(30);
    ps->Play();  // still emitting: nothing changes
    // A restart would have put the clock back to 0.
    EXPECT_NEAR(ps->time(), 0.5f, 1e-5f);
    // 70 frames in all, about 1.17 s, which is past the duration while the particles still live
    // for 10 s.
    Frames(40);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();  // a second hit
    Frames(1);
    // Playing again keeps the five old particles and adds a new burst of five.
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isEmitting());
}

// The path must match start + v t + g t² / 2 and not a sum of simple steps. At frame 30 the fall
// is 15 x 0.25 / 2 = 1.875. Moving by the end velocity of each frame would overshoot by about
// 0.06, far beyond the tolerance.
TEST_F(ParticleSystemTest, AGravityModifierFollowsTheClosedForm) {
    Physics::SetGravity(Vector3(0, -50, 0));
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSystem* ps = Quiet("Fall");
        ps->transform()->SetPosition(Vector3(1, 2, 3));
        ps->main().simulationSpace = space;
        ps->main().gravityModifier = 0.3f;
        ps->main().startSpeed = 4.0f;  // along +z
        ps->main().startLifetime = 100.0f;
        // Emit works without Play: the particles still move and age while the system itself is not
        // playing.
        ps->Emit(1);
        // Local particles are stored relative to the system, so they start at zero wherever it
        // stands.
        Vector3 origin = space == ParticleSystemSimulationSpace::World ? Vector3(1, 2, 3) : Vector3::Zero();
        std::vector<ParticleSystem::Particle> p;
        int frame = 0;
        for (int at : {1, 7, 30, 90}) {
            Frames(at - frame);
            frame = at;
            ASSERT_EQ(ps->GetParticles(p), 1);
            float t = static_cast<float>(at) / 60.0f;
            Vector3 expected = origin + Vector3(0, 0, 4) * t + Vector3(0, -50 * 0.3f, 0) * (0.5f * t * t);
            EXPECT_NEAR(p[0].position.y, expected.y, 1e-3f * (1 + std::abs(expected.y))) << at;
            EXPECT_NEAR(p[0].position.z, expected.z, 1e-4f * (1 + expected.z)) << at;
            EXPECT_NEAR(p[0].velocity.y, -15.0f * t, 1e-3f) << at;
        }
    }
}

TEST_F(ParticleSystemTest, VelocityOverLifetimeSwitchedOnAndOff) {
    ParticleSystem* ps = Quiet("Suds");
    ps->main().startLifetime = 100.0f;
    auto& vol = ps->velocityOverLifetime();
    vol.x = 3.0f;
    // A flat curve at 2 with multiplier 1, so y moves at 2 a second at any age.
    vol.y = MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 2.0f));
    ps->Emit(1);
    std::vector<ParticleSystem::Particle> p;
    Frames(60);
    ps->GetParticles(p);
    EXPECT_EQ(p[0].position, Vector3::Zero());  // off by default
    vol.enabled = true;
    Frames(60);
    ps->GetParticles(p);
    EXPECT_NEAR(p[0].position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p[0].position.y, 2.0f, 1e-3f);
    // The module's speed moves the particle but is not written into its own velocity. Otherwise it
    // would grow with each frame, and switching the module off would not stop the motion.
    EXPECT_EQ(p[0].velocity, Vector3::Zero());  // added, never accumulated
    vol.enabled = false;
    Frames(60);
    ps->GetParticles(p);
    // Still 3 after another second with the module off.
    EXPECT_NEAR(p[0].position.x, 3.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, ChildrenFollowTheCallsUnlessToldNot) {
    // The tree is parent, child, grandchild, plus an inactive second child. Calls reach the whole
    // active part of it, not only the direct children.
    ParticleSystem* parent = Quiet("Splash");
    ParticleSystem* child = Quiet("Drops", parent->transform());
    ParticleSystem* grandchild = Quiet("Mist", child->transform());
    ParticleSystem* inactive = Quiet("Off", parent->transform());
    inactive->gameObject()->SetActive(false);
    for (auto* ps : {parent, child, grandchild, inactive}) ps->main().startLifetime = 10.0f;

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());
    parent->Emit(2);
    EXPECT_EQ(grandchild->particleCount(), 2);
    parent->Pause();
    EXPECT_TRUE(grandchild->isPaused());
    parent->Play();
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // A plain stop leaves the two emitted particles alive; the Clear below removes them and so
    // makes the family fully stopped.
    EXPECT_EQ(child->particleCount(), 2);
    parent->Clear();
    EXPECT_TRUE(grandchild->isStopped());

    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Starts the child and, through it, the grandchild, so that there is something the parent's
    // own stop must leave running.
    child->Play();
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(grandchild->isPlaying());
    parent->Emit(3, false);
    EXPECT_EQ(parent->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DisablingClearsAndEnablingPlaysAgainOnAwake) {
    auto* ps = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
    ps->emission().rateOverTime = 100.0f;
    Frames(30);
    ASSERT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    // Disabling ends the system at once, without waiting for a frame.
    EXPECT_TRUE(ps->isStopped());
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(ps->isPlaying());
    // One step on the clock, so play began afresh and did not resume at the half second reached
    // before.
    EXPECT_NEAR(ps->time(), 1.0f / 60.0f, 1e-6f);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndTimeScaleSetTheStep) {
    ParticleSystem* fast = Quiet("Fast");
    fast->main().simulationSpeed = 2.0f;
    ParticleSystem* slow = Quiet("Slow");
    slow->main().simulationSpeed = 0.03f;
    fast->Play();
    slow->Play();
    Frames(30);
    // 30 frames are 0.5 s: twice that is 1 s for the fast system, and 0.03 of it is 0.015 s for
    // the slow one.
    EXPECT_NEAR(fast->time(), 1.0f, 1e-4f);
    EXPECT_NEAR(slow->time(), 0.015f, 1e-5f);
    // With the time scale at 0 frames still run, but their step is zero and the clocks stand
    // still.
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(fast->time(), 1.0f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, SetParticlesSteersAndEndsParticles) {
    ParticleSystem* ps = Quiet("Award");
    ps->main().startLifetime = 10.0f;
    ps->main().maxParticles = 4;
    ps->Emit(3);
    std::vector<ParticleSystem::Particle> p(8);  // a larger scratch array keeps its size
    ASSERT_EQ(ps->GetParticles(p), 3);
    EXPECT_EQ(p.size(), 8u);
    p[0].position = Vector3(5, 0, 0);
    p[0].velocity = Vector3(0, 60, 0);
    p[1].remainingLifetime = 0.0f;
    // The count limits the call to the three real entries; the other five are unused scratch
    // space.
    ps->SetParticles(p, 3);
    // A particle whose lifetime was set to 0 still counts until the next step removes it.
    EXPECT_EQ(ps->particleCount(), 3);
    Frames(1);
    std::vector<ParticleSystem::Particle> q;
    ASSERT_EQ(ps->GetParticles(q), 2);
    // 60 units a second for one frame moves it by 1.
    EXPECT_NEAR(q[0].position.y, 1.0f, 1e-5f);
    // The vector now goes in whole, eight entries against a cap of 4.
    ps->SetParticles(p);  // beyond the cap: the first four
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StartDelayHoldsEmission) {
    ParticleSystem* ps = Quiet("Late");
    ps->main().startDelay = 0.5f;
    ps->emission().bursts = {ParticleSystem::Burst(0.0f, 4.0f)};
    ps->Play();
    // 29 frames are about 0.483 s, just inside the delay. The system's clock stays at 0 until the
    // delay is over.
    Frames(29);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // Two frames, so that the check does not depend on rounding at exactly 0.5 s.
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, RateOverDistanceFollowsTheMovement) {
    ParticleSystem* ps = Quiet("Footprints");
    ps->main().startLifetime = 100.0f;
    ps->emission().rateOverDistance = 2.0f;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Play();
    Frames(10);
    // Standing still emits nothing.
    EXPECT_EQ(ps->particleCount(), 0);
    for (int i = 0; i < 10; ++i) {
        // Half a unit at 2 particles a unit makes one particle a frame, ten over the loop.
        ps->transform()->Translate(Vector3(0.5f, 0, 0));
        Frames(1);
    }
    EXPECT_EQ(ps->particleCount(), 10);
}

// ---- Generators ----

std::vector<Vector3> Positions(ParticleSystem* ps) {
    std::vector<ParticleSystem::Particle> p;
    // Uses the returned count and not the vector's size, which may be larger than the number of
    // live particles.
    int n = ps->GetParticles(p);
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) out.push_back(p[static_cast<size_t>(i)].position);
    return out;
}

ParticleSystem* Spray(const char* name) {
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    // A random speed and a sphere make the particles depend on random numbers. Quiet's fixed
    // settings would look the same with any stream.
    ps->main().startSpeed = MinMaxCurve(1.0f, 3.0f);
    ps->main().startLifetime = 100.0f;
    ps->shape().shapeType = ParticleSystemShapeType::Sphere;
    return ps;
}

TEST_F(ParticleSystemTest, TheSharedGeneratorIsNeverTouched) {
    Random::SetSeed(99);
    // The first number after seeding is the reference. The generator is then seeded again, so it
    // must give the same number after all the particle work, unless something drew from it in
    // between.
    uint32_t first = Random::NextUInt();
    Random::SetSeed(99);
    ParticleSystem* ps = Spray("Confetti");
    ps->main().startColor = MinMaxGradient(Color::Red(), Color::Blue());
    ps->emission().rateOverTime = 500.0f;
    ps->Play();
    ps->Emit(100);
    Frames(30);
    // Proves that the rate emission ran as well as the direct Emit, so the check below is not
    // passed by an idle system.
    ASSERT_GT(ps->particleCount(), 100);
    EXPECT_EQ(Random::NextUInt(), first);
    EXPECT_EQ(Random::Seed(), 99u);
}

TEST_F(ParticleSystemTest, StreamsDependOnTheRunSeedCreationOrderOrTheSystemsOwnSeed) {
    auto run = [this](uint64_t seed, bool fixed) {
        // The old engine is destroyed before the new one is built. Assigning straight away would
        // construct the second while the first still exists.
        engine.reset();
        engine = std::make_unique<Engine>();
        // Seeded before the systems are created, so their streams can take this seed into account.
        Random::SetSeed(seed);
        ParticleSystem* a = Spray("A");
        ParticleSystem* b = Spray("B");
        if (fixed) {
            a->SetUseAutoRandomSeed(false);
            a->SetRandomSeed(7);
            b->SetUseAutoRandomSeed(false);
            b->SetRandomSeed(7);
        }
        a->Emit(5);
        b->Emit(5);
        // Plain copies of the positions, so they outlive the engine that the next run destroys.
        return std::make_pair(Positions(a), Positions(b));
    };
    auto one = run(1, false);
    EXPECT_EQ(run(1, false), one);          // repeatable
    EXPECT_NE(one.first, one.second);       // creation order gives each its own stream
    EXPECT_NE(run(2, false).first, one.first);  // the run's seed counts
    auto fixed = run(1, true);
    EXPECT_EQ(fixed.first, fixed.second);   // the same seed in the data, the same stream
    // With a seed of its own, a system ignores the run's seed: 1 and 2 give the same points.
    EXPECT_EQ(run(2, true).first, fixed.first);
}

}  // namespace
