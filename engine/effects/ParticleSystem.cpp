/*
 * Plays, steps and emits the particles of one system, held as parallel arrays whose first _count
 * entries are live. Play, Stop and the other calls mostly set flags; Step then moves the live
 * particles, emits new ones, trims to the cap and runs the stop action, in that order. New
 * particles enter through EmitSelf, which asks the shape sampler for a start point and draws the
 * start values from the system's own generator. Values that vary over a lifetime are not stored:
 * they are worked out again from the particle's age and seed.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsWorld.h"
#include "engine/effects/ParticleShapeSampler.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/platform/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// Lower bound on the duration in seconds, so a duration of zero neither divides by zero nor keeps
// a cycle from advancing.
constexpr double kMinDuration = 0.05;
// Slack on time comparisons, so a burst due at 0.5 s fires in the frame that reaches 0.5 s
// whatever the rounding of the frame times.
constexpr double kTimeSlack = 1e-6;
// Bound on emission cycles in one step (a tiny duration at a huge simulation speed).
constexpr int kMaxCyclesPerStep = 10000;

// A rate or count as a usable number: not negative, not endless.
double Amount(float value) { return std::isfinite(value) ? std::clamp(static_cast<double>(value), 0.0, 1e6) : 0.0; }

// Callers draw a random number only when the mode uses one, so changing a setting's mode also
// shifts the draws that come after it.
bool NeedsLerp(const MinMaxCurve& c) {
    return c.mode == MinMaxCurveMode::TwoConstants || c.mode == MinMaxCurveMode::TwoCurves;
}
bool NeedsLerp(const MinMaxGradient& g) {
    return g.mode == MinMaxGradientMode::TwoColors || g.mode == MinMaxGradientMode::TwoGradients;
}

// A particle's own fixed value in 0..1 for one setting (`salt`), from its seed.
float SeedLerp(uint32_t seed, uint32_t salt) {
    // A pure hash, so a particle gets the same value every frame without storing it. The top 24
    // bits are divided by their largest value, 16777215, so both 0 and 1 can come out.
    uint32_t h = seed ^ (salt * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777215.0f;
}

// One number per setting, so that a particle with a high size value does not also get a high
// gravity or colour value.
enum Salt : uint32_t { kSaltGravity = 1, kSaltVelocityX, kSaltVelocityY, kSaltVelocityZ, kSaltColor, kSaltSize };

}  // namespace

// The arrays must keep one length, as an index means the same particle in each. A new per-particle
// array has to be added here and in MoveRun.
void ParticleSystem::Store::Resize(size_t n) {
    position.resize(n);
    velocity.resize(n);
    rotation.resize(n);
    startSize.resize(n);
    size.resize(n);
    startLifetime.resize(n);
    remaining.resize(n);
    startColor.resize(n);
    color.resize(n);
    seed.resize(n);
}

// Copies front to back, so where the ranges overlap the target must lie before the source, as it
// does when Simulate closes gaps.
void ParticleSystem::Store::MoveRun(size_t from, size_t count, size_t to) {
    auto run = [from, count, to](auto& v) {
        std::copy(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + count),
                  v.begin() + static_cast<std::ptrdiff_t>(to));
    };
    run(position);
    run(velocity);
    run(rotation);
    run(startSize);
    run(size);
    run(startLifetime);
    run(remaining);
    run(startColor);
    run(color);
    run(seed);
}

ParticleSystem::ParticleSystem() : _sampler(std::make_unique<ParticleShapeSampler>()) {
    // Comes before Reseed, which mixes the creation index into the automatic seed.
    _creationIndex = EffectsWorld::Get().Add(this);
    Reseed();
}

// Defined here because the unique_ptr needs the complete ParticleShapeSampler to delete it.
ParticleSystem::~ParticleSystem() = default;

// With a fixed seed the creation index is left out, so two systems given the same seed draw the
// same numbers.
void ParticleSystem::Reseed() {
    _random.Seed(_useAutoRandomSeed ? ParticleRandom::MixSeed(Random::Seed(), _creationIndex)
                                    : ParticleRandom::MixSeed(_randomSeed, 0));
}

void ParticleSystem::SetUseAutoRandomSeed(bool value) {
    _useAutoRandomSeed = value;
    Reseed();
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    _randomSeed = seed;
    // While automatic seeding is on the seed is only stored; SetUseAutoRandomSeed(false) puts it
    // to use.
    if (!_useAutoRandomSeed) Reseed();
}

Vector3 ParticleSystem::gravity() { return Physics::gravity(); }

void ParticleSystem::ShapeModule::SetSkinnedMeshRenderer(SkinnedMeshRenderer* renderer) {
    if (!renderer) {
        skinnedMeshRenderer = nullptr;
        return;
    }
    Ref<SkinnedMeshRenderer> ref(renderer);
    auto baked = std::make_shared<Mesh>();
    // Gives the sampler the corners in world space, baked afresh at each call. The renderer is
    // looked up through the Ref each time, so one that has gone yields false. The baked mesh is
    // shared, so it is reused between calls and by copies of this function.
    skinnedMeshRenderer = [ref, baked](std::vector<Vector3>& corners) {
        SkinnedMeshRenderer* r = ref.Get();
        if (!r) return false;
        r->BakeMesh(*baked);
        const Matrix4x4 toWorld = r->transform()->localToWorldMatrix();
        const std::vector<Vector3>& v = baked->vertices();
        corners.clear();
        for (int sub = 0; sub < baked->subMeshCount(); ++sub)
            for (int index : baked->GetTriangles(sub)) corners.push_back(toWorld.MultiplyPoint3x4(v[static_cast<size_t>(index)]));
        return !corners.empty();
    };
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

// Playback waits for the next Step, so playOnAwake and other settings changed right after enabling
// still count.
void ParticleSystem::OnEnable() { _playOnEnablePending = true; }

void ParticleSystem::OnDisable() {
    _playOnEnablePending = false;
    // Disarmed so that disabling a system does not count as its playback coming to an end and run
    // the stop action later.
    _stopActionArmed = false;
    _playing = false;
    _paused = false;
    ClearSelf();
}

// ---- Calls ----

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        if (isActiveAndEnabled()) f(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>())
        if (ps->enabled()) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        // Left pending, the next Step would call PlaySelf, which lifts the pause.
        ps._playOnEnablePending = false;
        ps._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

void ParticleSystem::Emit(int count, bool withChildren) {
    ForEachSystem(withChildren, [count](ParticleSystem& ps) { ps.EmitSelf(count); });
}

void ParticleSystem::PlaySelf() {
    _playOnEnablePending = false;
    // Only a system that was playing resumes where it stood; one paused while stopped goes on to a
    // fresh start below.
    if (_paused) {
        _paused = false;
        if (_playing) return;  // resumed
    }
    if (_playing && !_emissionDone) return;  // still emitting (a finished one-shot starts again)
    // A fixed seed starts its sequence again, so each playback repeats the last; an automatic one
    // goes on with its stream and varies.
    if (!_useAutoRandomSeed) Reseed();
    _playing = true;
    _emissionDone = false;
    _time = 0.0;
    _delayLeft = 0.0;
    float delay = _main.startDelay.Evaluate(0.0f, NeedsLerp(_main.startDelay) ? _random.Value() : 0.5f);
    if (delay > 0.0f) _delayLeft = delay;
    _rateCarry = 0.0;
    _distanceCarry = 0.0;
    _burstFired.assign(_emission.bursts.size(), 0);
    // Movement made before the start must not count towards the rate over distance.
    _lastPosition = transform()->position();
    _stopActionArmed = true;
}

// Live particles live out their time unless cleared. The stop action stays armed, and Step runs it
// once isStopped() holds.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    _playOnEnablePending = false;
    _playing = false;
    _paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
}

void ParticleSystem::ClearSelf() {
    _count = 0;
    _store.Resize(0);
}

float ParticleSystem::NormalizedTime() const {
    return static_cast<float>(_time / std::max(kMinDuration, static_cast<double>(_main.duration)));
}

// Adds up to count particles at the current playback time, whether or not the system is playing.
// Points the sampler refuses are not tried again, so fewer may appear.
void ParticleSystem::EmitSelf(int count) {
    // Keeps to the room left under the cap: with 95 live of 100, a request for 10 becomes 5. If
    // the cap was lowered below the live count, the result is negative and nothing is emitted.
    count = std::min(count, std::max(0, _main.maxParticles) - _count);
    if (count <= 0) return;
    Transform* t = transform();
    _sampler->Begin(_shape, *t);
    const bool world = _main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix4x4 toWorld = world ? t->localToWorldMatrix() : Matrix4x4::Identity();
    // Directions are only rotated, never scaled, so the transform's scale does not change the
    // start speed.
    const Quaternion turn = world ? t->rotation() : Quaternion::Identity();
    const float tn = NormalizedTime();
    const MainModule& m = _main;
    auto lerp = [this](const auto& setting) { return NeedsLerp(setting) ? _random.Value() : 0.5f; };

    const size_t first = static_cast<size_t>(_count);
    // Grown for the largest possible number, then cut back to n after the loop, as refused or dead
    // particles leave their slot to the next one.
    _store.Resize(first + static_cast<size_t>(count));
    size_t n = first;
    for (int i = 0; i < count; ++i) {
        Vector3 p, d;
        if (!_sampler->Sample(_shape, _random, p, d)) continue;
        float lifetime = m.startLifetime.Evaluate(tn, lerp(m.startLifetime));
        float speed = m.startSpeed.Evaluate(tn, lerp(m.startSpeed));
        float size = m.startSize.Evaluate(tn, lerp(m.startSize));
        float rotation = m.startRotation.Evaluate(tn, lerp(m.startRotation));
        Color color = m.startColor.Evaluate(tn, lerp(m.startColor));
        // Drawn before the lifetime test, so a particle born dead uses up the same draws as a live
        // one. The order of these draws is part of what a fixed seed reproduces.
        uint32_t seed = _random.NextUInt();
        if (!(lifetime > 0.0f)) continue;  // born dead
        if (world) {
            p = toWorld.MultiplyPoint3x4(p);
            d = turn * d;
        }
        _store.position[n] = p;
        _store.velocity[n] = d * speed;
        _store.rotation[n] = rotation;
        _store.startSize[n] = size;
        _store.startLifetime[n] = lifetime;
        _store.remaining[n] = lifetime;
        _store.startColor[n] = color;
        _store.seed[n] = seed;
        ++n;
    }
    _store.Resize(n);
    _count = static_cast<int>(n);
    // Fills the current colour and size of the new particles alone; the older ones already have
    // theirs.
    UpdateCurrent(first);
}

// ---- Particles ----

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The vector grows but never shrinks, so a caller can reuse it; only as many entries as the
    // returned count are valid.
    if (out.size() < static_cast<size_t>(_count)) out.resize(static_cast<size_t>(_count));
    for (size_t i = 0; i < static_cast<size_t>(_count); ++i) {
        Particle& p = out[i];
        p.position = _store.position[i];
        p.velocity = _store.velocity[i];
        p.rotation = _store.rotation[i];
        p.startSize = _store.startSize[i];
        p.startColor = _store.startColor[i];
        p.startLifetime = _store.startLifetime[i];
        p.remainingLifetime = _store.remaining[i];
        p.randomSeed = _store.seed[i];
    }
    return _count;
}

// Replaces all live particles. A negative size takes the whole vector, and the cap still holds: 10
// particles with size -1 and maxParticles 4 leave the first 4.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    size_t n = size < 0 ? particles.size() : std::min(particles.size(), static_cast<size_t>(size));
    n = std::min(n, static_cast<size_t>(std::max(0, _main.maxParticles)));
    _store.Resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        _store.position[i] = p.position;
        _store.velocity[i] = p.velocity;
        _store.rotation[i] = p.rotation;
        _store.startSize[i] = p.startSize;
        _store.startColor[i] = p.startColor;
        _store.startLifetime[i] = std::max(p.startLifetime, 1e-6f);  // the age divides by it
        _store.remaining[i] = p.remainingLifetime;
        _store.seed[i] = p.randomSeed;
    }
    _count = static_cast<int>(n);
    UpdateCurrent(0);
}

// ---- Stepping ----

void ParticleSystem::Step(float deltaTime) {
    if (_playOnEnablePending) {
        _playOnEnablePending = false;
        if (_main.playOnAwake) PlaySelf();
    }
    if (!_paused) {
        double dt = static_cast<double>(deltaTime) * static_cast<double>(_main.simulationSpeed);
        if (dt > 0.0) {
            // Runs before emission, so particles born in this step are not aged or moved until the
            // next one.
            Simulate(static_cast<float>(dt));
            if (isEmitting()) AdvanceEmission(dt);
        }
        // Updated after emission, which measures the distance moved from the old position.
        _lastPosition = transform()->position();
        Trim();
        // A one-shot counts as playing until its last particle is gone.
        if (_playing && _emissionDone && _count == 0) _playing = false;
    }
    if (_stopActionArmed && isStopped()) {
        // Disarmed before the action runs, so a callback that calls Play can arm it again for the
        // next playback.
        _stopActionArmed = false;
        RunStopAction();
    }
}

/*
 One step of the live particles, by dt seconds:
   1. Every particle ages; those with no lifetime left die (removed at the end, order kept).
   2. Motion: p += v dt + a dt^2 / 2, v += a dt, with a the scaled gravity (exact under a
      constant acceleration, whatever the frame rate); then the velocity over lifetime moves
      p by its value times dt.
   3. The current colour and size follow the particle's age over its lifetime.
*/
void ParticleSystem::Simulate(float dt) {
    const size_t n = static_cast<size_t>(_count);
    if (n == 0) return;
    Store& s = _store;

    // 1. Age.
    size_t dead = 0;
    float* remaining = s.remaining.data();
    for (size_t i = 0; i < n; ++i) {
        remaining[i] -= dt;
        // The dead are only counted here; they still go through the motion and colour passes and
        // are removed at the end.
        dead += remaining[i] <= 0.0f ? 1 : 0;
    }

    // 2. Motion.
    const bool local = _main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Vector3* pos = s.position.data();
    Vector3* vel = s.velocity.data();
    const Vector3 g = gravity();
    const MinMaxCurve& gm = _main.gravityModifier;
    if (gm.IsConstant()) {
        Vector3 a = g * gm.constantMax;
        // Local particles are stored in the system's frame, so world gravity is turned into it.
        if (local) a = transform()->InverseTransformDirection(a);
        // Falling from rest at 9.81 for two steps of 0.5 s gives 1.22625, then 2.4525 + 1.22625,
        // in total 4.905, the same as one step of 1 s.
        const Vector3 half = a * (0.5f * dt * dt);
        const Vector3 dv = a * dt;
        for (size_t i = 0; i < n; ++i) {
            pos[i] += vel[i] * dt + half;
            vel[i] += dv;
        }
    } else {
        const float tn = NormalizedTime();
        const Vector3 down = local ? transform()->InverseTransformDirection(g) : g;
        for (size_t i = 0; i < n; ++i) {
            // The modifier is read at the system's time, not the particle's age; the seed picks
            // the particle's place between the two curves.
            Vector3 a = down * gm.Evaluate(tn, SeedLerp(s.seed[i], kSaltGravity));
            pos[i] += vel[i] * dt + a * (0.5f * dt * dt);
            vel[i] += a * dt;
        }
    }
    if (_velocityOverLifetime.enabled) {
        const auto& v = _velocityOverLifetime;
        if (v.x.IsConstant() && v.y.IsConstant() && v.z.IsConstant()) {
            // IsConstant also holds for two equal constants, so constantMax is the right value in
            // both cases. The step moves the position and leaves the stored velocity alone, so it
            // builds up no speed.
            const Vector3 step = Vector3(v.x.constantMax, v.y.constantMax, v.z.constantMax) * dt;
            for (size_t i = 0; i < n; ++i) pos[i] += step;
        } else {
            for (size_t i = 0; i < n; ++i) pos[i] += LifetimeVelocity(i) * dt;
        }
    }

    // 3. Colour and size.
    UpdateCurrent(0);

    if (dead == 0) return;
    // The survivors move down in runs (the dead are mostly the oldest, at the front), order kept.
    size_t w = 0;
    // With dead, A, B, dead, C the run A B moves to 0 and C to 2, leaving w = 3. Runs only move
    // towards the front, below the part still to be scanned, so the lifetimes read next are
    // untouched.
    for (size_t r = 0; r < n;) {
        while (r < n && remaining[r] <= 0.0f) ++r;
        size_t end = r;
        while (end < n && remaining[end] > 0.0f) ++end;
        if (end > r && w != r) s.MoveRun(r, end - r, w);
        w += end - r;
        r = end;
    }
    s.Resize(w);
    _count = static_cast<int>(w);
}

