#pragma once
// ParticleSystem: a CPU particle simulation on a GameObject. Its settings are plain modules
// (main, emission, shape, velocity, colour and size over lifetime) changed in place:
//
//     auto* ps = go->AddComponent<engine::ParticleSystem>();
//     ps->main().startColor = engine::Color::Red();        // reaches particles born from now on
//     ps->main().maxParticles = 250;
//     ps->emission().rateOverTime = 80.0f;
//     ps->Play();
//
// Life: a system in an active object with playOnAwake starts playing at its first step after it
// is enabled (so settings made right after AddComponent apply); disabling its object or
// component stops it and clears its particles. While playing, the playback time runs from 0 to
// `duration` (after `startDelay`), emission adds particles at its rates and bursts, and a
// looping system starts the next cycle; a system that does not loop stops emitting at the end
// of its duration and stops once its last particle has died. Stop() ends playing at once
// (isPlaying false); isStopped turns true once no particle lives. When a system that was played
// reaches isStopped, its stop action runs (none, disable its object, destroy its object, or its
// stopped callback), in the effects stage.
//
// Stepping: every active system steps once a frame in FrameStage::Effects, in creation order,
// by the frame's scaled time times its simulationSpeed; a paused system does not move.
// Emission beyond maxParticles is dropped; lowering maxParticles drops the newest particles.
//
// Particles live in the simulation space: relative to the system's transform (Local, the
// transform's scale included) or in world space (World). Gravity is gravity() times the
// gravity modifier, turned into the simulation space; motion under it is integrated exactly.
//
// Random numbers come from the system's own generator, seeded from the run's seed
// (engine::Random::Seed(), read only) and the system's creation order in its engine, or from
// randomSeed when useAutoRandomSeed is off (then every play from a stop starts the same
// sequence). The shared generator is never used.
//
// Play, Stop, Pause, Clear and Emit reach the systems of the active objects below this one too,
// unless withChildren is false; they do nothing to a system whose object is inactive.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/effects/MinMaxCurve.h"
#include "engine/effects/MinMaxGradient.h"
#include "engine/effects/ParticleRandom.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;
class ParticleShapeSampler;
class SkinnedMeshRenderer;
class Sprite;
class Texture2D;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// Sphere, Hemisphere (+z half) and Cone (around +z) emit outward; Box emits along +z from its
// volume; Circle (XY plane) outward; SingleSidedEdge along +y from a line on x; Mesh and
// SkinnedMeshRenderer along the surface normal; Sprite along -z from the sprite's rectangle.
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, SingleSidedEdge, Mesh, SkinnedMeshRenderer, Sprite };
enum class ParticleSystemMeshShapeType { Vertex, Edge, Triangle };

