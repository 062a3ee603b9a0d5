// Rigid bodies: gravity against the closed form, force modes, kinematic switching and moves, axis
// freezes, bodies made of their children's colliders.

#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace physicstest {
namespace {

// The expected speeds and distances below are worked out with this value, so it must equal the
// engine's fixed step.
constexpr float kDt = 0.02f;

// With 50 steps of 0.02, t is 1: the speed is -50 and the height 100 - 25 x 0.0004 x 50 x 51 =
// 74.5. The formulas hold only for a body without drag.
TEST_F(PhysicsTest, AFallUnderStrongGravityFollowsTheClosedForm) {
    Physics::SetGravity(Vector3(0, -50, 0));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -50, 0));
    GameObject* ball = Ball("Ball", Vector3(0, 100, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    const int steps = 50;
    engine->StepFrames(steps);
    // One step per frame, velocity first (semi-implicit Euler): v = g n dt, y = y0 + g dt^2 n(n+1)/2,
    // which is 1/2 g t^2 plus 1/2 g t dt.
    float t = steps * kDt;
    EXPECT_NEAR(rb->velocity().y, -50.0f * t, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 25.0f * kDt * kDt * steps * (steps + 1), 1e-3f);
    // The continuous fall would end at 75. The half unit between the two is the 1/2 g t dt term,
    // so the tolerance is that term plus rounding.
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 25.0f * t * t, 25.0f * t * kDt + 1e-3f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-6f);

    rb->SetUseGravity(false);
    Vector3 before = ball->transform()->position();
    engine->StepFrames(2);
    // With gravity off the body coasts: two steps at -50 move it by 2 x 0.02 x -50 = -2.
    EXPECT_NEAR(ball->transform()->position().y - before.y, 2 * kDt * rb->velocity().y, 1e-3f) << "keeps its speed";
}

TEST_F(PhysicsTest, ForceModesOverOneStep) {
    struct Row {
        ForceMode mode;
        float expected;  // velocity after one step of 10 along x on a body of mass 2
    };
    // Mass divides only Force and Impulse, and the step length scales only Force and Acceleration.
    // For a push of 10 on mass 2 the speeds are 0.1, 0.2, 5 and 10.
    const Row rows[] = {{ForceMode::Force, 10 / 2.0f * kDt},
                        {ForceMode::Acceleration, 10 * kDt},
                        {ForceMode::Impulse, 10 / 2.0f},
                        {ForceMode::VelocityChange, 10}};
    for (const Row& r : rows) {
        GameObject* ball = Ball("Ball", Vector3(0, 0, 0));
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(2);
        rb->AddForce(Vector3(10, 0, 0), r.mode);
        engine->Step();
        EXPECT_NEAR(rb->velocity().x, r.expected, 1e-4f) << static_cast<int>(r.mode);
        // No force is added before this second step, so a force that was not cleared would show as
        // a further gain in speed.
        engine->Step();
        EXPECT_NEAR(rb->velocity().x, r.expected, 1e-4f) << "a force lasts one step";
        // The next row places its ball at the same point, so this one has to be gone at once or
        // the two would collide.
        Object::DestroyImmediate(ball);
    }
    GameObject* spinner = Ball("Spinner", Vector3(0, 0, 0));
    auto* rb = spinner->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // Drag would take a part of the spin within the step, and the speed below is expected to stay
    // at 3.
    rb->SetAngularDrag(0);
    rb->AddTorque(Vector3(0, 3, 0), ForceMode::VelocityChange);
    engine->Step();
    EXPECT_NEAR(rb->angularVelocity().y, 3.0f, 1e-4f);
    // A spin of 3 radians a second turns the body 0.06 radians in one step, about 3.4 degrees, so
    // the bound of 1 degree shows that it really turned.
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), spinner->transform()->rotation()), 1.0f);
}

