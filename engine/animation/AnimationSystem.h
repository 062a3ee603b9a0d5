#pragma once
// Internal: the running engine's animation module: the enabled animators and skeletons, stepped
// once a frame in the animation stage (animators first, then skeletons, each in the order they
// were enabled), and the --log-animation switch.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"

namespace engine {

class Animator;
class SkeletonAnimation;
class Object;

class AnimationSystem : public Service {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(SkeletonAnimation* skeleton);
    void Remove(SkeletonAnimation* skeleton);
    void Step();

    bool logging = false;

    // "[Anim] OBJECT TEXT" when logging is on (the running engine's switch).
    static bool Logging();
    static void LogLine(const Object* object, const std::string& text);
    // Runs one call into app code; an exception is logged with the object and `what` and the
    // step carries on.
    template <class F>
    static void Guarded(const Object* object, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(object, what, e.what());
        } catch (...) {
            ReportException(object, what, "unknown exception");
        }
    }

private:
    static void ReportException(const Object* object, const char* what, const char* message);
    template <class T>
    static void Compact(std::vector<Ref<T>>& list);

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<SkeletonAnimation>> _skeletons;
    bool _stepping = false;
    StageHook _stage;
};

}  // namespace engine
