// The pets' late pass: N pets (10, 30, 100), each with its speed fed to the state machine as a
// live parameter (two entries of one name), a head look with both eyes at a moving target, and
// two EyeMovement infos driving eye materials from bones. Beside it, in the same engine and the
// same hierarchies, the floor of that work: one component doing the same parameter writes,
// look rotations, slerps and remaps in a plain loop over flat arrays of raw pointers (no table
// walk, no weak handles, no component calls). Both measure one engine frame; the animators are
// switched off in both, so the frame holds only this work and the engine's own passes.
// BM_RigsOnly is the frame that both share, without the late work.
// Target: the components within 2x of the plain loop, and linear in pets.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/tables/CharacterAnimationData.h"
#include "core/util/MathUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "pets/live/EyeMovement.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetAnimatorController.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

std::shared_ptr<engine::AnimatorController> SpeedController() {
    auto c = std::make_shared<engine::AnimatorController>("Bench");
    c->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    c->AddParameter("MoveBlend", engine::AnimatorControllerParameterType::Float);
    c->AddLayer("Base").AddState("Idle");
    return c;
}

CharacterAnimationData LiveTable() {
    CharacterAnimationData t;
    t.LiveParams = {{"Speed", "Speed"}, {"Speed", "MoveBlend"}};
    return t;
}

struct PetRig {
    engine::GameObject* root;
    engine::Animator* animator;
    engine::Transform *head, *eyeL, *eyeR, *boneL, *boneR, *target;
    std::shared_ptr<engine::Material> matL, matR;
};

PetRig MakeRig(int index, const std::shared_ptr<engine::AnimatorController>& controller) {
    PetRig r;
    r.root = engine::GameObject::Create("Pet" + std::to_string(index));
    r.root->transform()->SetPosition(Vector3(static_cast<float>(index) * 3.0f, 0, 0));
    engine::Transform* model = engine::GameObject::Create("Model", r.root->transform())->transform();
    r.animator = model->gameObject()->AddComponent<engine::Animator>();
    r.animator->SetRuntimeAnimatorController(controller);
    r.head = engine::GameObject::Create("Head", model)->transform();
    r.head->SetLocalPosition(Vector3(0, 2, 0));
    r.eyeL = engine::GameObject::Create("EyeL", r.head)->transform();
    r.eyeR = engine::GameObject::Create("EyeR", r.head)->transform();
    r.eyeL->SetLocalPosition(Vector3(0.4f, 0.2f, 0.5f));
    r.eyeR->SetLocalPosition(Vector3(-0.4f, 0.2f, 0.5f));
    r.boneL = engine::GameObject::Create("EyeBoneL", r.head)->transform();
    r.boneR = engine::GameObject::Create("EyeBoneR", r.head)->transform();
    r.boneL->SetLocalPosition(Vector3(0.02f, -0.01f, 0));
    r.boneL->SetLocalEulerAngles(Vector3(0, 0, 270));
    r.boneR->SetLocalPosition(Vector3(-0.02f, 0.01f, 0));
    auto addEye = [&](const char* name) {
        auto* renderer = engine::GameObject::Create(name, model)->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({engine::Material::Create(nullptr, "Body"), engine::Material::Create(nullptr, "Eye")});
        return renderer->materials()[1];
    };
    r.matL = addEye("EyeMeshL");
    r.matR = addEye("EyeMeshR");
    r.target = engine::GameObject::Create("Target" + std::to_string(index))->transform();
    return r;
}

// Moves every target a little each frame and feeds the speed, in Update (before the late pass).
class Driver : public engine::Component {
public:
    std::vector<PetRig>* rigs = nullptr;
    std::vector<PetAnimatorController*> controllers;  // empty: the plain variant writes itself
    float phase = 0.0f;

protected:
    void Update() override {
        phase += engine::Time::deltaTime();
        const float speed = 1.0f + 0.5f * (phase - static_cast<float>(static_cast<int>(phase)));
        for (size_t i = 0; i < rigs->size(); ++i) {
            PetRig& r = (*rigs)[i];
            r.target->SetPosition(r.root->transform()->position() + Vector3(3.0f * speed, 4.0f, -6.0f));
            if (!controllers.empty()) {
                controllers[i]->UpdateLiveParam("Speed", speed);
            } else {
                r.animator->SetFloat("Speed", speed);
                r.animator->SetFloat("MoveBlend", speed);
            }
        }
    }
};

EyeMovementInfo Info(const char* name, const char* mesh, const char* bone) {
    EyeMovementInfo info;
    info.Name = name;
    info.MatName = "Eye";
    info.MatParentName = mesh;
    info.MatIndex = 1;
    info.BoneName = bone;
    info.PosXRangeMap = Vector4(-5, 5, -0.1f, 0.1f);
    info.PosYRangeMap = Vector4(-5, 5, -0.1f, 0.1f);
    info.RotZRangeMap = Vector4(-180, 180, -3.14159f, 3.14159f);
    info.DoPos = info.DoRot = true;
    return info;
}

