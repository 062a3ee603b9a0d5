#pragma once
// Touch, mouse and key input for one frame. The runner (or a test) queues raw events;
// the frame loop calls BeginFrame() once per frame before anything reads input. The state
// belongs to the running engine (engine::Services): a new engine starts with none.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

enum class KeyCode { None, Escape, Space, Return, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6,
                     Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U,
                     V, W, X, Y, Z, UpArrow, DownArrow, LeftArrow, RightArrow };

class Input {
public:
    // Raw events, applied at the next BeginFrame in the order queued.
    static void QueueTouchDown(int fingerId, Vector2 position);
    static void QueueTouchMove(int fingerId, Vector2 position);
    static void QueueTouchUp(int fingerId, Vector2 position);
    // The platform gives up a held touch (phase Canceled).
    static void QueueTouchCancel(int fingerId, Vector2 position);
    static void QueueKeyDown(KeyCode key);
    // Mouse events: buttons 0 (primary) to kMouseButtons - 1, positions in screen pixels. The
    // mouse changes once a frame: a later event waits for the next frame, so a press and its
    // release never fall in one frame. A press of a held button or a release of a free one is
    // dropped. A touch is no mouse press (a window's left click queues both).
    static constexpr int kMouseButtons = 3;
    static void QueueMouseDown(int button, Vector2 position);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseUp(int button, Vector2 position);

    // Builds this frame's touch list from the queued events: touches that ended last frame
    // are dropped, new ones begin, held ones move or stay.
    static void BeginFrame(float deltaTime);

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool GetKeyDown(KeyCode key);
    // This frame's key-downs in the order they came.
    static const std::vector<KeyCode>& KeysDown();

    // Down: the frame the button went down; Button: from that frame on while it is held (not in
    // the frame of its release); Up: the frame it came up. False for a button out of range.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Where the mouse last was (0, 0 before any mouse event).
    static Vector2 mousePosition();

    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Forgets every touch, key and queued event (new engine, tests).
    static void Reset();
};

}  // namespace engine