TEST_F(PhysicsTest, DragSlowsABody) {
    GameObject* ball = Ball("Ball", Vector3(0, 0, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(5);
    rb->SetVelocity(Vector3(10, 0, 0));
    engine->Step();
    // Drag takes a linear share per step: 10 x (1 - 5 x 0.02) = 9. Exponential decay would give
    // about 9.05, far outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 5 * kDt), 1e-4f);
}

TEST_F(PhysicsTest, KinematicSwitchingAndMoves) {
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, so a resting ball's centre is at
    // its radius, 0.5.
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    GameObject* ball = Ball("Ball", Vector3(0, 5, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    engine->StepFrames(10);
    float falling = ball->transform()->position().y;
    EXPECT_LT(falling, 5.0f);

    rb->SetIsKinematic(true);
    engine->StepFrames(10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, falling) << "a kinematic body is not moved by gravity";
    // Turning kinematic drops the speed gained in the fall; this is also why the ball later starts
    // again from rest.
    EXPECT_EQ(rb->velocity(), Vector3::Zero());
    // The target is only stored here; the transform takes it during the next step.
    rb->MovePosition(Vector3(1, 3, 0));
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 0.0f) << "moves wait for the step";
    engine->Step();
    EXPECT_EQ(ball->transform()->position(), Vector3(1, 3, 0));
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    engine->Step();
    EXPECT_EQ(ball->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    ball->transform()->SetPosition(Vector3(2, 4, 0));  // a kinematic body also follows its transform
    engine->Step();
    EXPECT_EQ(ball->transform()->position(), Vector3(2, 4, 0));

    rb->SetIsKinematic(false);
    // Four seconds of steps, time for the ball to drop from y = 4 and settle. The floor reaches x
    // = 10, so it lies under the ball at x = 2.
    engine->StepFrames(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "falls from rest and lands on the floor";
    EXPECT_NEAR(ball->transform()->position().x, 2.0f, 0.05f);
}

TEST_F(PhysicsTest, FrozenAxesStay) {
    GameObject* ball = Ball("Ball", Vector3(0, 5, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    // Gravity stays on and the torque acts about three axes, so the unchanged height and rotation
    // come from the constraints. The x axis is left free and moves 10 x 0.02 = 0.2.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity(Vector3(1, 0, 0));
    rb->AddTorque(Vector3(5, 5, 5), ForceMode::VelocityChange);
    engine->StepFrames(10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 5.0f);
    EXPECT_NEAR(ball->transform()->position().x, 10 * kDt, 1e-4f);
    EXPECT_EQ(ball->transform()->rotation(), Quaternion::Identity());
}

TEST_F(PhysicsTest, ABodyTakesTheCollidersOfItsChildren) {
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition(Vector3(0, 3, 0));
    auto* rb = body->AddComponent<Rigidbody>();
    GameObject* foot = Box("Foot", Vector3(0, 2, 0));
    // Parenting keeps the world pose: the foot stays at y = 2 and so hangs 1 below the body at y =
    // 3. The sensor likewise keeps its place, 3 to the side.
    foot->transform()->SetParent(body->transform());
    GameObject* sensor = Box("Sensor", Vector3(3, 3, 0), Vector3::One(), 0, true);
    sensor->transform()->SetParent(body->transform());
    EXPECT_EQ(foot->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), rb);

    engine->StepFrames(150);
    // The foot (1 below the body's origin) stands on the floor; the trigger pushes nothing.
    EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.05f);
    EXPECT_NEAR(foot->GetComponent<Collider>()->bounds().center.y, 0.5f, 0.05f);
    // The sensor rides at the body's height of 1.5, above the floor, so a ray from above meets it
    // first once triggers are included.
    EXPECT_EQ(Hit(Vector3(3, 10, 0), Vector3::Down(), Physics::Infinity, -1, QueryTriggerInteraction::Collide),
              "Sensor");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit));
    EXPECT_EQ(hit.collider->name(), "Foot");
    // The hit names the child's collider but the parent's body, so code that reacts to a hit can
    // reach the object that moves.
    EXPECT_EQ(hit.rigidbody.Get(), rb);

    // Destroys the component alone. The objects and their colliders remain, now with no body to
    // move them.
    Object::DestroyImmediate(rb);
    EXPECT_EQ(foot->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    float y = body->transform()->position().y;
    engine->StepFrames(5);
    EXPECT_FLOAT_EQ(body->transform()->position().y, y) << "without a body the colliders stand still";
}

}  // namespace
}  // namespace physicstest
