// The navigation probe scene "NavProbe": a 30 x 30 floor centred on the origin (top at y 0), a
// 1-unit wall along x 0 with a gap at z 11 to 15, a strip of area 3 over x 10 to 12, and 30
// agents of radius 0.3 that walk from seeded points west of the wall to seeded points east of it.
// When every agent has arrived it logs "[NavProbe] all 30 agents arrived" and closes the gap
// with the carving obstacle "ProbeGate".
//
// An orthographic camera looks straight down on it all, drawn as plain shapes on the probe's
// shape layer, which the surface leaves out of its build: the floor grey, the wall brown, the
// strip yellow, the agents blue balls and the gate red.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "runner/probes/ProbeShapes.h"

namespace {

constexpr int kAgents = 30;
constexpr int kShapeLayer = 30;  // the shapes drawn for the screenshot, not built into the mesh

// A shape child of `parent`, `offset` from it, on the shape layer.
engine::GameObject* Shape(engine::GameObject* parent, const engine::Vector3& offset) {
    engine::GameObject* go = engine::GameObject::Create(parent->name() + "Shape", parent->transform());
    go->transform()->SetLocalPosition(offset);
    go->SetLayer(kShapeLayer);
    return go;
}

// PCG32 of the probe's own, seeded from the run's seed, so the points do not depend on who else
// draws from the shared generator.
class Pcg {
public:
    explicit Pcg(uint64_t seed) {
        Next();
        _state += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = _state;
        _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }

private:
    uint64_t _state = 0;
};

// Points in [x0, x1] x [-14, 14], at least `spacing` apart.
std::vector<engine::Vector3> Points(Pcg& rng, float x0, float x1, float spacing) {
    std::vector<engine::Vector3> out;
    while (static_cast<int>(out.size()) < kAgents) {
        engine::Vector3 p(rng.Range(x0, x1), 0.0f, rng.Range(-14.0f, 14.0f));
        bool clear = true;
        for (const auto& q : out)
            if (engine::Vector3::Distance(p, q) < spacing) clear = false;
        if (clear) out.push_back(p);
    }
    return out;
}

class NavProbe : public engine::Component {
public:
    std::vector<engine::Ref<engine::NavMeshAgent>> agents;
    std::vector<engine::Vector3> destinations;

protected:
    void Start() override {
        for (size_t i = 0; i < agents.size(); ++i)
            if (auto* a = agents[i].Get()) a->SetDestination(destinations[i]);
    }
    void Update() override {
        if (_done) return;
        for (auto& ref : agents) {
            engine::NavMeshAgent* a = ref.Get();
            if (!a || a->pathPending() || !a->hasPath() || a->remainingDistance() > a->stoppingDistance()) return;
        }
        _done = true;
        engine::Log::Info("[NavProbe] all " + std::to_string(kAgents) + " agents arrived");
        engine::GameObject* gate = engine::GameObject::Create("ProbeGate");
        gate->transform()->SetPosition(engine::Vector3(0.0f, 1.0f, 13.0f));
        auto* obstacle = gate->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize(engine::Vector3(1.0f, 2.0f, 4.0f));
        obstacle->SetCarving(true);
        ProbeShapes::AddBox(Shape(gate, engine::Vector3(0.0f, 0.0f, 0.0f)), engine::Vector3(1.0f, 2.0f, 4.0f),
                            engine::Color(0.9f, 0.2f, 0.2f, 1.0f));
    }

private:
    bool _done = false;
};

engine::GameObject* Block(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                          const engine::Color& color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(center);
    go->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(size));
    ProbeShapes::AddBox(Shape(go, engine::Vector3(0.0f, 0.0f, 0.0f)), size, color);
    return go;
}

void BuildNavProbe(engine::Scene&) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(engine::Vector3(0.0f, 30.0f, 0.0f));
    cam->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(16.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.12f, 0.12f, 0.16f, 1.0f));

    Block("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, engine::Color(0.6f, 0.6f, 0.62f, 1.0f));
    Block("Wall", {0.0f, 1.0f, -2.0f}, {1.0f, 2.0f, 26.0f}, engine::Color(0.55f, 0.35f, 0.2f, 1.0f));
    engine::GameObject* stripObject =
        Block("Strip", {11.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 30.0f}, engine::Color(0.95f, 0.85f, 0.3f, 1.0f));
    // Its shape a hair above the floor's, so it shows.
    stripObject->transform()->GetChild(0)->SetLocalPosition(engine::Vector3(0.0f, 0.01f, 0.0f));
    auto* strip = stripObject->AddComponent<engine::NavMeshModifier>();
    strip->SetOverrideArea(true);
    strip->SetArea(3);

    auto* surface = engine::GameObject::Create("NavSurface")->AddComponent<engine::NavMeshSurface>();
    surface->SetLayerMask(~(1 << kShapeLayer));
    surface->SetAgentRadius(0.3f);
    surface->SetBuildOnEnable(true);

    Pcg rng(engine::Random::Seed());
    std::vector<engine::Vector3> starts = Points(rng, -14.0f, -2.0f, 0.8f);
    auto* probe = engine::GameObject::Create("NavProbe")->AddComponent<NavProbe>();
    probe->destinations = Points(rng, 2.0f, 8.0f, 1.0f);
    for (int i = 0; i < kAgents; ++i) {
        std::string name = std::string("Agent") + (i < 10 ? "0" : "") + std::to_string(i);
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(starts[static_cast<size_t>(i)]);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.3f);
        probe->agents.emplace_back(agent);
        ProbeShapes::AddBall(Shape(go, engine::Vector3(0.0f, 0.3f, 0.0f)), 0.3f, engine::Color(0.25f, 0.45f, 0.95f, 1.0f));
    }
}

const bool kRegistered = [] {
    engine::SceneManager::Register("NavProbe", BuildNavProbe);
    return true;
}();

}  // namespace
