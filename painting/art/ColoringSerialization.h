#pragma once
// Names, folders, writing and reading of the colouring files under the data folder:
//  - "ColoringSaves/ID.gz": a page's drawing (a ColoringSaveData as gzip-compressed JSON), with
//    "ColoringSaves/ID_thumb.jpg" (640 x 480, quality 90) beside it; a free drawing ("fd_" + a
//    GUID) lies in "ColoringSaves/FreeDraw" instead;
//  - "UserCreatedPages/ID.jpg" ("TracingPages" for tracing pages), ID "ucp_" + a GUID, with
//    "ID_thumb.jpg" beside it, written by the places that make them.
// Saving and loading run as routines on a surface manager, which asks its surfaces for their
// parts. A save captures the thumbnail first and writes the save file after it, both whole;
// both then get the engine clock's now as their last write time, so dates and every "newest
// first" order follow the run's clock. A save that cannot be written reports false with the
// reason logged; a failed thumbnail leaves the earlier save and thumbnail as they were. A save
// file that cannot be read, decompressed or parsed loads as false and changes no surface.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "painting/art/ColoringType.h"

class ColoringSaveData;
class SurfaceManager;

namespace engine {
class Camera;
}

class ColoringSerialization {
public:
    static constexpr const char* _coloringSaveLocation = "ColoringSaves";
    static constexpr const char* _freeDrawSubFolder = "FreeDraw";
    static constexpr const char* _extension = ".gz";
    static constexpr const char* _freeDrawPrefix = "fd_";
    static constexpr const char* _thumbnailSuffix = "_thumb.jpg";
    static constexpr int _thumbnailWidth = 640;
    static constexpr int _thumbnailHeight = 480;
    static constexpr int _thumbnailQuality = 90;
    static constexpr const char* _userCreatedPageLocation = "UserCreatedPages";
    static constexpr const char* _userTracingPageLocation = "TracingPages";
    static constexpr const char* _userCreatedPagePrefix = "ucp_";
    static constexpr const char* _userCreatedPageExtension = ".jpg";

    // Decompressed saves above this size are refused as damaged.
    static constexpr size_t kMaxSaveTextBytes = size_t{256} << 20;
    // The pieces in which a save is decompressed.
    static constexpr size_t kReadPieceBytes = 4096;

    ColoringSerialization() = delete;

    static std::string GetColoringSavePath(const std::string& coloringSaveId);
    static bool IsFreeDrawId(std::string_view id);
    static std::string GetThumbnailPath(const std::string& coloringSaveId);
    // The folder of basePath + "/" + its name without extension + "_thumb.jpg".
    static std::string CreateThumbnailPath(const std::string& basePath);
    static std::string GetUserCreatedPagePath(const std::string& pageId, ColoringType type);
    static std::string GetUserCreatedPageFolderName(ColoringType type);
    static std::string GetUserCreatedPageThumbnailPath(const std::string& pageId, ColoringType type);
    static std::string GetFreeDrawFolder();

    // Full paths of the free drawings' ".gz" files, newest last write first (equal times by
    // name); a missing folder is created and nothing added.
    static void GetFreeDrawFiles(std::vector<std::string>& files);
    // The same for the type's user pages (".jpg"), leaving their thumbnails out.
    static void GetUserCreatedPageFiles(std::vector<std::string>& files, ColoringType type);

    static std::optional<std::string> FindColoringSaveFile(const std::string& id);
    static std::optional<std::string> FindColoringThumbnail(const std::string& id);
    static void DeleteColoringSaveFiles(const std::string& id);
    static void DeleteColoringPageTemplate(const std::string& pageId, ColoringType type);

    static std::string GenerateFreeDrawId();
    static std::string GenerateUserCreatedPageId();
    static bool IsUserCreatedPageId(std::string_view pageId);

    // The camera rendered at 640 x 480 and written as a JPEG of quality 90. Whether it was.
    static bool CaptureThumbnail(engine::Camera* camera, const std::string& thumbnailPath);

    using SaveCallback = std::function<void(bool success, const std::string& savePath, const std::string& thumbPath)>;
    using LoadCallback = std::function<void(bool success)>;
    // Starts the save routine on the manager (the routine stops with it).
    static void Serialize(SurfaceManager& host, const std::string& coloringSaveId, SaveCallback callback);
    // Starts the load routine on the manager.
    static void Deserialize(SurfaceManager& host, const std::string& coloringSaveId, LoadCallback callback);

    // The pieces of saving and loading.
    // gzip (RFC 1952) at the default level, header time 0; empty on failure, with the reason.
    static std::vector<uint8_t> Compress(std::string_view text, std::string& why);
    // Every gzip member of the bytes, inflated in 4096-byte pieces into one text; false with the
    // reason for bytes that are not whole gzip data.
    static bool Decompress(const std::vector<uint8_t>& bytes, std::string& text, std::string& why);
    // The record's JSON compressed and written whole to path (folder made when missing).
    static bool WriteSaveFile(const std::string& path, const ColoringSaveData& record);
    // The file's record; false with the reason when it cannot be read, decompressed or parsed.
    static bool ReadSaveFile(const std::string& path, ColoringSaveData& out, std::string& why);
};
