// HeadLookController, EyeMovement and IdleRotate on rigs of plain transforms.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "pets/live/EyeMovement.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/IdleRotate.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Runs the look, eye and idle-turn components on bare transforms and reads back the rotations or
// material values after a known number of frames. The first fixture builds a pet with a head and
// two eyes, hands them to a HeadLookController and lets it record its rest pose before a test
// starts. Tests then set a target and the effect, step the engine and compare angles. The second
// fixture keeps its pet inactive so that EyeMovement can be filled in first; activating the pet
// and stepping then carries bone motion into the eye materials.
float Yaw(const engine::Transform* t) { return t->rotation().EulerAngles().y; }

class ProceduralLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        pet_ = engine::GameObject::Create("Pet")->transform();
        head_ = engine::GameObject::Create("Head", pet_)->transform();
        // The head and both eyes sit at height 2, so a target at y = 2 is level with them and asks
        // for yaw without pitch.
        head_->SetLocalPosition({0, 2, 0});
        left_ = engine::GameObject::Create("EyeL", head_)->transform();
        right_ = engine::GameObject::Create("EyeR", head_)->transform();
        left_->SetLocalPosition({0.5f, 0, 0});
        right_->SetLocalPosition({-0.5f, 0, 0});
        target_ = engine::GameObject::Create("Target")->transform();
        look_ = pet_->gameObject()->AddComponent<HeadLookController>();
        look_->HeadTransform = head_;
        look_->LeftEyeTransform = left_;
        look_->RightEyeTransform = right_;
        // Plain offsets: every eye looks straight at the target.
        look_->HeadTargetOffset = look_->LeftEyeTargetOffset = look_->RightEyeTargetOffset = Vector3::Zero();
        look_->LeftEyeRotationModifier = look_->RightEyeRotationModifier = Vector3::Zero();
        // Initialize is a routine, so it is started by hand and given a frame. It runs while the
        // rig is unrotated, which is why later tests expect identity as the rest pose.
        look_->StartRoutine(look_->Initialize());
        engine_->Step();
    }
    void TearDown() override { engine_.reset(); }

    // Declared before the engine and built with the fixture, so it already listens when SetUp runs
    // Initialize.
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Transform *pet_, *head_, *left_, *right_, *target_;
    HeadLookController* look_;
};

TEST_F(ProceduralLookTest, InitializeCapturesTheRestPose) {
    EXPECT_TRUE(log_.Contains("Origin - Left: "));
    EXPECT_FALSE(look_->lookEnded());
}

// The effect is left at its initial value, so setting a target must not be enough to turn
// anything.
TEST_F(ProceduralLookTest, WithoutEffectNothingMoves) {
    target_->SetPosition({10, 2, 0});
    look_->SetTargetTransform(target_);
    engine_->StepFrames(3);
    EXPECT_EQ(head_->rotation(), Quaternion::Identity());
    EXPECT_EQ(left_->rotation(), Quaternion::Identity());
    EXPECT_EQ(right_->rotation(), Quaternion::Identity());
}

TEST_F(ProceduralLookTest, EyesGoThreeQuartersOfTheWayEachFrame) {
    look_->HeadTransform = nullptr;  // the eyes alone
    target_->SetPosition({100, 2, 0});  // along +x from both eyes: a goal of 90 degrees of yaw
    look_->SetTargetTransform(target_);
    look_->effect = 1.0f;
    engine_->Step();
    // The first frame covers 0.75 x 90 = 67.5 degrees and leaves 22.5. The second covers 0.75 of
    // that, 16.875, and reaches 84.375.
    EXPECT_NEAR(Yaw(left_), 67.5f, 0.05f);
    engine_->Step();
    EXPECT_NEAR(Yaw(left_), 67.5f + 0.75f * 22.5f, 0.05f);
    // The target lies on the line through both eyes, so their goals are the same although they
    // stand apart.
    EXPECT_NEAR(Yaw(right_), Yaw(left_), 0.05f);
}

TEST_F(ProceduralLookTest, TheHeadKeepsLookingAtTheLastKnownTarget) {
    target_->SetPosition({5, 6, 3});
    look_->SetTargetTransform(target_);
    look_->effect = 1.0f;
    engine_->Step();
    const Quaternion looking = head_->rotation();
    EXPECT_NE(looking, Quaternion::Identity());
    // target_ dangles from here on and must not be used again in this test.
    engine::Object::DestroyImmediate(target_->gameObject());
    EXPECT_EQ(look_->targetTransform(), nullptr);
    // The head starts from identity in both steps, so an equal result means the same goal was used
    // without the target.
    head_->SetRotation(Quaternion::Identity());  // as the next frame's animation would
    engine_->Step();
    EXPECT_LT(Quaternion::Angle(head_->rotation(), looking), 0.01f);
}

