// The catalogue pages' art, made in code: for every page of the colouring book a line mesh
// ("ColoringPage_NN_Lines": black strokes along the frame and the borders between areas) and a
// region mesh ("ColoringPage_NN_Regions": one flat colour an area, areas sharing their edges),
// both in canvas units over the 800 x 600 canvas. Each page is a grid of areas cut at its x and y
// lines: page 1 splits at x 0, page 4 at y 0.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace {

constexpr float kHalfWidth = 400.0f;
constexpr float kHalfHeight = 300.0f;
constexpr float kLineWidth = 6.0f;

struct PageCuts {
    std::vector<float> X;
    std::vector<float> Y;
};

const std::vector<PageCuts>& Pages() {
    static const std::vector<PageCuts> pages = {
        {{0.0f}, {}},                        // 01: left, right
        {{0.0f}, {0.0f}},                    // 02: quarters
        {{}, {-100.0f, 100.0f}},             // 03: three bands
        {{}, {0.0f}},                        // 04: below, above
        {{-133.0f, 133.0f}, {0.0f}},         // 05: three by two
        {{-133.0f, 133.0f}, {}},             // 06: three columns
        {{-200.0f, 200.0f}, {-150.0f, 150.0f}},  // 07: a middle with its frame
        {{0.0f}, {-100.0f, 100.0f}},         // 08: two by three
    };
    return pages;
}

// Far apart in every channel, so that no two areas pass for one.
engine::Color AreaColor(size_t index) {
    static const engine::Color colors[] = {
        {1.0f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.4f, 1.0f, 1.0f}, {0.2f, 0.8f, 0.3f, 1.0f},
        {1.0f, 0.9f, 0.2f, 1.0f}, {0.7f, 0.3f, 0.9f, 1.0f}, {1.0f, 0.6f, 0.1f, 1.0f},
        {0.3f, 0.9f, 0.9f, 1.0f}, {0.9f, 0.5f, 0.7f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f},
    };
    return colors[index % (sizeof colors / sizeof colors[0])];
}

std::vector<float> Edges(const std::vector<float>& cuts, float half) {
    std::vector<float> edges{-half};
    edges.insert(edges.end(), cuts.begin(), cuts.end());
    edges.push_back(half);
    return edges;
}

struct MeshParts {
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Color> Colors;
    std::vector<int> Triangles;

    void AddRect(float x0, float y0, float x1, float y1, const engine::Color& color) {
        const int base = static_cast<int>(Vertices.size());
        Vertices.insert(Vertices.end(), {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
        Colors.insert(Colors.end(), 4, color);
        Triangles.insert(Triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    std::shared_ptr<engine::Mesh> Make(const std::string& name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(Vertices));
        mesh->SetColors(std::move(Colors));
        mesh->SetTriangles(std::move(Triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

std::shared_ptr<engine::Mesh> RegionMesh(const PageCuts& page, const std::string& name) {
    const std::vector<float> xs = Edges(page.X, kHalfWidth), ys = Edges(page.Y, kHalfHeight);
    MeshParts parts;
    size_t area = 0;
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) parts.AddRect(xs[i], ys[j], xs[i + 1], ys[j + 1], AreaColor(area++));
    return parts.Make(name);
}

std::shared_ptr<engine::Mesh> LineMesh(const PageCuts& page, const std::string& name) {
    const std::vector<float> xs = Edges(page.X, kHalfWidth - kLineWidth / 2),
                             ys = Edges(page.Y, kHalfHeight - kLineWidth / 2);
    const float h = kLineWidth / 2;
    const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    MeshParts parts;
    for (float x : xs) parts.AddRect(x - h, -kHalfHeight, x + h, kHalfHeight, black);
    for (float y : ys) parts.AddRect(-kHalfWidth, y - h, kHalfWidth, y + h, black);
    return parts.Make(name);
}

std::string PageKey(size_t index, const char* part) {
    char key[40];
    std::snprintf(key, sizeof key, "ColoringPage_%02zu_%s", index + 1, part);
    return key;
}

const bool kRegistered = [] {
    for (size_t i = 0; i < Pages().size(); ++i) {
        const std::string lines = PageKey(i, "Lines"), regions = PageKey(i, "Regions");
        engine::ContentCatalog::AddStandardAsset<engine::Mesh>(lines, [i, lines] { return LineMesh(Pages()[i], lines); });
        engine::ContentCatalog::AddStandardAsset<engine::Mesh>(regions,
                                                               [i, regions] { return RegionMesh(Pages()[i], regions); });
    }
    return true;
}();

}  // namespace
