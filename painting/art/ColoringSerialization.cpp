/*
 * Maps ids of drawings and pages to file paths, and writes, reads, lists and deletes those files.
 * A save gathers strokes and stickers into one record over several frames, then turns it into
 * JSON, gzips it and puts it on disk after the thumbnail. A load runs the other way and parses the
 * whole file before any surface is touched, then hands each surface its part in a fixed order.
 * Both run as routines that look the surface manager up again after each wait, because it can go
 * away between frames. A running save is also registered with the manager by token, so the steps
 * left can be run at once.
 */
#include "painting/art/ColoringSerialization.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "content/saves/Data.h"
#include "content/saves/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/devices/ImageCapturer.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length test has to come first: with a text shorter than the suffix the subtraction would
    // wrap round and compare would throw out_of_range.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The folder's files with that ending, newest last write first; equal times keep name order.
// A missing folder is created.
void ListNewestFirst(const std::string& folder, std::string_view ending, bool withoutThumbnails,
                     std::vector<std::string>& out) {
    if (!engine::Files::DirectoryExists(folder)) {
        engine::Files::CreateDirectory(folder);
        return;
    }
    std::vector<std::pair<int64_t, std::string>> files;
    for (std::string& path : engine::Files::ListFiles(folder, ending)) {
        // A page's thumbnail ends in ".jpg" just as the page does, so the ending alone would list
        // "ucp_1_thumb.jpg" as a page of its own.
        if (withoutThumbnails && EndsWith(path, ColoringSerialization::_thumbnailSuffix)) continue;
        const std::optional<engine::DateTime> written = engine::Files::GetLastWriteTimeUtc(path);
        // The time is read before the path is moved away. A file whose time can't be read counts
        // as 0 and so sorts behind the dated ones.
        files.emplace_back(written ? written->Ticks() : 0, std::move(path));
    }
    // The comparison looks at times alone; the stable sort is what keeps files of equal time in
    // the order ListFiles gave them.
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Paths are appended, so whatever the caller already had in the list stays in front.
    for (auto& file : files) out.push_back(std::move(file.second));
}

// Both files of a save dated by the engine clock.
void DateByClock(const std::string& savePath, const std::string& thumbPath) {
    // The clock is read once, so the save and its thumbnail carry exactly the same time.
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::Files::SetLastWriteTimeUtc(thumbPath, now);
    engine::Files::SetLastWriteTimeUtc(savePath, now);
}

// One save in steps, a frame apart: 1. the colouring surface's strokes, 2. the sticker layer's
// stickers, 3. the files. FinishNow runs what is left at once (the stack is cleaning up).
class SaveJob {
public:
    // The job owns the half-built record and the step counter. The routine and the finisher share
    // it, so either one goes on from where the other stopped.
    SaveJob(engine::Ref<SurfaceManager> host, std::string id, ColoringSerialization::SaveCallback callback)
        : _host(std::move(host)), _id(std::move(id)), _callback(std::move(callback)) {}

