// The art organizer's start over a catalogue of 40 pages, each with a saved drawing and its
// 640 x 480 thumbnail (JPEG, quality 90) on disk: the catalogue built from the table, every
// save found, dated and its thumbnail made a sprite, and the recent saves ordered; beside 40
// bare libjpeg-turbo decodes of the same thumbnails' bytes, their 40 pictures kept until the next
// start as the organizer keeps its sprites, in the same run.
// Target: the start within 1.2x of the bare decodes.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "content/tables/ColoringPagesData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringSerialization.h"

namespace {

constexpr int kPages = 40;

// An engine on a data folder of its own holding the 40 saves.
struct World {
    engine::Engine engine;
    ColoringPagesData table;
    std::vector<std::vector<uint8_t>> thumbnails;
    std::string root;

    World() {
        const std::filesystem::path shm("/dev/shm");
        root = ((std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                ("petapp_bench_art_" + std::to_string(::getpid())))
                   .string();
        engine::Application::SetPersistentDataPath(root);
        for (int i = 0; i < kPages; ++i) {
            const std::string id = "page_" + std::to_string(i + 1);
            table.Pages.emplace_back(id, "Page " + std::to_string(i + 1), "ColoringPage_01", "Lines", 0);
            std::vector<uint8_t> rgba(640 * 480 * 4);
            for (size_t p = 0; p < rgba.size(); p += 4) {
                const size_t x = (p / 4) % 640, y = (p / 4) / 640;
                rgba[p] = static_cast<uint8_t>(128 + 100 * std::sin(0.02 * static_cast<double>(x + i * 7)));
                rgba[p + 1] = static_cast<uint8_t>((x + y * 2 + static_cast<size_t>(i)) % 256);
                rgba[p + 2] = static_cast<uint8_t>(200 - (y / 4) % 120);
                rgba[p + 3] = 255;
            }
            std::string why;
            thumbnails.push_back(engine::ImageCodec::EncodeJpeg(640, 480, rgba.data(), 90, why));
            engine::Files::WriteAllText(ColoringSerialization::GetColoringSavePath(id), "save");
            engine::Files::SetLastWriteTimeUtc(ColoringSerialization::GetColoringSavePath(id),
                                               engine::DateTime(2026, 12, 1, 0, 0, i, 0, engine::DateTimeKind::Utc));
            engine::Files::WriteAllBytes(ColoringSerialization::GetThumbnailPath(id), thumbnails.back());
        }
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

size_t BareDecode(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& rgba) {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    rgba.resize(static_cast<size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = &rgba[(info.output_height - 1 - info.output_scanline) * info.output_width * 4];
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgba.size();
}

void BM_OrganizerStart(benchmark::State& state) {
    World& world = TheWorld();
    auto* art = engine::GameObject::Create("ArtOrganizer")->AddComponent<ArtOrganizer>();
    for (auto _ : state) {
        art->OrderedPages.clear();
        art->LoadPages(&world.table);
        art->FindRecentSaves();
        if (art->RecentPages.size() != kPages) state.SkipWithError("not every save was found");
    }
}
BENCHMARK(BM_OrganizerStart)->Unit(benchmark::kMillisecond);

void BM_BareDecodes(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        // The pictures are kept until the next start, as the organizer keeps its sprites.
        std::vector<std::vector<uint8_t>> pictures(world.thumbnails.size());
        for (size_t i = 0; i < pictures.size(); ++i) benchmark::DoNotOptimize(BareDecode(world.thumbnails[i], pictures[i]));
    }
}
BENCHMARK(BM_BareDecodes)->Unit(benchmark::kMillisecond);

}  // namespace
