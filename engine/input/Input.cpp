/*
 * Collects raw events between frames and turns them into the state that game code reads during a
 * frame. The Queue functions only append; BeginFrame applies what is due and keeps the rest, and
 * the getters read the result without consuming it. Touches advance by one event per finger per
 * frame and the mouse by one effective event per frame, while queued keys are all taken at once.
 * Everything lives in the one State that S() returns.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel };
struct RawEvent {
    EventKind kind;
    int fingerId;
    Vector2 position;
};

enum class MouseKind { Down, Move, Up };
struct MouseEvent {
    MouseKind kind;
    int button;
    Vector2 position;
};

// The running engine's input.
struct State : Service {
    std::vector<RawEvent> queue;
    std::vector<KeyCode> keyQueue;
    std::vector<Touch> touches;
    std::vector<KeyCode> keysDown;
    std::vector<MouseEvent> mouseQueue;
    // Lasts across frames, unlike down and up, which ApplyMouse clears each time it runs.
    bool held[Input::kMouseButtons] = {};
    bool down[Input::kMouseButtons] = {};
    bool up[Input::kMouseButtons] = {};
    Vector2 mouse;
    bool multiTouch = true;
};

State& S() { return Services::Get<State>(); }

// The pointer leads into the vector, so it must not be used after a touch is added or erased.
Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
    for (auto& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

void Input::QueueTouchDown(int fingerId, Vector2 position) { S().queue.push_back({EventKind::Down, fingerId, position}); }
void Input::QueueTouchMove(int fingerId, Vector2 position) { S().queue.push_back({EventKind::Move, fingerId, position}); }
void Input::QueueTouchUp(int fingerId, Vector2 position) { S().queue.push_back({EventKind::Up, fingerId, position}); }
void Input::QueueTouchCancel(int fingerId, Vector2 position) {
    S().queue.push_back({EventKind::Cancel, fingerId, position});
}
void Input::QueueKeyDown(KeyCode key) { S().keyQueue.push_back(key); }

void Input::QueueMouseDown(int button, Vector2 position) {
    // ApplyMouse indexes its button arrays without a check, so a button out of range has to be
    // stopped here.
    if (button >= 0 && button < kMouseButtons) S().mouseQueue.push_back({MouseKind::Down, button, position});
}
// Moves in a row are one move.
void Input::QueueMouseMove(Vector2 position) {
    auto& queue = S().mouseQueue;
    // The mouse takes one event a frame, so unmerged moves would fall further behind the pointer.
    // Only the last entry is merged: a move after a press gets its own entry and cannot shift the
    // press.
    if (!queue.empty() && queue.back().kind == MouseKind::Move) queue.back().position = position;
    else queue.push_back({MouseKind::Move, 0, position});
}
void Input::QueueMouseUp(int button, Vector2 position) {
    if (button >= 0 && button < kMouseButtons) S().mouseQueue.push_back({MouseKind::Up, button, position});
}

namespace {

// The mouse's one change this frame (events that do nothing are dropped on the way).
void ApplyMouse(State& s) {
    for (int b = 0; b < Input::kMouseButtons; ++b) s.down[b] = s.up[b] = false;
    // Counts the entries to erase, dropped ones included. With the button free and up, down, up
    // queued, the first up is skipped, the down is applied, used becomes 2 and the last up waits
    // for the next frame.
    size_t used = 0;
    for (; used < s.mouseQueue.size(); ++used) {
        const MouseEvent& e = s.mouseQueue[used];
        if (e.kind == MouseKind::Down && s.held[e.button]) continue;
        if (e.kind == MouseKind::Up && !s.held[e.button]) continue;
        // Presses and releases move the pointer too; dropped events leave it where it was.
        s.mouse = e.position;
        if (e.kind == MouseKind::Down) s.held[e.button] = s.down[e.button] = true;
        if (e.kind == MouseKind::Up) {
            s.held[e.button] = false;
            s.up[e.button] = true;
        }
        // The break skips the loop's own increment, so the applied event is counted here.
        ++used;
        break;
    }
    s.mouseQueue.erase(s.mouseQueue.begin(), s.mouseQueue.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace

void Input::BeginFrame(float deltaTime) {
    State& s = S();
    auto& touches = s.touches;
    // Ended and cancelled touches stay listed for one frame so that readers can see the phase.
    // Removing them before the events are applied lets the same finger begin a new touch in this
    // frame.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    touches.end());
    // What a held finger reports when no event reaches it this frame; a move, up or cancel below
    // overwrites the phase and delta.
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f, 0.0f);
        t.deltaTime = deltaTime;
    }
    // One event per finger per frame: a later event for a finger that already changed this
    // frame waits for the next frame, so a down and an up never collapse into one frame.
    std::vector<RawEvent> later;
    std::vector<int> changed;
    // If finger 1 queues down, move and up together, it reads Began, Moved and Ended over three
    // frames. Other fingers are not held back by it.
    for (auto& e : s.queue) {
        if (std::find(changed.begin(), changed.end(), e.fingerId) != changed.end()) {
            later.push_back(e);
            continue;
        }
        Touch* t = FindTouch(touches, e.fingerId);
        switch (e.kind) {
            case EventKind::Down:
                if (t) {
                    later.push_back(e);
                    continue;
                }
                touches.push_back(Touch{e.fingerId, e.position, Vector2(0.0f, 0.0f), deltaTime, 1,
                                          TouchPhase::Began, TouchType::Direct});
                break;
            case EventKind::Move:
                // A move without a touch is dropped and does not use up the finger's turn, so a
                // down queued behind it can still begin this frame.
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
    // Deferred events go back in the order they were met, ahead of anything queued afterwards.
    s.queue = std::move(later);
    // Replaces last frame's keys, so a key reads as down for one frame only. The clear is needed
    // because a moved-from vector has unspecified contents.
    s.keysDown = std::move(s.keyQueue);
    s.keyQueue.clear();
    ApplyMouse(s);
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return Touch{};
    return S().touches[static_cast<size_t>(index)];
}
// This is the live list, not a copy: its contents change at the next BeginFrame.
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetKeyDown(KeyCode key) {
    auto& keys = S().keysDown;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
const std::vector<KeyCode>& Input::KeysDown() { return S().keysDown; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < kMouseButtons && S().down[button]; }
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && S().held[button];
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && S().up[button]; }
Vector2 Input::mousePosition() { return S().mouse; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

// Assigning a fresh State also turns multi-touch back on and puts the mouse at 0, 0.
void Input::Reset() { S() = State(); }

}  // namespace engine