TEST_F(ProceduralLookTest, EndLookAtOneRestsTheEyesAndLeavesThemAlone) {
    target_->SetPosition({100, 2, 0});
    look_->SetTargetTransform(target_);
    look_->effect = 1.0f;
    engine_->StepFrames(3);
    // The head is attached here and carries the eyes with it, so the yaw is measured instead of
    // worked out.
    const float looked = Yaw(left_);
    ASSERT_GT(looked, 45.0f);
    // EndLook acts at once, with no frame in between. Its argument is the share of the way back to
    // rest: 0.5 leaves half of the measured yaw, 1 leaves none.
    look_->EndLook(0.5f);
    EXPECT_NEAR(Yaw(left_), looked / 2, 0.05f);
    look_->EndLook(1.0f);
    EXPECT_LT(Quaternion::Angle(left_->rotation(), Quaternion::Identity()), 1e-3f);
    EXPECT_LT(Quaternion::Angle(right_->rotation(), Quaternion::Identity()), 1e-3f);
    // If the controller still drove the eyes, the next two frames would overwrite these 10
    // degrees.
    left_->SetLocalEulerAngles({0, 10, 0});  // the animation's pose stays
    engine_->StepFrames(2);
    EXPECT_NEAR(left_->localEulerAngles().y, 10.0f, 1e-3f);
    // The target and effect are still set, so StartLook alone is enough to bring the look back.
    look_->StartLook();
    engine_->Step();
    EXPECT_GT(Yaw(left_), 50.0f);
}

TEST_F(ProceduralLookTest, ResetEyesSnapsToRest) {
    target_->SetPosition({100, 2, 0});
    look_->SetTargetTransform(target_);
    look_->effect = 1.0f;
    engine_->StepFrames(2);
    // No frame follows, so the eyes must be at rest when the call returns, although the effect is
    // still 1.
    look_->ResetEyes();
    EXPECT_TRUE(look_->lookEnded());
    EXPECT_EQ(left_->localRotation(), Quaternion::Identity());
    EXPECT_EQ(right_->localRotation(), Quaternion::Identity());
}

TEST_F(ProceduralLookTest, ForceDisabledSwitchesItselfOff) {
    look_->ForceDisabled = true;
    // The component is already on, so it is switched off first to make the next call a real
    // enabling, which the flag must undo.
    look_->SetEnabled(false);
    look_->SetEnabled(true);
    EXPECT_FALSE(look_->enabled());
}

TEST_F(ProceduralLookTest, AngleAroundAxisIsSignedByTheAxis) {
    // Yaw grows from +z towards +x here, so going from +x to +z about +y is -90, and turning the
    // axis over flips the sign. The third case also has an axis of length 2, which must not change
    // the angle.
    const struct {
        Vector3 a, b, axis;
        float degrees;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -90.0f},
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 90.0f},
        {{1, 5, 0}, {0, -3, 1}, {0, 2, 0}, -90.0f},  // parts along the axis do not count
        {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HeadLookController::AngleAroundAxis(c.a, c.b, c.axis), c.degrees, 1e-3f) << c.b.ToString();
}

TEST_F(ProceduralLookTest, IdleRotateTurnsByItsSpeedEveryFrame) {
    auto* spin = engine::GameObject::Create("Spinner")->AddComponent<IdleRotate>();
    spin->Speed = {0, 2, 0};
    // Speed counts degrees per frame, not per second: 10 frames x 2 = 20.
    engine_->StepFrames(10);
    EXPECT_NEAR(spin->transform()->eulerAngles().y, 20.0f, 1e-3f);
}

// EyeMovement: bones and eye materials under one pet.
class EyeMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        pet_ = engine::GameObject::Create("Pet");
        pet_->SetActive(false);  // scene data is set before the pet wakes
        bone_ = engine::GameObject::Create("EyeBone", pet_->transform())->transform();
        leftMat_ = AddEye("EyeL");
        rightMat_ = AddEye("EyeR");
    }
    void TearDown() override { engine_.reset(); }

    engine::Renderer* AddEye(const std::string& object) {
        auto* r = engine::GameObject::Create(object, pet_->transform())->AddComponent<engine::MeshRenderer>();
        // The eye material is second, matching MatIndex 1 in Info. Its name merely contains the
        // "Eye" that Info asks for, so the search must accept a partial match.
        r->SetSharedMaterials({engine::Material::Create(nullptr, "Body"), engine::Material::Create(nullptr, "Eye_Mat")});
        return r;
    }
    // Each range map reads as input from, input to, output from, output to. The y map has its
    // output reversed, so moving the bone down raises v.
    EyeMovementInfo Info(const std::string& parent) {
        EyeMovementInfo info;
        info.Name = "Left";
        info.MatName = "Eye";
        info.MatParentName = parent;
        info.MatIndex = 1;
        info.BoneName = "EyeBone";
        info.PosXRangeMap = {-10, 10, 0, 1};
        info.PosYRangeMap = {-10, 10, 1, 0};
        info.RotZRangeMap = {-180, 180, 0, 1};
        info.DoPos = info.DoRot = true;
        return info;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* pet_;
    engine::Transform* bone_;
    engine::Renderer *leftMat_, *rightMat_;
};

