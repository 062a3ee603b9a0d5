#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "tests/engine/core/Fixture.h"

namespace {

using namespace engine;

std::vector<std::string> g_order;

// A supervisor that starts workers and then checks on them once a frame, like a start-up
// director: it must see what its workers did in the same frame.
class Supervisor : public Component {
public:
    int workersDone = 0;
    int seenDone = -1;

    Routine Worker(std::string name) {
        g_order.push_back(name + " started");
        co_await NextFrame();
        g_order.push_back(name + " resumed");
        ++workersDone;
    }

    Routine Supervise() {
        StartRoutine(Worker("a"));
        StartRoutine(Worker("b"));
        co_await NextFrame();
        g_order.push_back("supervisor resumed");
        seenDone = workersDone;
    }
};

class CoreRoutineOrderTest : public coretest::CoreTest {};

TEST_F(CoreRoutineOrderTest, RoutinesResumeInTheOrderTheySuspended) {
    g_order.clear();
    engine->Step();
    auto* s = GameObject::Create("S")->AddComponent<Supervisor>();
    s->StartRoutine(s->Supervise());
    engine->Step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"a started", "b started", "a resumed", "b resumed",
                                                 "supervisor resumed"}));
    EXPECT_EQ(s->seenDone, 2);
}

}  // namespace