    // Runs the next step; false once the save is over.
    bool Step() {
        // Looked up on each step, since the manager may have gone since the last frame.
        SurfaceManager* manager = _host.Get();
        // The counter moves on before the step's work, so no step is entered twice. Successive
        // calls return true, true, false, and any later call falls to the default and does
        // nothing.
        switch (_step++) {
            case 0:
                // Without a manager or a colouring surface the strokes stay empty and the save
                // still moves on to its next step.
                if (manager != nullptr)
                    if (ColoringSurface* coloring = manager->Coloring.Get()) coloring->CopyStrokes(_record.Strokes);
                return true;
            case 1:
                if (manager != nullptr)
                    if (StickerSurface* stickers = manager->Stickers.Get()) stickers->Serialize(_record.Stickers);
                return true;
            case 2:
                // The files need the manager's capture camera. If the manager is gone by now,
                // nothing is written and the callback is not called.
                if (manager != nullptr) Write(*manager);
                return false;
            default:
                return false;
        }
    }
    // Runs the steps without waiting for frames. If the routine has already done the first two,
    // only the writing is left.
    void FinishNow() {
        while (Step()) {
        }
    }

private:
    // 3. The folder; 4. the thumbnail first, then the save (a failed thumbnail keeps the old save
    // beside the old thumbnail); both dated by the clock.
    void Write(SurfaceManager& manager) {
        const std::string savePath = ColoringSerialization::GetColoringSavePath(_id);
        const std::string thumbPath = ColoringSerialization::CreateThumbnailPath(savePath);
        // GetColoringSavePath puts a slash before the file name, so rfind finds one.
        // "…/ColoringSaves/FreeDraw/fd_1.gz" gives "…/ColoringSaves/FreeDraw", which means the
        // subfolder is created too.
        const std::string folder = savePath.substr(0, savePath.rfind('/'));
        bool ok = engine::Files::CreateDirectory(folder);
        if (!ok) {
            engine::Log::Error("[ColoringSave] Could not save " + _id + ": no folder " + folder);
        } else if (!ColoringSerialization::CaptureThumbnail(manager.CaptureCamera.Get(), thumbPath)) {
            engine::Log::Error("[ColoringSave] Could not save " + _id + ": the thumbnail " + thumbPath +
                               " was not written");
            ok = false;
        } else if (!ColoringSerialization::WriteSaveFile(savePath, _record)) {
            engine::Log::Error("[ColoringSave] Could not save " + _id + ": the save file " + savePath + " was not written");
            ok = false;
        } else {
            // Reached only when both files were written, so a failed save gives no file a new
            // date.
            DateByClock(savePath, thumbPath);
        }
        // Called once on success and on each failure above; the paths are passed either way, so on
        // failure they don't show that the files exist.
        if (_callback) _callback(ok, savePath, thumbPath);
    }

    engine::Ref<SurfaceManager> _host;
    std::string _id;
    ColoringSerialization::SaveCallback _callback;
    ColoringSaveData _record;
    int _step = 0;
};

// The parameters are taken by value because they must live in the coroutine across its waits;
// references to the caller's variables would dangle after the first one.
engine::Routine SaveRoutine(engine::Ref<SurfaceManager> host, std::shared_ptr<SaveJob> job, int token) {
    while (job->Step()) co_await engine::NextFrame();
    // Taken off the list only after the last step, so until then the manager still holds the means
    // to finish the save.
    if (SurfaceManager* manager = host.Get()) manager->RemoveRunningSave(token);
}

engine::Routine LoadRoutine(engine::Ref<SurfaceManager> host, std::string id,
                            ColoringSerialization::LoadCallback callback) {
    // 1-3. The file, decompressed and parsed; anything wrong changes no surface.
    const std::optional<std::string> path = ColoringSerialization::FindColoringSaveFile(id);
    // A drawing with no save file is reported as false without a log line, unlike a file that
    // exists but can't be read.
    if (!path) {
        if (callback) callback(false);
        co_return;
    }
    // The record lives in the coroutine's frame, so the pointers and references given to the
    // surfaces below stay valid while their own routines are awaited.
    ColoringSaveData record;
    std::string why;
    if (!ColoringSerialization::ReadSaveFile(*path, record, why)) {
        engine::Log::Warning("[ColoringSave] Could not load " + *path + ": " + why);
        if (callback) callback(false);
        co_return;
    }
    // 4. The surfaces take their parts: lines, colouring, stickers, then the effects (which
    //    keep none but take their frame).
    if (SurfaceManager* manager = host.Get())
        if (ColoringPageLinesSurface* lines = manager->Lines.Get()) {
            engine::Routine load = lines->Deserialize(&record.LinesData);
            co_await load;
        }
    //    The strokes stay in the page's areas as they did live: their replay waits for the region
    //    map that the page asked for before the drawing was loaded.
    while (true) {
        // Manager and lines surface are fetched anew in each round. If either has gone the wait
        // ends, and the steps below then skip whatever is missing.
        SurfaceManager* manager = host.Get();
        ColoringPageLinesSurface* lines = manager != nullptr ? manager->Lines.Get() : nullptr;
        if (lines == nullptr || !lines->AwaitingRegions()) break;
        co_await engine::NextFrame();
    }
    if (SurfaceManager* manager = host.Get())
        if (ColoringSurface* coloring = manager->Coloring.Get()) {
            // The routine is kept in a named local so that it outlives the wait on it.
            engine::Routine load = coloring->Deserialize(record.Strokes);
            co_await load;
        }
    if (SurfaceManager* manager = host.Get())
        if (StickerSurface* stickers = manager->Stickers.Get()) {
            stickers->Deserialize(record.Stickers);
            co_await engine::NextFrame();
        }
    if (SurfaceManager* manager = host.Get())
        if (EffectSurface* effects = manager->Effects.Get()) {
            // The effects get the whole record, where the other surfaces get only their own
            // member.
            engine::Routine load = effects->Deserialize(record);
            co_await load;
        }
    // If the manager went away during the load, the callback is not called at all; false is kept
    // for a file that was missing or could not be read.
    if (host.Get() == nullptr) co_return;
    if (callback) callback(true);
}

}  // namespace