TEST_F(EyeMovementTest, BoneMotionBecomesTextureMotion) {
    auto* eyes = pet_->AddComponent<EyeMovement>();
    eyes->EyeMovementInfos = {Info("EyeL")};
    pet_->SetActive(true);
    // Positions are scaled by 100 before mapping: x = 0.05 becomes 5, and (5 + 10) / 20 = 0.75. A
    // roll of 90 gives (90 + 180) / 360 = 0.75. The roll of -200 is first wrapped to 160, giving
    // 340 / 360 = 0.9444.
    const struct {
        Vector3 position;
        float roll;
        float u, v, rotation;
    } cases[] = {
        {{0, 0, 0}, 0.0f, 0.5f, 0.5f, 0.5f},
        {{0.05f, -0.1f, 0}, 90.0f, 0.75f, 1.0f, 0.75f},
        {{0, 0, 0}, 270.0f, 0.5f, 0.5f, 0.25f},  // a roll of 270 reads as -90
        {{0.2f, 0, 0}, -200.0f, 1.5f, 0.5f, 0.9444f},  // not clamped
    };
    for (const auto& c : cases) {
        bone_->SetLocalPosition(c.position);
        bone_->SetLocalEulerAngles({0, 0, c.roll});
        engine_->Step();
        const auto& mat = leftMat_->materials()[1];
        EXPECT_NEAR(mat->mainTextureOffset().x, c.u, 1e-3f) << c.roll;
        EXPECT_NEAR(mat->mainTextureOffset().y, c.v, 1e-3f) << c.roll;
        EXPECT_NEAR(mat->GetFloat("_TexRotation"), c.rotation, 1e-3f) << c.roll;
    }
    EXPECT_EQ(leftMat_->materials()[1]->name(), "Eye_Mat (Instance) Left");
    EXPECT_EQ(rightMat_->materials()[1]->mainTextureOffset().x, 0.0f);  // only EyeL's material
    EXPECT_FALSE(log_.Contains("Multiple"));
}

TEST_F(EyeMovementTest, AnInfoWithoutParentNameSearchesEveryRendererAndTheLastWins) {
    auto* eyes = pet_->AddComponent<EyeMovement>();
    eyes->EyeMovementInfos = {Info("")};
    engine::GameObject::Create("EyeBone", pet_->transform());  // a second bone of the name
    pet_->SetActive(true);
    // This moves the first bone. Had it been the one in use, u would be 1.0 below instead of the
    // 0.5 of a bone at rest.
    bone_->SetLocalPosition({0.1f, 0, 0});
    engine_->Step();
    EXPECT_TRUE(log_.Contains("EyeMovement: Multiple materials with the same target name 'Eye' found!  EyeInfo: 'Left'"));
    EXPECT_TRUE(log_.Contains("EyeMovement: Multiple bones with the same target name 'EyeBone' found!  EyeInfo: 'Left'"));
    // The later renderer and the later bone (still at rest) are the ones driven.
    EXPECT_NEAR(rightMat_->materials()[1]->mainTextureOffset().x, 0.5f, 1e-3f);
    // A driven material shows 0.5 even at rest, so 0 means this one was not touched.
    EXPECT_EQ(leftMat_->materials()[1]->mainTextureOffset().x, 0.0f);
}

TEST_F(EyeMovementTest, AnInfoWithoutItsMaterialOrBoneIsLeftAlone) {
    auto* eyes = pet_->AddComponent<EyeMovement>();
    EyeMovementInfo noBone = Info("EyeL");
    noBone.BoneName = "Missing";
    EyeMovementInfo noMat = Info("EyeR");
    // Each renderer has two materials, so index 5 is out of range and must be refused without a
    // crash.
    noMat.MatIndex = 5;
    eyes->EyeMovementInfos = {noBone, noMat};
    pet_->SetActive(true);
    bone_->SetLocalPosition({0.1f, 0, 0});
    engine_->StepFrames(2);
    // The component fills in its own entries, so the results are read from its list and not from
    // the locals above.
    EXPECT_EQ(eyes->EyeMovementInfos[0].Bone, nullptr);
    EXPECT_EQ(eyes->EyeMovementInfos[1].Mat, nullptr);
    // With a bone found, the move of 0.1 would have set this to 1.0.
    EXPECT_EQ(leftMat_->materials()[1]->mainTextureOffset().x, 0.0f);
}

}  // namespace