// Steps frames of state.range(0) rigs (animators off) moved by the driver. setUp runs once the
// driver is made and returns what dresses each rig before it joins.
template <class SetUp>
void StepRigs(benchmark::State& state, SetUp setUp) {
    const int pets = static_cast<int>(state.range(0));
    engine::Engine engine;
    auto controller = SpeedController();
    std::vector<PetRig> rigs;
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<Driver>();
    driver->rigs = &rigs;
    auto dress = setUp(driver);
    for (int i = 0; i < pets; ++i) {
        PetRig r = MakeRig(i, controller);
        r.animator->SetEnabled(false);
        dress(r);
        rigs.push_back(r);
    }
    engine.StepFrames(2);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * pets);
}

void BM_PetLatePass(benchmark::State& state) {
    StepRigs(state, [](Driver* driver) {
        return [driver](PetRig& r) {
            auto* animation = r.root->AddComponent<PetAnimatorController>();
            animation->SetAnimationDataManually(LiveTable());
            driver->controllers.push_back(animation);
            auto* look = r.root->AddComponent<HeadLookController>();
            look->HeadTransform = r.head;
            look->LeftEyeTransform = r.eyeL;
            look->RightEyeTransform = r.eyeR;
            look->SetTargetTransform(r.target);
            look->effect = 1.0f;
            auto* eyes = r.root->AddComponent<EyeMovement>();
            eyes->EyeMovementInfos = {Info("Left", "EyeMeshL", "EyeBoneL"), Info("Right", "EyeMeshR", "EyeBoneR")};
        };
    });
}
BENCHMARK(BM_PetLatePass)->Arg(10)->Arg(30)->Arg(100);

// The same work as a plain loop over flat arrays.
class FlatLook : public engine::Component {
public:
    std::vector<engine::Transform*> heads, eyesL, eyesR, targets, bones;
    std::vector<engine::Material*> mats;
    Quaternion headFix = Quaternion::Euler(180, 10, 180);
    Quaternion eyeFix = Quaternion::Euler(0, 90, 0);
    Vector3 headOffset{0, -2, 0}, offsetL{1.2f, 2, 0}, offsetR{-1.2f, 2, 0};
    Vector4 posMap{-5, 5, -0.1f, 0.1f}, rotMap{-180, 180, -3.14159f, 3.14159f};
    int mainTex = engine::Shader::PropertyToID("_MainTex");
    int texRotation = engine::Shader::PropertyToID("_TexRotation");

protected:
    void LateUpdate() override {
        const float t = 0.75f;
        for (size_t i = 0; i < heads.size(); ++i) {
            const Vector3 headTarget = targets[i]->position() + headOffset;
            engine::Transform* head = heads[i];
            const Quaternion look = Quaternion::LookRotation(headTarget - head->position(), Vector3::Up()) * headFix;
            head->SetRotation(Quaternion::Slerp(head->rotation(), look, 1.0f));
            engine::Transform* eyes[2] = {eyesL[i], eyesR[i]};
            const Vector3 offsets[2] = {offsetL, offsetR};
            for (int e = 0; e < 2; ++e) {
                const Quaternion goal =
                    Quaternion::LookRotation(headTarget + offsets[e] - eyes[e]->position(), eyes[e]->up()) * eyeFix;
                eyes[e]->SetRotation(Quaternion::Slerp(eyes[e]->rotation(), goal, t));
            }
        }
        for (size_t i = 0; i < bones.size(); ++i) {
            const Vector3& p = bones[i]->localPosition();
            mats[i]->SetTextureOffset(mainTex, engine::Vector2(MathUtils::RemapValue(p.x * 100, posMap.x, posMap.y, posMap.z, posMap.w),
                                                               MathUtils::RemapValue(p.y * 100, posMap.x, posMap.y, posMap.z, posMap.w)));
            float roll = bones[i]->localEulerAngles().z;
            if (roll > 180.0f) roll -= 360.0f;
            mats[i]->SetFloat(texRotation, MathUtils::RemapValue(roll, rotMap.x, rotMap.y, rotMap.z, rotMap.w));
        }
    }
};

void BM_FlatLatePassBaseline(benchmark::State& state) {
    StepRigs(state, [](Driver*) {
        auto* flat = engine::GameObject::Create("FlatLook")->AddComponent<FlatLook>();
        return [flat](PetRig& r) {
            flat->heads.push_back(r.head);
            flat->eyesL.push_back(r.eyeL);
            flat->eyesR.push_back(r.eyeR);
            flat->targets.push_back(r.target);
            flat->bones.push_back(r.boneL);
            flat->mats.push_back(r.matL.get());
            flat->bones.push_back(r.boneR);
            flat->mats.push_back(r.matR.get());
        };
    });
}
BENCHMARK(BM_FlatLatePassBaseline)->Arg(10)->Arg(30)->Arg(100);

// The frame without the late work (the rigs, the driver's target moves and parameter writes):
// what both figures above share.
void BM_RigsOnly(benchmark::State& state) {
    StepRigs(state, [](Driver*) { return [](PetRig&) {}; });
}
BENCHMARK(BM_RigsOnly)->Arg(10)->Arg(30)->Arg(100);

}  // namespace