// An id "fd_1" gives "ColoringSaves/FreeDraw/fd_1.gz" and an id "page7" gives
// "ColoringSaves/page7.gz", both after the data path. No separator is added behind PDP_PATH(), so
// that path has to end in one.
std::string ColoringSerialization::GetColoringSavePath(const std::string& coloringSaveId) {
    std::string path = Data::PDP_PATH() + _coloringSaveLocation;
    if (IsFreeDrawId(coloringSaveId)) path += std::string("/") + _freeDrawSubFolder;
    return path + "/" + coloringSaveId + _extension;
}

bool ColoringSerialization::IsFreeDrawId(std::string_view id) { return StartsWith(id, _freeDrawPrefix); }

std::string ColoringSerialization::GetThumbnailPath(const std::string& coloringSaveId) {
    return CreateThumbnailPath(GetColoringSavePath(coloringSaveId));
}

std::string ColoringSerialization::CreateThumbnailPath(const std::string& basePath) {
    const size_t slash = basePath.rfind('/');
    // A path without a slash has no folder part, and the result is then a bare name: "x.gz"
    // becomes "x_thumb.jpg" with no leading slash.
    const std::string folder = slash == std::string::npos ? std::string() : basePath.substr(0, slash);
    const std::string stem = engine::Files::StemOf(basePath);
    return (folder.empty() ? std::string() : folder + "/") + stem + _thumbnailSuffix;
}

std::string ColoringSerialization::GetUserCreatedPagePath(const std::string& pageId, ColoringType type) {
    return Data::PDP_PATH() + GetUserCreatedPageFolderName(type) + "/" + pageId + _userCreatedPageExtension;
}

std::string ColoringSerialization::GetUserCreatedPageFolderName(ColoringType type) {
    // Only tracing pages have their own folder; the other three types all map to the shared one.
    return type == ColoringType::Tracing ? _userTracingPageLocation : _userCreatedPageLocation;
}

std::string ColoringSerialization::GetUserCreatedPageThumbnailPath(const std::string& pageId, ColoringType type) {
    return CreateThumbnailPath(GetUserCreatedPagePath(pageId, type));
}

std::string ColoringSerialization::GetFreeDrawFolder() {
    return Data::PDP_PATH() + _coloringSaveLocation + "/" + _freeDrawSubFolder;
}

void ColoringSerialization::GetFreeDrawFiles(std::vector<std::string>& files) {
    // The thumbnails here are ".jpg" files, which the ".gz" ending already leaves out, so no
    // thumbnail filter is needed.
    ListNewestFirst(GetFreeDrawFolder(), _extension, false, files);
}

void ColoringSerialization::GetUserCreatedPageFiles(std::vector<std::string>& files, ColoringType type) {
    ListNewestFirst(Data::PDP_PATH() + GetUserCreatedPageFolderName(type), _userCreatedPageExtension, true, files);
}

