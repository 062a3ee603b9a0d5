// "FxProbe": a small scene for the effects seen from outside: four particle systems in the
// states a run can check with the `particles` command, a trail on an object circling once a
// second, and a two-point line.
//
//     petapp --scene FxProbe --script -   (then: seconds 3, particles)
//
// "Capped" loops at 2,000 a second with a lifetime of 5 s under a cap of 250; "Burst" fires 30
// at 0.5 s of a 1 s run that does not loop, lifetime 10 s; "Stopped" loops at 100 a second
// (lifetime 0.5 s) until the probe stops it 1 s after it starts; "OneShot" emits 50 a second
// for 1 s (lifetime 0.5 s) and then destroys itself. Each draws with one of the particle
// shaders ("Capped" additive with a soft round texture), the trail fades from cyan and the line
// runs from white to magenta, so a `screenshot` shows them all.

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// Moves the trail round its circle and stops "Stopped" after a second.
class FxProbeDriver : public Component {
public:
    Ref<ParticleSystem> stopLater;
    Ref<Transform> orbiter;
    Vector3 center;
    float radius = 2.0f;

protected:
    void Start() override { _start = Time::time(); }
    void Update() override {
        float t = Time::time() - _start;
        if (Transform* o = orbiter.Get()) {
            float a = 2.0f * Mathf::PI * t;
            o->SetPosition(center + Vector3(std::cos(a), std::sin(a), 0.0f) * radius);
        }
        if (t >= 1.0f && !_stopped) {
            _stopped = true;
            if (ParticleSystem* ps = stopLater.Get()) ps->Stop();
        }
    }

private:
    float _start = 0.0f;
    bool _stopped = false;
};

// White, its alpha falling from the centre to the rim.
std::shared_ptr<Texture2D> SoftDot() {
    const int n = 16;
    auto tex = Texture2D::Create(n, n, "SoftDot");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
            const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            tex->SetPixel32(x, y, Color32(255, 255, 255, static_cast<uint8_t>(a * 255.0f)));
        }
    return tex;
}

std::shared_ptr<Material> Tinted(const char* shader, const char* name, const char* property, const Color& color) {
    auto material = Material::Create(Shader::Find(shader), name);
    material->SetColor(property, color);
    return material;
}

// The system's renderer (a system adds its own only when it awakes, once the scene is loaded).
void SetMaterial(ParticleSystem* ps, std::shared_ptr<Material> material) {
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    if (!renderer) renderer = ps->gameObject()->AddComponent<ParticleSystemRenderer>();
    renderer->SetSharedMaterial(std::move(material));
}

ParticleSystem* System(const char* name, const Vector3& at, bool loop, float duration, float rate, float lifetime,
                       int cap) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    auto& main = ps->main();
    main.loop = loop;
    main.duration = duration;
    main.startLifetime = lifetime;
    main.startSpeed = 1.0f;
    main.startSize = 0.2f;
    main.maxParticles = cap;
    ps->emission().rateOverTime = rate;
    ps->shape().shapeType = ParticleSystemShapeType::Sphere;
    ps->shape().radius = 0.5f;
    return ps;
}

void Build(Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6.0f);

    ParticleSystem* capped = System("Capped", Vector3(-4, 2, 0), true, 5.0f, 2000.0f, 5.0f, 250);
    ParticleSystem* burst = System("Burst", Vector3(-1.5f, 2, 0), false, 1.0f, 0.0f, 10.0f, 1000);
    burst->emission().bursts.push_back(ParticleSystem::Burst(0.5f, 30.0f));
    ParticleSystem* stopped = System("Stopped", Vector3(1.5f, 2, 0), true, 5.0f, 100.0f, 0.5f, 1000);
    ParticleSystem* oneShot = System("OneShot", Vector3(4, 2, 0), false, 1.0f, 50.0f, 0.5f, 1000);
    oneShot->main().stopAction = ParticleSystemStopAction::Destroy;
    auto glow = Tinted("Particles/Additive", "Glow", "_TintColor", Color(0.5f, 0.3f, 0.1f, 0.5f));
    glow->SetMainTexture(SoftDot());
    SetMaterial(capped, glow);
    SetMaterial(burst, Tinted("Particles/Alpha Blended", "Confetti", "_TintColor", Color(0.5f, 0.5f, 0.1f, 0.5f)));
    auto spark = Tinted("Particles/Emissive", "Spark", "_EmisColor", Color(0.0f, 0.4f, 0.0f, 1.0f));
    spark->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    SetMaterial(stopped, spark);
    SetMaterial(oneShot, Tinted("Particles/Alpha Blended", "Puff", "_TintColor", Color(0.2f, 0.2f, 0.5f, 0.5f)));

    const Vector3 center(0, -2, 0);
    GameObject* trail = GameObject::Create("Trail");
    trail->transform()->SetPosition(center + Vector3(2, 0, 0));
    auto* tr = trail->AddComponent<TrailRenderer>();
    tr->SetTime(0.5f);
    tr->SetWidthCurve(AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 0.0f));
    tr->SetStartColor(Color(0.0f, 1.0f, 1.0f, 1.0f));
    tr->SetEndColor(Color(0.0f, 0.2f, 1.0f, 0.0f));

    GameObject* line = GameObject::Create("Line");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->SetPositions({Vector3(-5, -5, 0), Vector3(5, -5, 0)});
    lr->SetStartWidth(0.1f);
    lr->SetEndWidth(0.1f);
    lr->SetEndColor(Color::Magenta());

    auto* driver = GameObject::Create("FxProbeDriver")->AddComponent<FxProbeDriver>();
    driver->stopLater = stopped;
    driver->orbiter = trail->transform();
    driver->center = center;
}

const bool kRegistered = [] {
    SceneManager::Register("FxProbe", Build);
    return true;
}();

}  // namespace