class ParticleSystem : public Component {
public:
    // One live particle as GetParticles and SetParticles see it. Positions and velocities are in
    // the simulation space; rotation in degrees about the view axis.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float rotation = 0.0f;
        float startSize = 1.0f;
        Color startColor = Color::White();
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        uint32_t randomSeed = 0;
    };

    struct MainModule {
        float duration = 5.0f;  // seconds, at least 0.05
        bool loop = true;
        // The start values are read at the system's normalised time (time / duration).
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;  // degrees
        MinMaxGradient startColor = Color::White();
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    // `count` particles at `time` seconds of each cycle of the system, then again every
    // `repeatInterval` seconds until `cycleCount` have fired (0: no end) within the duration.
    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        int cycleCount = 1;
        float repeatInterval = 0.01f;

        Burst() = default;
        Burst(float time, MinMaxCurve count, int cycleCount = 1, float repeatInterval = 0.01f)
            : time(time), count(std::move(count)), cycleCount(cycleCount), repeatInterval(repeatInterval) {}
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;      // particles a second
        MinMaxCurve rateOverDistance = 0.0f;   // particles a world unit the system moves
        std::vector<Burst> bursts;
    };

    // Baked world-space triangles of a skinned mesh, three corners each (see
    // ShapeModule::SetSkinnedMeshRenderer). Empty or false: nothing to emit from.
    using SkinnedMeshSource = std::function<bool(std::vector<Vector3>& worldCorners)>;

    // Where particles start and which way they go, in the system's local frame. With the module
    // off, particles start at the system's origin going along +z.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        // 0 emits from the surface (edge), 1 from the whole volume (area).
        float radiusThickness = 1.0f;
        float angle = 25.0f;  // cone, degrees
        float arc = 360.0f;   // cone and circle, degrees from +x counter-clockwise
        Vector3 scale = Vector3::One();  // box size
        std::shared_ptr<Mesh> mesh;
        ParticleSystemMeshShapeType meshShapeType = ParticleSystemMeshShapeType::Triangle;
        SkinnedMeshSource skinnedMeshRenderer;
        // Emits from that renderer's posed mesh (SkinnedMeshRenderer::BakeMesh, every sub-mesh)
        // at each emission, through a weak handle: once the renderer is gone there is nothing
        // to emit from. Null clears the source. Does not change shapeType.
        void SetSkinnedMeshRenderer(SkinnedMeshRenderer* renderer);
        std::shared_ptr<Sprite> sprite;
        // A mask for the Sprite and Mesh shapes (by their uv): a particle whose start point
        // reads an alpha below textureClipThreshold is not emitted.
        std::shared_ptr<Texture2D> texture;
        float textureClipThreshold = 0.0f;
    };

    // Added to the particle's own velocity (not accumulated), read at the particle's age over
    // its lifetime, in the simulation space.
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x = 0.0f;
        MinMaxCurve y = 0.0f;
        MinMaxCurve z = 0.0f;
    };

    // Multiplies the start colour, read at the particle's age over its lifetime.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color = Color::White();
    };

    // Multiplies the start size, read at the particle's age over its lifetime.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }
    ShapeModule& shape() { return _shape; }
    const ShapeModule& shape() const { return _shape; }
    VelocityOverLifetimeModule& velocityOverLifetime() { return _velocityOverLifetime; }
    const VelocityOverLifetimeModule& velocityOverLifetime() const { return _velocityOverLifetime; }
    ColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return _colorOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return _sizeOverLifetime; }
    const SizeOverLifetimeModule& sizeOverLifetime() const { return _sizeOverLifetime; }

    bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool value);
    uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(uint32_t seed);

    // Starts playing (time 0, start delay, bursts from the first), or resumes a paused system; a
    // system still emitting goes on as it is (one that no longer emits starts again). Living
    // particles stay.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes time, emission and particles until Play.
    void Pause(bool withChildren = true);
    // Removes every particle; the play state stays.
    void Clear(bool withChildren = true);
    // Emits `count` particles now with the current settings, playing or not (the cap holds).
    void Emit(int count, bool withChildren = true);

    bool isPlaying() const { return _playing && !_paused; }
    bool isEmitting() const { return _playing && !_paused && !_emissionDone; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused && _count == 0; }
    int particleCount() const { return _count; }
    // The playback time within the current cycle, in seconds.
    float time() const { return static_cast<float>(_time); }

    // Copies the live particles into `out` (grown when smaller, never shrunk) and returns
    // their number.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `size` of `particles` (all when negative), at
    // most maxParticles; particles with no remaining lifetime die at the next step.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);

    // Called as the Callback stop action.
    void SetStoppedCallback(std::function<void()> callback) { _stoppedCallback = std::move(callback); }

    // The gravity that gravity modifiers scale: the physics world's (Physics::gravity).
    static Vector3 gravity();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EffectsWorld;
    friend class ParticleSystemRenderer;

    // Structure of arrays, `_count` long.
    struct Store {
        std::vector<Vector3> position, velocity;
        std::vector<float> rotation, startSize, size, startLifetime, remaining;
        std::vector<Color> startColor, color;
        std::vector<uint32_t> seed;
        void Resize(size_t n);
        // Moves `count` particles from `from` down to `to` (to < from).
        void MoveRun(size_t from, size_t count, size_t to);
    };

    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void EmitSelf(int count);
    void Reseed();

    // One frame of the effects stage.
    void Step(float deltaTime);
    void Simulate(float dt);
    void AdvanceEmission(double dt);
    void Trim();
    void RunStopAction();
    float NormalizedTime() const;
    void UpdateCurrent(size_t from);
    // The velocity over lifetime of particle i now (zero with the module off).
    Vector3 LifetimeVelocity(size_t i) const;

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    VelocityOverLifetimeModule _velocityOverLifetime;
    ColorOverLifetimeModule _colorOverLifetime;
    SizeOverLifetimeModule _sizeOverLifetime;

    bool _useAutoRandomSeed = true;
    uint32_t _randomSeed = 0;
    uint64_t _creationIndex = 0;
    ParticleRandom _random;
    std::unique_ptr<ParticleShapeSampler> _sampler;

    Store _store;
    int _count = 0;

    bool _playing = false;
    bool _paused = false;
    bool _emissionDone = false;
    bool _playOnEnablePending = false;
    bool _stopActionArmed = false;
    double _time = 0.0;
    double _delayLeft = 0.0;
    double _rateCarry = 0.0;
    double _distanceCarry = 0.0;
    Vector3 _lastPosition;
    std::vector<int> _burstFired;
    std::function<void()> _stoppedCallback;
};

}  // namespace engine
