#pragma once
// Resources: the app's built-in images, loaded at once by path, and the release of assets that
// nothing uses any more.
//
// A path names a PNG file under the "Resources" folder of the shipped assets
// (Application::StreamingAssetsPath()), without its extension:
//
//     std::shared_ptr<engine::Sprite> icon = engine::Resources::Load<engine::Sprite>("UI_General/Icon_X");
//
// A sprite covers the whole image, pivot at its centre, 100 pixels a unit. Loaded images are
// kept for the running engine, so every load of a path shares one texture and one sprite. A
// path that leaves the folder, a missing file or an unreadable image logs a warning and gives
// nullptr (asked again, it is read again). Types other than Sprite and Texture2D give nullptr.
//
// Object templates built into the app are code: RegisterTemplate adds one under a path from a
// static initialiser beside its class, and LoadTemplate gives its builder (which makes the object
// under a parent):
//
//     const bool kTool = engine::Resources::RegisterTemplate("Coloring/BrushToolPrefabs/Pen", &BuildPen);
//
// An unknown path, or one that leaves the folder, logs a warning naming it and gives an empty
// builder. Registering a path again replaces its builder.
//
// UnloadUnusedAssetsAsync asks for a release and returns at once; in the scene-loading stage of a
// later frame (never the frame it was asked in) the content catalogue drops every asset that
// nothing outside it holds (ContentCatalog::UnloadUnused), and the operation is done. Requests
// made before that frame's pass are served together. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;
class Sprite;
class Texture2D;
class Transform;

class Resources {
public:
    Resources() = delete;

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;
    // False (and a message on stderr) for a path that leaves the folder or an empty builder.
    static bool RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static TemplateBuilder LoadTemplate(const std::string& path);

    // The file a path names (whether or not it exists), or "" for a path that leaves the folder.
    static std::string FileOf(const std::string& path);

    static std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();
    // Assets the last release dropped (0 before any).
    static int LastUnloadedCount();

private:
    static void ProcessFrame();
    struct State;
};

template <>
std::shared_ptr<Texture2D> Resources::Load<Texture2D>(const std::string& path);
template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path);

template <class T>
std::shared_ptr<T> Resources::Load(const std::string&) {
    return nullptr;
}

}  // namespace engine