Vector3 ParticleSystem::LifetimeVelocity(size_t i) const {
    const auto& v = _velocityOverLifetime;
    if (!v.enabled) return Vector3::Zero();
    // With a lifetime of 4 and 1 left, the age is 0.75. The clamp matters for particles that died
    // in this step, whose remaining time may be below zero.
    float age = std::clamp(1.0f - _store.remaining[i] / _store.startLifetime[i], 0.0f, 1.0f);
    uint32_t seed = _store.seed[i];
    return Vector3(v.x.Evaluate(age, SeedLerp(seed, kSaltVelocityX)), v.y.Evaluate(age, SeedLerp(seed, kSaltVelocityY)),
                   v.z.Evaluate(age, SeedLerp(seed, kSaltVelocityZ)));
}

// Works from the start values each time, so the factors do not pile up from frame to frame. Covers
// the particles from index `from` to the end.
void ParticleSystem::UpdateCurrent(size_t from) {
    const size_t n = static_cast<size_t>(_count);
    Store& s = _store;
    const float* remaining = s.remaining.data();
    const float* lifetime = s.startLifetime.data();
    const Color* startColor = s.startColor.data();
    Color* color = s.color.data();
    if (_colorOverLifetime.enabled) {
        const MinMaxGradient& c = _colorOverLifetime.color;
        // A single gradient needs no random value, so it is read directly, without the mode switch
        // and the seed hash for each particle.
        if (c.mode == MinMaxGradientMode::Gradient) {
            const Gradient& g = c.gradientMax;
            for (size_t i = from; i < n; ++i)
                color[i] = startColor[i] * g.Evaluate(std::clamp(1.0f - remaining[i] / lifetime[i], 0.0f, 1.0f));
        } else {
            const bool perParticle = NeedsLerp(c);
            for (size_t i = from; i < n; ++i) {
                float age = std::clamp(1.0f - remaining[i] / lifetime[i], 0.0f, 1.0f);
                color[i] = startColor[i] * c.Evaluate(age, perParticle ? SeedLerp(s.seed[i], kSaltColor) : 0.5f);
            }
        }
    } else {
        std::copy(startColor + from, startColor + n, color + from);
    }
    const float* startSize = s.startSize.data();
    float* size = s.size.data();
    if (_sizeOverLifetime.enabled) {
        const MinMaxCurve& c = _sizeOverLifetime.size;
        const bool perParticle = NeedsLerp(c);
        for (size_t i = from; i < n; ++i) {
            float age = std::clamp(1.0f - remaining[i] / lifetime[i], 0.0f, 1.0f);
            size[i] = startSize[i] * c.Evaluate(age, perParticle ? SeedLerp(s.seed[i], kSaltSize) : 0.5f);
        }
    } else {
        std::copy(startSize + from, startSize + n, size + from);
    }
}

