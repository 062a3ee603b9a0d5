#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel };
struct RawEvent {
    EventKind kind;
    int fingerId;
    Vector2 position;
};

std::vector<RawEvent> g_queue;
std::vector<KeyCode> g_keyQueue;
std::vector<Touch> g_touches;
std::vector<KeyCode> g_keysDown;
bool g_multiTouch = true;

Touch* FindTouch(int fingerId) {
    for (auto& t : g_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

void Input::QueueTouchDown(int fingerId, Vector2 position) { g_queue.push_back({EventKind::Down, fingerId, position}); }
void Input::QueueTouchMove(int fingerId, Vector2 position) { g_queue.push_back({EventKind::Move, fingerId, position}); }
void Input::QueueTouchUp(int fingerId, Vector2 position) { g_queue.push_back({EventKind::Up, fingerId, position}); }
void Input::QueueTouchCancel(int fingerId, Vector2 position) {
    g_queue.push_back({EventKind::Cancel, fingerId, position});
}
void Input::QueueKeyDown(KeyCode key) { g_keyQueue.push_back(key); }

void Input::BeginFrame(float deltaTime) {
    g_touches.erase(std::remove_if(g_touches.begin(), g_touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    g_touches.end());
    for (auto& t : g_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f, 0.0f);
        t.deltaTime = deltaTime;
    }
    // One event per finger per frame: a later event for a finger that already changed this
    // frame waits for the next frame, so a down and an up never collapse into one frame.
    std::vector<RawEvent> later;
    std::vector<int> changed;
    for (auto& e : g_queue) {
        if (std::find(changed.begin(), changed.end(), e.fingerId) != changed.end()) {
            later.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.fingerId);
        switch (e.kind) {
            case EventKind::Down:
                if (t) {
                    later.push_back(e);
                    continue;
                }
                g_touches.push_back(Touch{e.fingerId, e.position, Vector2(0.0f, 0.0f), deltaTime, 1,
                                          TouchPhase::Began, TouchType::Direct});
                break;
            case EventKind::Move:
                if (!t) continue;
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Moved;
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (!t) continue;
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
        changed.push_back(e.fingerId);
    }
    g_queue = std::move(later);
    g_keysDown = std::move(g_keyQueue);
    g_keyQueue.clear();
}

int Input::TouchCount() { return static_cast<int>(g_touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return Touch{};
    return g_touches[index];
}
const std::vector<Touch>& Input::Touches() { return g_touches; }
bool Input::GetKeyDown(KeyCode key) {
    return std::find(g_keysDown.begin(), g_keysDown.end(), key) != g_keysDown.end();
}
bool Input::MultiTouchEnabled() { return g_multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { g_multiTouch = enabled; }

void Input::Reset() {
    g_queue.clear();
    g_keyQueue.clear();
    g_touches.clear();
    g_keysDown.clear();
    g_multiTouch = true;
}

}  // namespace engine
