#pragma once
// The habitat's colouring box, through which the child enters the colouring book: a tap on it
// (its scene Action calls HandleSelect) goes to "Coloring". It is offered only in the US, Great
// Britain, Canada and Australia; elsewhere it switches its object off. When it starts it decides
// its lid once: open, with the page's "_Box" art, when today's page has a colouring save, closed
// otherwise (also, with a warning, when there is no page for today). Every frame its rainbow's
// colours crawl along the slices by one slice every RainbowRefreshRate seconds, each slice
// blending into its neighbour's colour.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/scroll/SceneClickable.h"

class ColoringPage;

class ColoringStation : public SceneClickable {
public:
    // Scene data.
    std::vector<engine::Ref<engine::SpriteRenderer>> RainbowSlices;
    std::vector<engine::Color> Colors;  // at least one for the rainbow to run
    float RainbowRefreshRate = 0.5f;
    engine::Ref<engine::GameObject> _closedLid;
    engine::Ref<engine::GameObject> _openLid;
    engine::Ref<engine::SpriteRenderer> _pageSprite;

    static bool IsSupportedCountry(const std::string& country);

    void HandleSelect();
    void LoadBoxPage(const ColoringPage& page);

    bool StationActive() const { return _active; }
    bool LidOpen() const { return _lidOpen; }
    // The key of the box art shown, "" for none.
    const std::string& ArtKey() const { return _artKey; }
    int Shift() const { return _shift; }
    float Val() const { return _val; }
    // One rainbow step by dt seconds (what each frame does).
    void StepRainbow(float dt);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _active = true;
    bool _lidOpen = false;
    std::string _artKey;
    std::shared_ptr<engine::Texture2D> _boxTexture;
    int _boxRequest = 0;
    float _timer = 0.0f;
    int _shift = 0;
    float _val = 0.0f;
};