/*
 Emission over dt seconds of playback:
   1. The start delay is used up first; nothing is emitted during it.
   2. Rate over distance: the world distance the system moved since the last step times the rate.
   3. Then cycle by cycle: the rate over time (read at the cycle's normalised time) times the
      time spent, and every burst whose next firing falls inside the span. Fractions carry over
      to the next step; particles beyond the cap are dropped, not kept for later.
   4. At the end of the duration a looping system starts the next cycle (bursts from the first
      again); one that does not loop stops emitting.
*/
void ParticleSystem::AdvanceEmission(double dt) {
    double left = dt;
    // A step longer than the delay spends the rest on emission: 0.3 s of delay in a step of 0.5 s
    // leaves 0.2 s.
    if (_delayLeft > 0.0) {
        double used = std::min(_delayLeft, left);
        _delayLeft -= used;
        left -= used;
        if (_delayLeft > kTimeSlack * 0.01) return;
        _delayLeft = 0.0;
        if (left <= 0.0) return;
    }
    const double duration = std::max(kMinDuration, static_cast<double>(_main.duration));
    auto lerp = [this](const MinMaxCurve& c) { return NeedsLerp(c) ? _random.Value() : 0.5f; };

    if (_emission.enabled) {
        float moved = Vector3::Distance(transform()->position(), _lastPosition);
        if (moved > 0.0f) {
            float rate = _emission.rateOverDistance.Evaluate(NormalizedTime(), lerp(_emission.rateOverDistance));
            // At a rate of 4 per unit, a move of 0.4 brings 1.6: one particle now and 0.6 carried
            // over.
            _distanceCarry += Amount(rate) * std::min(static_cast<double>(moved), 1e6);
            double whole = std::floor(_distanceCarry);
            _distanceCarry -= whole;
            EmitSelf(static_cast<int>(std::min(whole, 1e6)));
        }
    }

    for (int cycles = 0; left > 0.0 && cycles < kMaxCyclesPerStep; ++cycles) {
        const double t0 = _time;
        // Stops the span at the end of the cycle: at 4.8 s of 5 with 0.5 s left, 0.2 s is used
        // here and 0.3 s goes to the next cycle.
        const double used = std::min(left, std::max(0.0, duration - t0));
        const double t1 = t0 + used;
        if (_emission.enabled) {
            float tn = static_cast<float>(t0 / duration);
            float rate = _emission.rateOverTime.Evaluate(tn, lerp(_emission.rateOverTime));
            _rateCarry += Amount(rate) * used;
            // The slack lets a sum such as 0.9999999 count as a whole particle. That can take the
            // carry just below zero, hence the max on the next line.
            double whole = std::floor(_rateCarry + kTimeSlack);
            _rateCarry = std::max(0.0, _rateCarry - whole);
            EmitSelf(static_cast<int>(std::min(whole, 1e6)));

            // Bursts may be added during playback; new entries start with no firings.
            _burstFired.resize(_emission.bursts.size(), 0);
            for (size_t b = 0; b < _emission.bursts.size(); ++b) {
                const Burst& burst = _emission.bursts[b];
                // The lower bound keeps the firing times moving forward, so the loop ends even
                // when cycleCount puts no limit on it.
                const double interval = std::max(0.0001, static_cast<double>(burst.repeatInterval));
                while (burst.cycleCount <= 0 || _burstFired[b] < burst.cycleCount) {
                    // With time 0, interval 0.5 and duration 1, a looping cycle fires at 0 and
                    // 0.5, while a one-shot also fires at 1.
                    double at = static_cast<double>(burst.time) + _burstFired[b] * interval;
                    // The end of a looping cycle is the start of the next one.
                    bool pastEnd = _main.loop ? at >= duration - kTimeSlack : at > duration + kTimeSlack;
                    if (at > t1 + kTimeSlack || pastEnd) break;
                    // Counted before emitting, so a firing cut short by the cap is not repeated.
                    ++_burstFired[b];
                    float count = burst.count.Evaluate(tn, lerp(burst.count));
                    EmitSelf(static_cast<int>(std::lround(Amount(count))));
                }
            }
        }
        _time = t1;
        left -= used;
        if (_time >= duration - kTimeSlack) {
            if (!_main.loop) {
                _time = duration;
                _emissionDone = true;
                return;
            }
            _time = 0.0;
            std::fill(_burstFired.begin(), _burstFired.end(), 0);
            // What is left is rounding of the frame times: the next cycle starts next step.
            if (left <= kTimeSlack) return;
        }
    }
}

// Needed when maxParticles is lowered during playback. Cuts from the end of the arrays, where new
// particles are added.
void ParticleSystem::Trim() {
    size_t cap = static_cast<size_t>(std::max(0, _main.maxParticles));
    if (static_cast<size_t>(_count) <= cap) return;
    _store.Resize(cap);
    _count = static_cast<int>(cap);
}

void ParticleSystem::RunStopAction() {
    switch (_main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (_stoppedCallback) {
                // The call runs on a copy, so the callback may replace _stoppedCallback while it
                // is running. The Ref lets the owner be looked up again instead of holding a bare
                // pointer.
                auto callback = _stoppedCallback;
                Ref<ParticleSystem> self(this);
                EngineState::Guarded("ParticleSystem stopped callback",
                                     [self] { return static_cast<const Object*>(self.Get()); }, callback);
            }
            break;
    }
}

}  // namespace engine