// The path is built from the id alone and then checked on disk, so an id with the wrong prefix is
// looked for in the wrong folder.
std::optional<std::string> ColoringSerialization::FindColoringSaveFile(const std::string& id) {
    std::string path = GetColoringSavePath(id);
    if (!engine::Files::Exists(path)) return std::nullopt;
    return path;
}

std::optional<std::string> ColoringSerialization::FindColoringThumbnail(const std::string& id) {
    std::string path = GetThumbnailPath(id);
    if (!engine::Files::Exists(path)) return std::nullopt;
    return path;
}

void ColoringSerialization::DeleteColoringSaveFiles(const std::string& id) {
    // Save and thumbnail are looked up separately, so one is still deleted when the other is
    // missing.
    const std::optional<std::string> save = FindColoringSaveFile(id);
    const std::optional<std::string> thumb = FindColoringThumbnail(id);
    engine::Log::Info("[TEST] Deleting Coloring Save File at: " + save.value_or("") + "\n    And Thumbnail File at: " +
                      thumb.value_or(""));
    if (save) engine::Files::Delete(*save);
    if (thumb) engine::Files::Delete(*thumb);
}

void ColoringSerialization::DeleteColoringPageTemplate(const std::string& pageId, ColoringType type) {
    const std::string page = GetUserCreatedPagePath(pageId, type);
    const std::string thumb = GetUserCreatedPageThumbnailPath(pageId, type);
    if (engine::Files::Exists(page)) engine::Files::Delete(page);
    if (engine::Files::Exists(thumb)) engine::Files::Delete(thumb);
    // The drawing made on a page is stored under the page's own id, so it goes together with the
    // page.
    DeleteColoringSaveFiles(pageId);
}

// The prefix decides the folder: IsFreeDrawId tests for it, and GetColoringSavePath picks the
// FreeDraw subfolder by that test. Changing it would leave existing free drawings out of reach.
std::string ColoringSerialization::GenerateFreeDrawId() { return _freeDrawPrefix + Guid::NewGuid(); }

std::string ColoringSerialization::GenerateUserCreatedPageId() { return _userCreatedPagePrefix + Guid::NewGuid(); }

bool ColoringSerialization::IsUserCreatedPageId(std::string_view pageId) {
    return StartsWith(pageId, _userCreatedPagePrefix);
}

bool ColoringSerialization::CaptureThumbnail(engine::Camera* camera, const std::string& thumbnailPath) {
    // Without a camera the result is false, which makes SaveJob give up before it touches the save
    // file.
    if (camera == nullptr) {
        engine::Log::Error("[ColoringSave] No capture camera for the thumbnail " + thumbnailPath);
        return false;
    }
    return ImageCapturer::CaptureJPG(camera, _thumbnailWidth, _thumbnailHeight, thumbnailPath, _thumbnailQuality);
}

void ColoringSerialization::Serialize(SurfaceManager& host, const std::string& coloringSaveId, SaveCallback callback) {
    engine::Ref<SurfaceManager> self(&host);
    auto job = std::make_shared<SaveJob>(self, coloringSaveId, std::move(callback));
    // The token is needed by the routine and the routine's handle by the finisher, so the entry is
    // added empty first and filled in once the routine has been started.
    const int token = host.AddRunningSave(nullptr);
    engine::RoutineHandle routine = host.StartRoutine(SaveRoutine(self, job, token));
    // Finishing at once stops the routine first, so no step runs twice.
    host.SetRunningSave(token, [self, job, routine] {
        if (SurfaceManager* manager = self.Get()) manager->StopRoutine(routine);
        job->FinishNow();
    });
}

void ColoringSerialization::Deserialize(SurfaceManager& host, const std::string& coloringSaveId,
                                        LoadCallback callback) {
    host.StartRoutine(LoadRoutine(engine::Ref<SurfaceManager>(&host), coloringSaveId, std::move(callback)));
}

