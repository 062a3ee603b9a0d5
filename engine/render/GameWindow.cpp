/*
 * Shows the engine's frames in an SDL window and feeds the window's mouse and keys back as input.
 * Open checks for a display, fits the window to the usable area and installs two stage hooks. From
 * then on, each frame's Input stage runs PumpEvents, and its Render stage runs Present, which
 * draws, shows the picture and sleeps until the frame is due. The window, the hooks and the pacing
 * clock live together in one service, and Shut releases them whether the window is closed by the
 * user, by Close or by a failed Open.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/console/OptionTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The window's side when the display tells nothing of its area.
constexpr int kFallbackWindowSide = 1280;

// The platform key of a desktop key, as `key NAME` names them (Escape is the back key).
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    // Letters and digits map by their distance from the first one, so KeyCode must keep both runs
    // contiguous and in order: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        default: return std::nullopt;
    }
}

struct WindowState : Service {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    StageHook input, render;
    bool open = false;
    bool mouseDown = false;
    std::chrono::steady_clock::time_point nextFrame;

    ~WindowState() override { Shut(); }

    // Hooks go first, so no stage calls into a window being torn down. Then the texture goes
    // before its renderer and the renderer before its window, as destroying an owner also frees
    // what belongs to it. Pointers and the flag are cleared, so a second call finds nothing to
    // release.
    void Shut() {
        input.Reset();
        render.Reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        texture = nullptr, renderer = nullptr, window = nullptr;
        if (open) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        open = false;
    }

    // SDL counts y down from the top, the engine up from the bottom: with a screen 1920 high, y =
    // 100 becomes 1820. The input is already in frame pixels once Present has set the logical
    // size, because SDL2 then scales mouse events to it.
    Vector2 ToScreen(int x, int y) const {
        return Vector2(static_cast<float>(x), static_cast<float>(Screen::Height() - y));
    }

    // Input stage, before the frame's touches are built.
    void PumpEvents() {
        SDL_Event e;
        while (open && SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Shut();
                    // The video subsystem has been released by now, so the remaining events must
                    // not be polled.
                    return;
                case SDL_MOUSEBUTTONDOWN:
                    // The left button acts as finger 0 and as mouse button 0. The flag pairs each
                    // release with a press seen here, and lets touch moves through only in
                    // between; plain mouse moves are always queued.
                    if (e.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                        mouseDown = true;
                        Input::QueueTouchDown(0, ToScreen(e.button.x, e.button.y));
                        Input::QueueMouseDown(0, ToScreen(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown) Input::QueueTouchMove(0, ToScreen(e.motion.x, e.motion.y));
                    Input::QueueMouseMove(ToScreen(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                        mouseDown = false;
                        Input::QueueTouchUp(0, ToScreen(e.button.x, e.button.y));
                        Input::QueueMouseUp(0, ToScreen(e.button.x, e.button.y));
                    }
                    break;
                case SDL_KEYDOWN:
                    // Repeats from a held key are dropped, so one press queues one key-down.
                    if (!e.key.repeat)
                        if (std::optional<KeyCode> key = KeyOf(e.key.keysym.sym)) Input::QueueKeyDown(*key);
                    break;
                default:
                    break;
            }
        }
    }

    // Render stage: draw, show, then wait for the frame's turn.
    void Present() {
        if (!open) return;
        std::shared_ptr<Texture2D> frame = FrameRenderer::Render();
        if (frame && frame->width() > 0) {
            // Made on the first frame and again when the screen's size changes. The logical size
            // lets SDL scale the frame to the window with its proportions kept, adding bars where
            // the shapes differ.
            if (!texture || textureW != frame->width() || textureH != frame->height()) {
                if (texture) SDL_DestroyTexture(texture);
                texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame->width(),
                                            frame->height());
                textureW = frame->width(), textureH = frame->height();
                SDL_RenderSetLogicalSize(renderer, textureW, textureH);
            }
            if (texture) {
                // The last argument is the bytes per row: four per RGBA pixel, with no padding
                // between rows.
                SDL_UpdateTexture(texture, nullptr, frame->GetRawTextureData().data(), frame->width() * 4);
                SDL_RenderClear(renderer);
                // Rows are kept bottom first.
                SDL_RenderCopyEx(renderer, texture, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
                SDL_RenderPresent(renderer);
            }
        }
        int fps = Application::TargetFrameRate();
        if (fps <= 0) fps = 60;
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = std::chrono::steady_clock::now();
        // Deadlines advance by a fixed period, so a slightly late frame is made up by a shorter
        // sleep. At 50 fps (20 ms), 5 ms late means sleeping 15 ms. More than one period late, the
        // schedule restarts from now, so a long stall is not followed by a burst of unpaced
        // frames.
        if (nextFrame < now - period) nextFrame = now;
        nextFrame += period;
        std::this_thread::sleep_until(nextFrame);
    }
};

// Initialising this constant registers the option at program start; the window opens only when the
// handler runs.
const bool kWindowOption = OptionTable::Add({"--window", "", "show the frames in a desktop window (SDL2; needs a display)",
                                             nullptr, [](const std::string&) { return GameWindow::Open(); }});

}  // namespace

std::string GameWindow::Open() {
    Engine* engine = Engine::Instance();
    if (!engine) return "no engine is running";
    auto& state = Services::Get<WindowState>();
    if (state.open) return "";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A driver named in SDL_VIDEODRIVER skips the display check, as it may need neither variable.
    // Variables that are set but blank count as unset.
    if ((!driver || !*driver) && (!display || !*display) && (!wayland || !*wayland))
        return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot open a display: ") + SDL_GetError();
    // Set before the window exists, so that Shut also releases the video subsystem when a later
    // step fails.
    state.open = true;
    const int sw = std::max(1, Screen::Width()), sh = std::max(1, Screen::Height());
    SDL_Rect area{0, 0, kFallbackWindowSide, kFallbackWindowSide};
    const bool known = SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0;
    // A failed query may have left partial values in the area, so the fallback is written again.
    if (!known) area = SDL_Rect{0, 0, kFallbackWindowSide, kFallbackWindowSide};
    Size size = FitInside(sw, sh, area.w, area.h);
    state.window = SDL_CreateWindow("petapp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                    SDL_WINDOW_SHOWN);
    if (state.window && known) {
        // The borders are known once the window is shown; the frame and its borders fit the area.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(state.window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        // For a 1080x1920 screen, a 1920x1040 area and a 30 pixel title bar, the height left is
        // 1010 and the width 1010 * 1080 / 1920 = 568.
        size = FitInside(sw, sh, std::max(1, area.w - left - right), std::max(1, area.h - top - bottom));
        SDL_SetWindowSize(state.window, size.width, size.height);
        // SDL places the inside of the window, not its frame, so the left and top borders are
        // added before centring in what remains.
        SDL_SetWindowPosition(state.window, area.x + left + (area.w - left - right - size.width) / 2,
                              area.y + top + (area.h - top - bottom - size.height) / 2);
    }
    if (state.window) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
    if (!state.window || !state.renderer) {
        // The message is taken before Shut, whose SDL calls could replace the error text.
        std::string why = std::string("cannot open a window: ") + SDL_GetError();
        state.Shut();
        return why;
    }
    // The hooks hold a plain pointer to the state that owns them, and Shut resets them before it
    // releases anything. They are installed last, so a failed Open leaves none behind.
    WindowState* s = &state;
    state.input = StageHook(FrameStage::Input, "Window", -10, [s] { s->PumpEvents(); });
    state.render = StageHook(FrameStage::Render, "Window", 0, [s] { s->Present(); });
    state.nextFrame = std::chrono::steady_clock::now();
    Log::Info("[Window] " + std::to_string(size.width) + "x" + std::to_string(size.height) +
              (known ? " in the display's usable " + std::to_string(area.w) + "x" + std::to_string(area.h)
                     : std::string(" (the display's usable area is unknown)")));
    return "";
}

// Finds the largest size with the given proportions inside the area. Comparing cross products
// avoids fractions, and 64 bits keep them from overflowing. For 1080x1920 in 1280x1280, 1280 *
// 1920 exceeds 1280 * 1080, so height is the limit and the result is 720x1280. Inputs below 1
// count as 1, which rules out division by zero, and a side that rounds down to 0 becomes 1.
GameWindow::Size GameWindow::FitInside(int width, int height, int areaWidth, int areaHeight) {
    width = std::max(1, width), height = std::max(1, height);
    areaWidth = std::max(1, areaWidth), areaHeight = std::max(1, areaHeight);
    // Width-bound or height-bound, whichever is tighter; rounded down so it never passes the area.
    if (static_cast<int64_t>(areaWidth) * height <= static_cast<int64_t>(areaHeight) * width) {
        const int h = static_cast<int>(static_cast<int64_t>(areaWidth) * height / width);
        return Size{areaWidth, std::clamp(h, 1, areaHeight)};
    }
    const int w = static_cast<int>(static_cast<int64_t>(areaHeight) * width / height);
    return Size{std::clamp(w, 1, areaWidth), areaHeight};
}

bool GameWindow::IsOpen() {
    auto* state = Services::Find<WindowState>();
    return state && state->open;
}

// Ends the window and its two hooks but does not stop the engine. With no window state, or one
// already shut, nothing happens.
void GameWindow::Close() {
    if (auto* state = Services::Find<WindowState>()) state->Shut();
}

}  // namespace engine
