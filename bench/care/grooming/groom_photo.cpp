// The grooming photo on a 2400 x 1080 screen: GroomingLocation::SavePhoto (three renderings of the
// picture camera, a 1440 x 1080 JPEG at quality 100 and a 640 x 480 one at 90, both written whole
// through a temporary file) beside the same three renderings with libjpeg-turbo called directly on
// the same pixels and the bytes written the same way (the goal: within 1.2x). The files go to
// /dev/shm when there is one, so the shared disk's flushes do not drown the encoders' time; each
// photo's files are removed outside the timing.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "care/grooming/GroomingLocation.h"
#include "content/saves/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/devices/ImageCapturer.h"

namespace {

// The scenery texture and the full-size captures share this size; its 4:3 shape is also that of
// the 640 x 480 thumbnail.
constexpr int kWidth = 1440;
constexpr int kHeight = 1080;

// A picture with smooth gradients, edges and fine grain, so the encoder does real work.
std::shared_ptr<engine::Texture2D> Scenery() {
    auto tex = engine::Texture2D::Create(kWidth, kHeight, "Scenery");
    std::vector<uint8_t>& px = tex->GetRawTextureData();
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, and the seed is fixed, so each run encodes
            // the same picture.
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the grain runs from -8 to 7.
            const int grain = static_cast<int>(noise >> 28) - 8;
            const float wave = std::sin(x * 0.02f) * std::cos(y * 0.015f);
            uint8_t* p = px.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
            // Grain can push a channel past a byte at the edges: x = 1439 gives 254, and grain 7
            // makes 261, which the clamp brings to 255 instead of letting the cast wrap it to 5.
            p[0] = static_cast<uint8_t>(std::clamp(x * 255 / kWidth + grain, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(static_cast<int>(128 + 100 * wave) + grain, 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp(y * 255 / kHeight + grain, 0, 255));
            p[3] = 255;
        }
    return tex;
}

struct PhotoScene {
    // Declared first, so the engine exists before the constructor body creates objects in it and
    // is destroyed after the other members.
    engine::Engine eng;
    engine::Camera* camera = nullptr;
    Grooming::GroomingLocation* place = nullptr;
    std::string dir;

    PhotoScene() {
        engine::Screen::SetResolution(2400, 1080);
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        // The process id keeps two runs at the same time out of each other's folder.
        dir = (base / ("petapp_bench_groom_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        Data::Init();
        camera = engine::GameObject::Create("PictureCamera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        // Half the view's height in units: 10.8 units at the sprite's 100 pixels per unit is 1080
        // pixels, so the scenery fills the picture from top to bottom.
        camera->SetOrthographicSize(5.4f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetEnabled(false);
        auto* sprite = engine::GameObject::Create("Scenery")->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Create(Scenery(), engine::Rect(0, 0, kWidth, kHeight), engine::Vector2(0.5f, 0.5f), 100.0f,
                                                 "Scenery"));
        engine::GameObject* holder = engine::GameObject::Create("Grooming");
        holder->SetActive(false);  // the place's protocol never starts: only its photo step runs
        place = holder->AddComponent<Grooming::GroomingLocation>();
        place->_pictureCamera = camera;
        eng.Step();
    }
    ~PhotoScene() {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Built on the first call and shared by both benchmarks, so setup stays outside their timed loops;
// the folder goes when the static is destroyed at normal exit.
PhotoScene& Scene() {
    static PhotoScene scene;
    return scene;
}

struct DirectJpegError {
    // Must stay the first member: DirectJpegExit gets a pointer to this part and casts it to the
    // whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
// libjpeg requires error_exit not to return, and its default one exits the process; this jumps
// back into EncodeJpegDirect instead.
void DirectJpegExit(j_common_ptr info) { std::longjmp(reinterpret_cast<DirectJpegError*>(info->err)->jump, 1); }

// libjpeg-turbo's own calls on the RGBA rows, bottom row last.
bool EncodeJpegDirect(const engine::Texture2D& tex, int quality, std::vector<uint8_t>& out) {
    jpeg_compress_struct info;
    DirectJpegError err;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = DirectJpegExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    // Given a null buffer and zero size, libjpeg allocates the output itself and leaves the caller
    // to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(tex.width());
    info.image_height = static_cast<JDIMENSION>(tex.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const uint8_t* px = tex.GetRawTextureData().data();
    const size_t rowBytes = static_cast<size_t>(tex.width()) * 4;
    while (info.next_scanline < info.image_height) {
        // Texture rows are read from the last to the first: with 1080 rows, scanline 0 takes row
        // 1079 and scanline 1079 takes row 0. jpeg_write_scanlines advances next_scanline, which
        // ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(px + (info.image_height - 1 - info.next_scanline) * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last bytes and sets the final buffer and size, so the copy into out
    // has to wait for it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    out.assign(buffer, buffer + size);
    std::free(buffer);
    return true;
}

void BM_GroomPhoto_SavePhoto(benchmark::State& state) {
    // Scene() comes before PDP_PATH() because building the scene sets the persistent data path and
    // runs Data::Init.
    PhotoScene& s = Scene();
    const std::string folder = Data::PDP_PATH() + "UserCreatedPages/";
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.place->SavePhoto());
        state.PauseTiming();
        engine::Files::Delete(folder + s.place->LastPhotoId() + ".jpg");
        engine::Files::Delete(folder + s.place->LastPhotoId() + "_thumb.jpg");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroomPhoto_SavePhoto)->Unit(benchmark::kMillisecond);

void BM_GroomPhoto_RendersAndLibjpeg(benchmark::State& state) {
    PhotoScene& s = Scene();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        // This picture is dropped: it only stands for the first of SavePhoto's three renderings,
        // so both benchmarks render equally often.
        benchmark::DoNotOptimize(ImageCapturer::CaptureImage(s.camera, kWidth, kHeight));
        auto photo = ImageCapturer::CaptureImage(s.camera, kWidth, kHeight);
        EncodeJpegDirect(*photo, 100, bytes);
        // The same two names are rewritten on every pass, so files do not pile up and no untimed
        // deletion is needed; they go with the scene's folder.
        benchmark::DoNotOptimize(engine::Files::WriteAllBytes(s.dir + "/direct.jpg", bytes));
        auto thumb = ImageCapturer::CaptureImage(s.camera, 640, 480);
        EncodeJpegDirect(*thumb, 90, bytes);
        benchmark::DoNotOptimize(engine::Files::WriteAllBytes(s.dir + "/direct_thumb.jpg", bytes));
    }
}
BENCHMARK(BM_GroomPhoto_RendersAndLibjpeg)->Unit(benchmark::kMillisecond);

}  // namespace