std::vector<uint8_t> ColoringSerialization::Compress(std::string_view text, std::string& why) {
    z_stream stream{};
    // 15 + 16: a gzip wrapper; zlib writes its header with time 0 and no name.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        why = "the compressor could not start";
        return {};
    }
    // deflateBound gives the largest size the output can reach with these settings, so a single
    // deflate call with Z_FINISH has room for everything and no loop is needed.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    // With Z_FINISH only Z_STREAM_END means that the whole text and the gzip trailer were written;
    // even Z_OK would leave the output incomplete.
    if (result != Z_STREAM_END) {
        why = "compression failed";
        return {};
    }
    // Cuts the buffer from its worst-case size to the bytes written. Even an empty text leaves a
    // gzip header and trailer, so an empty result can only mean failure.
    out.resize(written);
    return out;
}

bool ColoringSerialization::Decompress(const std::vector<uint8_t>& bytes, std::string& text, std::string& why) {
    text.clear();
    // The two bytes that open every gzip member are checked first, which gives plain text or an
    // empty file a clear reason.
    if (bytes.size() < 2 || bytes[0] != 0x1f || bytes[1] != 0x8b) {
        why = "not gzip data";
        return false;
    }
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        why = "the decompressor could not start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    uint8_t piece[kReadPieceBytes];
    bool ok = true;
    for (;;) {
        stream.next_out = piece;
        stream.avail_out = sizeof piece;
        const int result = inflate(&stream, Z_NO_FLUSH);
        // The part of the piece that inflate filled. A text of 10000 bytes arrives as 4096, 4096
        // and 1808.
        const size_t got = sizeof piece - stream.avail_out;
        // Bytes are gathered whole, so a character split between two pieces is decoded whole.
        text.append(reinterpret_cast<const char*>(piece), got);
        // Checked after every piece, so the text can pass the limit of 268435456 bytes by at most
        // one piece before the loop stops.
        if (text.size() > kMaxSaveTextBytes) {
            why = "the decompressed save is too large";
            ok = false;
            break;
        }
        if (result == Z_STREAM_END) {
            // Another gzip member may follow; anything else after a member is damage.
            if (stream.avail_in == 0) break;
            if (stream.avail_in < 2 || stream.next_in[0] != 0x1f || stream.next_in[1] != 0x8b) {
                why = "bytes after the end of the gzip data";
                ok = false;
                break;
            }
            // The reset clears the decoder's state but keeps next_in and avail_in, so the next
            // member is read from where the last one ended and its text is added to the same
            // string.
            inflateReset(&stream);
            continue;
        }
        if (result == Z_OK) continue;
        if (result == Z_BUF_ERROR && got > 0) continue;
        // Z_BUF_ERROR means that inflate could make no progress: the input ran out before the
        // member's end. For other errors zlib may leave msg null, hence the test.
        why = result == Z_BUF_ERROR ? "the gzip data is truncated"
                                    : std::string("damaged gzip data") + (stream.msg ? std::string(": ") + stream.msg : "");
        ok = false;
        break;
    }
    // Failures inside the loop break instead of returning, so the decoder's memory is released
    // here on every way out.
    inflateEnd(&stream);
    // A damaged file may have yielded a good beginning; it is dropped so that no caller parses
    // half a save.
    if (!ok) text.clear();
    return ok;
}

bool ColoringSerialization::WriteSaveFile(const std::string& path, const ColoringSaveData& record) {
    std::string why;
    const std::vector<uint8_t> bytes = Compress(record.ToJson(), why);
    // Compress returns no bytes only on failure, so emptiness serves as the error test, and the
    // file on disk has not been touched yet.
    if (bytes.empty()) {
        engine::Log::Error("[ColoringSave] Could not compress " + path + ": " + why);
        return false;
    }
    return engine::Files::WriteAllBytes(path, bytes);
}

// Each of the three stages puts its own reason in why. The record is filled only by the last one,
// so a failure in reading or decompressing leaves out as it was.
bool ColoringSerialization::ReadSaveFile(const std::string& path, ColoringSaveData& out, std::string& why) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path, engine::Files::kMaxReadBytes, why);
    if (!bytes) return false;
    std::string text;
    if (!Decompress(*bytes, text, why)) return false;
    return ColoringSaveData::FromJson(text, out, why);
}
