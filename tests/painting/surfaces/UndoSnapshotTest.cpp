// Undo and redo by replay: the history of strokes A, B and C under undo, redo and new strokes,
// snapshots taken at a frame's end and read by undo, the snapshot store's limits, replays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/inventory/InvType.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/Snapshots.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoEffect.h"
#include "painting/surfaces/UndoManager.h"
#include "painting/surfaces/UndoStroke.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Color;
using engine::RenderTexture;
using engine::Vector3;

std::shared_ptr<BrushItem> UndoTestBrush(const char* id) {
    auto brush = std::make_shared<BrushItem>();
    brush->Id = id;
    brush->Size = 2.0f;
    brush->Spacing = 0.5f;
    brush->AlphaMultiplier = 1.0f;
    brush->StrokeOpacity = 1.0f;
    auto tip = engine::Texture2D::Create(1, 1);
    tip->Fill(engine::Color32(255, 255, 255, 255));
    brush->Tip = tip;
    brush->BrushMesh = engine::Mesh::Quad(1.0f, 1.0f);
    brush->BrushMaterial = engine::Material::Create(engine::Shader::Find(BrushShaders::kDab), id);
    return brush;
}

// Sends Undo from LateUpdate once armed: after the frame's strokes, before its end.
class LateUndo : public engine::Component {
public:
    bool Armed = false;

protected:
    void LateUpdate() override {
        if (!Armed) return;
        Armed = false;
        Signal::Send<SignalType::Undo>();
    }
};

// Writes each call it gets to a shared journal.
class JournalItem : public UndoItem {
public:
    JournalItem(std::string name, std::string* journal) : _name(std::move(name)), _journal(journal) {}
    void Undo() override { *_journal += "u" + _name; }
    void Redo() override { *_journal += "r" + _name; }

private:
    std::string _name;
    std::string* _journal;
};

struct AddedCount {
    int added = 0;
    void Added() { ++added; }
};

// An 8 x 6 canvas and screen, one canvas unit a pixel; pixel (i, j) has its centre at canvas
// point (i - 3.5, j - 2.5). Taps of brush "12" (size 2) cover two by two pixels.
class UndoSnapshotTest : public PlaceFixture {
protected:
    UndoSnapshotTest() { ScreenSize(8, 6); }

    void SetUp() override {
        PlaceFixture::SetUp();
        manager = SurfaceStack::Build(false, *UndoTestBrush("plain"));
        manager->SurfaceBaseWidth = 8.0f;
        manager->SurfaceBaseHeight = 6.0f;
        manager->Initialize();
        coloring = manager->Coloring.Get();
        manager->Assets->AddItem(InvType::Brush, UndoTestBrush("12"));
        coloring->HandleBrushChange("12");
    }

    void Tap(const Vector3& at, const Color& color) {
        coloring->SetBrushColor(color);
        coloring->StartStroke(at);
        coloring->EndingStroke(at);
        Step(4);
    }

    // A back-and-forth stroke of about `dabs` dabs (one a canvas unit), its points fed in
    // batches a frame, finished within the last Step.
    void LongStroke(int dabs, const Color& color) {
        coloring->SetBrushColor(color);
        coloring->StartStroke(Vector3(-3.0f, 0.0f, 0.0f));
        const int points = dabs / 6 + 1;
        for (int i = 1; i < points; ++i) {
            coloring->AddToStroke(Vector3(i % 2 == 1 ? 3.0f : -3.0f, 0.0f, 0.0f));
            if (i % 200 == 0) Step();
        }
        coloring->EndingStroke(Vector3(0.0f, 0.0f, 0.0f));
        Step(4);
    }

    Color Pixel(int x, int y) {
        const std::vector<uint8_t>& p = coloring->PaintTexture()->pixelBuffer();
        const size_t i = (static_cast<size_t>(y) * 8 + x) * 4;
        return Color(p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f);
    }

    std::vector<uint8_t> Picture() { return coloring->PaintTexture()->pixelBuffer(); }

    bool Blank() {
        for (uint8_t b : Picture())
            if (b != 0) return false;
        return true;
    }

    SurfaceManager* manager = nullptr;
    ColoringSurface* coloring = nullptr;
};

const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kYellow(1, 1, 0, 1);

// Strokes A, B and C, then a sequence of undo (U), redo (R) and a new stroke D; after it the
// index, the list, both stacks and which strokes the picture shows.
TEST_F(UndoSnapshotTest, UndoRedoAndNewStrokesKeepListStacksAndPictureTogether) {
    struct Case {
        const char* steps;
        int index;
        size_t strokes, undo, redo;
        const char* shown;  // of "ABCD"
    };
    for (const Case& c : {
             Case{"", 2, 3, 3, 0, "ABC"},
             Case{"U", 1, 3, 2, 1, "AB"},
             Case{"UR", 2, 3, 3, 0, "ABC"},
             Case{"UU", 0, 3, 1, 2, "A"},
             Case{"UUU", -1, 3, 0, 3, ""},
             Case{"UUUU", -1, 3, 0, 3, ""},
             Case{"UUURRR", 2, 3, 3, 0, "ABC"},
             Case{"UUURRRR", 2, 3, 3, 0, "ABC"},
             Case{"R", 2, 3, 3, 0, "ABC"},
             Case{"UUD", 1, 2, 2, 0, "AD"},
             Case{"UUDR", 1, 2, 2, 0, "AD"},
             Case{"UUDU", 0, 2, 1, 1, "A"},
             Case{"UUDUR", 1, 2, 2, 0, "AD"},
             Case{"UUUD", 0, 1, 1, 0, "D"},
         }) {
        SCOPED_TRACE(std::string("steps ") + c.steps);
        manager->HandleRefreshColoringPage();
        ASSERT_TRUE(Blank());
        ASSERT_EQ(manager->UndoManager().UndoCount(), 0u);
        Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);   // A: pixels 0..1, 2..3
        Tap(Vector3(0.0f, 0.0f, 0.0f), kGreen);  // B: pixels 3..4, 2..3
        Tap(Vector3(3.0f, 0.0f, 0.0f), kBlue);   // C: pixels 6..7, 2..3
        for (const char* s = c.steps; *s != '\0'; ++s) {
            if (*s == 'U') Signal::Send<SignalType::Undo>();
            if (*s == 'R') Signal::Send<SignalType::Redo>();
            if (*s == 'D') Tap(Vector3(0.0f, 2.0f, 0.0f), kYellow);  // D: pixels 3..4, 4..5
        }
        EXPECT_EQ(coloring->CurrentStrokeIndex(), c.index);
        EXPECT_EQ(coloring->Strokes().size(), c.strokes);
        EXPECT_EQ(manager->UndoManager().UndoCount(), c.undo);
        EXPECT_EQ(manager->UndoManager().RedoCount(), c.redo);
        const std::string shown = c.shown;
        EXPECT_EQ(Pixel(1, 3), shown.find('A') != std::string::npos ? kRed : Color(0, 0, 0, 0));
        EXPECT_EQ(Pixel(4, 3), shown.find('B') != std::string::npos ? kGreen : Color(0, 0, 0, 0));
        EXPECT_EQ(Pixel(6, 3), shown.find('C') != std::string::npos ? kBlue : Color(0, 0, 0, 0));
        EXPECT_EQ(Pixel(4, 5), shown.find('D') != std::string::npos ? kYellow : Color(0, 0, 0, 0));
        if (shown.find('D') != std::string::npos) {
            EXPECT_EQ(coloring->Strokes().back().StrokeColor, kYellow);
        }
    }
}

// Undoing the only stroke clears the picture; redoing it brings back the very same bytes.
TEST_F(UndoSnapshotTest, UndoOfTheFirstStrokeClearsAndRedoRestoresEveryByte) {
    coloring->SetBrushColor(Color(0.2f, 0.6f, 1.0f, 0.7f));
    coloring->StartStroke(Vector3(-3.0f, -2.0f, 0.0f));
    for (const Vector3& p : {Vector3(-1.0f, -1.0f, 0.0f), Vector3(0.5f, 1.5f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)}) {
        coloring->AddToStroke(p);
        Step();
    }
    coloring->EndingStroke(Vector3(3.0f, 2.0f, 0.0f));
    Step(4);
    const std::vector<uint8_t> painted = Picture();
    ASSERT_FALSE(Blank());

    std::vector<int> saved;
    struct Count {
        std::vector<int>* seen;
        void Saved() { seen->push_back(1); }
    } counter{&saved};
    Signal::AddListener<SignalType::ColoringStrokeSaved, &Count::Saved>(&counter);
    Signal::Send<SignalType::Undo>();
    EXPECT_TRUE(Blank());
    EXPECT_EQ(coloring->CurrentStrokeIndex(), -1);
    Signal::Send<SignalType::Redo>();
    EXPECT_EQ(Picture(), painted);
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
    Signal::RemoveListener<SignalType::ColoringStrokeSaved, &Count::Saved>(&counter);
    EXPECT_TRUE(saved.empty());  // replays save nothing
}

// 25,000 dabs in one stroke: a snapshot of that stroke at the end of its frame, the live count
// reset; an undo of a later stroke starts from it rather than from blank.
TEST_F(UndoSnapshotTest, ALongStrokeLeavesASnapshotThatUndoStartsFrom) {
    LongStroke(25000, kRed);
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    const Snapshots& store = coloring->SnapshotStore();
    ASSERT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.All()[0].StrokeIndex, 0);
    EXPECT_EQ(coloring->LiveBrushContext()->DabCount, 0);
    EXPECT_EQ(store.All()[0].Texture->pixelBuffer(), Picture());

    Tap(Vector3(3.0f, 2.0f, 0.0f), kBlue);
    // A mark only the snapshot holds shows that the undo copied it rather than replaying.
    std::vector<uint8_t>& held = store.All()[0].Texture->pixelBuffer();
    held[0] = 9, held[1] = 8, held[2] = 7, held[3] = 255;
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
    EXPECT_EQ(Picture(), held);
    EXPECT_EQ(coloring->LiveBrushContext()->DabCount, 0);
    EXPECT_EQ(Pixel(6, 4), Color(0, 0, 0, 0));  // the tap is gone, the long stroke's red remains
    EXPECT_EQ(Pixel(6, 3), kRed);
}

// An undo in the frame of the stroke's end drops the snapshot that waits for that frame's end;
// the redo replays the stroke and takes its snapshot then.
TEST_F(UndoSnapshotTest, AnUndoInTheStrokesOwnFrameDropsItsSnapshot) {
    auto* late = manager->gameObject()->AddComponent<LateUndo>();
    Step();
    coloring->SetBrushColor(kRed);
    coloring->StartStroke(Vector3(-3.0f, 0.0f, 0.0f));
    for (int i = 1; i < 4000; ++i) coloring->AddToStroke(Vector3(i % 2 == 1 ? 3.0f : -3.0f, 0.0f, 0.0f));
    Step();
    coloring->EndingStroke(Vector3(0.0f, 0.0f, 0.0f));
    Step();  // the last points are painted
    engine::LogCapture log;
    late->Armed = true;  // the stroke is saved in this frame's Update, undone in its LateUpdate
    Step();
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    EXPECT_EQ(coloring->CurrentStrokeIndex(), -1);
    EXPECT_EQ(coloring->SnapshotStore().Count(), 0u);
    EXPECT_TRUE(log.Contains("snapshot of stroke 0 dropped")) << testing::PrintToString(log.Texts());
    EXPECT_TRUE(Blank());

    Signal::Send<SignalType::Redo>();
    ASSERT_EQ(coloring->SnapshotStore().Count(), 1u);
    EXPECT_EQ(coloring->SnapshotStore().All()[0].Texture->pixelBuffer(), Picture());
    EXPECT_EQ(Pixel(0, 3), kRed);
}

// A forced restore to the current index (a cancelled direct stroke) repaints the same bytes,
// from blank and from a snapshot alike.
TEST_F(UndoSnapshotTest, AForcedRestoreRepaintsTheSamePicture) {
    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    Tap(Vector3(0.0f, 1.0f, 0.0f), Color(0, 1, 0, 0.5f));
    const std::vector<uint8_t> before = Picture();
    coloring->RestoreToStroke(coloring->CurrentStrokeIndex(), true);
    EXPECT_EQ(Picture(), before);

    coloring->SnapshotDabThreshold = 0;  // every replayed stroke now leaves a snapshot
    coloring->RestoreToStroke(-1, false);
    coloring->RestoreToStroke(1, false);
    ASSERT_EQ(coloring->SnapshotStore().Count(), 2u);
    Tap(Vector3(3.0f, -2.0f, 0.0f), kBlue);
    const std::vector<uint8_t> three = Picture();
    coloring->RestoreToStroke(2, true);
    EXPECT_EQ(Picture(), three);
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 2);
}

// Replays of a range outside the list do nothing at all, not even the live brush's restore.
TEST_F(UndoSnapshotTest, AReplayRangeOutsideTheListDoesNothing) {
    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    Tap(Vector3(3.0f, 0.0f, 0.0f), kBlue);
    coloring->RestoreToStroke(-1, false);
    ASSERT_TRUE(Blank());
    coloring->LiveBrushContext()->DabCount = 77;
    struct Range {
        int start, end;
    };
    for (const Range r : {Range{-1, 0}, Range{0, 2}, Range{2, 2}, Range{0, -1}, Range{5, 1}}) {
        SCOPED_TRACE(std::to_string(r.start) + ".." + std::to_string(r.end));
        coloring->RedrawStrokes(coloring->Strokes(), r.start, r.end, true);
        EXPECT_TRUE(Blank());
        EXPECT_EQ(coloring->LiveBrushContext()->DabCount, 77);
    }
    coloring->RedrawStrokes({}, 0, 0, true);
    EXPECT_EQ(coloring->LiveBrushContext()->DabCount, 77);
    coloring->RedrawStrokes(coloring->Strokes(), 1, 1, false);
    EXPECT_EQ(Pixel(6, 3), kBlue);
    EXPECT_EQ(Pixel(1, 3), Color(0, 0, 0, 0));
}

// A record whose pattern and stamp are not in the inventory replays with its brush and colour
// alone; the live brush keeps its own pattern and stamp ids.
TEST_F(UndoSnapshotTest, UnknownPatternAndStampReplayWithout) {
    StrokeData record;
    record.SetTool("12");
    record.StrokeColor = kGreen;
    record.PatternId = "no_such_pattern";
    record.StampId = "no_such_stamp";
    record.StrokePoints = {engine::Vector2(-3.0f, 0.0f), engine::Vector2(-3.0f, 0.0f)};
    BrushContext& live = *coloring->LiveBrushContext();
    live.PlaceholderStrokeData.PatternId = "kept_pattern";
    live.PlaceholderStrokeData.StampId = "kept_stamp";
    coloring->RedrawStrokes({record}, 0, 0, false);
    EXPECT_EQ(Pixel(1, 3), kGreen);
    EXPECT_EQ(live.PlaceholderStrokeData.PatternId, "kept_pattern");
    EXPECT_EQ(live.PlaceholderStrokeData.StampId, "kept_stamp");
    EXPECT_EQ(coloring->CurrentBrushContext(), &live);
}

// An undo while a live stroke is painting drops that stroke unsaved and rebuilds the picture,
// so neither its dabs nor a record of it remain.
TEST_F(UndoSnapshotTest, AnUndoDuringALiveStrokeDropsIt) {
    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    Tap(Vector3(3.0f, 0.0f, 0.0f), kBlue);
    coloring->SetBrushColor(kYellow);
    coloring->StartStroke(Vector3(-3.0f, 2.0f, 0.0f));
    for (float x : {-2.0f, -1.0f, 0.0f, 1.0f}) {
        coloring->AddToStroke(Vector3(x, 2.0f, 0.0f));
        Step();
    }
    ASSERT_EQ(Pixel(1, 5), kYellow);
    Signal::Send<SignalType::Undo>();
    EXPECT_FALSE(coloring->StrokeStarted());
    EXPECT_EQ(coloring->Strokes().size(), 2u);
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
    EXPECT_EQ(Pixel(1, 5), Color(0, 0, 0, 0));
    EXPECT_EQ(Pixel(1, 3), kRed);
    EXPECT_EQ(Pixel(6, 3), Color(0, 0, 0, 0));
    Step(4);
    EXPECT_EQ(coloring->Strokes().size(), 2u);
}

// Refreshing the page clears the list, both stacks and every snapshot.
TEST_F(UndoSnapshotTest, ARefreshClearsHistoryAndSnapshots) {
    coloring->SnapshotDabThreshold = 0;
    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    ASSERT_EQ(coloring->SnapshotStore().Count(), 1u);
    Signal::Send<SignalType::RefreshColoringPage>();
    EXPECT_EQ(coloring->SnapshotStore().Count(), 0u);
    EXPECT_TRUE(coloring->Strokes().empty());
    EXPECT_FALSE(manager->UndoAvailable());
    EXPECT_TRUE(Blank());

    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    ASSERT_EQ(coloring->SnapshotStore().Count(), 1u);
    std::shared_ptr<RenderTexture> held = coloring->SnapshotStore().All()[0].Texture;
    coloring->Terminate();  // releases the snapshots with the textures
    EXPECT_EQ(coloring->SnapshotStore().Count(), 0u);
    EXPECT_FALSE(held->IsCreated());
}

// Tracing replays take the record's size; other replays paint at the brush's own size.
TEST_F(UndoSnapshotTest, OnlyTracingReplaysTakeTheRecordedSize) {
    StrokeData record;
    record.SetTool("12");
    record.StrokeColor = kRed;
    record.StrokeSize = 4.0f;
    record.StrokePoints = {engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 0.0f)};
    struct Case {
        bool tracing;
        int covered;
    };
    for (const Case c : {Case{false, 4}, Case{true, 16}}) {
        SCOPED_TRACE(c.tracing);
        coloring->RefreshColoringPage();
        coloring->RedrawStroke(record, c.tracing);
        int covered = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) covered += Pixel(x, y).a > 0.0f ? 1 : 0;
        EXPECT_EQ(covered, c.covered);
    }
}

// Stroke items act on the active stack's colouring surface, and on nothing without one.
TEST_F(UndoSnapshotTest, StrokeItemsNeedAnActiveStack) {
    Tap(Vector3(-3.0f, 0.0f, 0.0f), kRed);
    places->ActiveSurfaceManager = nullptr;
    UndoStroke item(0);
    item.Undo();
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
    places->ActiveSurfaceManager = manager;
    item.Undo();
    EXPECT_EQ(coloring->CurrentStrokeIndex(), -1);
    item.Redo();
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
}

// The stacks: a new item clears redo and is announced; undo and redo move items across and run
// them; on an empty stack both do nothing; a cancelled item runs neither; none is refused.
TEST_F(UndoSnapshotTest, TheUndoManagerMovesItemsBetweenItsStacks) {
    UndoManager undo;
    std::string journal;
    AddedCount count;
    Signal::AddListener<SignalType::UndoItemAdded, &AddedCount::Added>(&count);
    undo.Undo();
    undo.Redo();
    EXPECT_EQ(undo.PeekLastUndo(), nullptr);
    undo.AddUndoItem(std::make_unique<JournalItem>("A", &journal));
    undo.AddUndoItem(std::make_unique<JournalItem>("B", &journal));
    undo.AddUndoItem(nullptr);
    EXPECT_EQ(count.added, 2);
    undo.Undo();
    undo.Undo();
    undo.Undo();
    undo.Redo();
    EXPECT_EQ(journal, "uBuArA");
    EXPECT_EQ(undo.UndoCount(), 1u);
    EXPECT_EQ(undo.RedoCount(), 1u);
    undo.AddUndoItem(std::make_unique<JournalItem>("C", &journal));
    EXPECT_FALSE(undo.RedoAvailable());
    UndoItem* top = undo.PeekLastUndo();
    undo.CancelLastUndo();
    EXPECT_NE(undo.PeekLastUndo(), top);
    EXPECT_EQ(undo.UndoCount(), 1u);
    EXPECT_EQ(journal, "uBuArA");
    undo.Undo();
    EXPECT_EQ(journal, "uBuArAuA");
    undo.Clear();
    EXPECT_FALSE(undo.UndoAvailable());
    EXPECT_FALSE(undo.RedoAvailable());
    Signal::RemoveListener<SignalType::UndoItemAdded, &AddedCount::Added>(&count);
}

// The store: one snapshot an index, the earliest taken dropped past three, the nearest at or
// below an index, and three held copies costing three copies of the picture.
TEST_F(UndoSnapshotTest, TheStoreKeepsThreeAndFindsTheNearest) {
    auto source = RenderTexture::Create(8, 6, 24);
    Snapshots store;
    for (int index : {4, 1, 7}) store.SaveSnapshot(source, index);
    const size_t copy = 8 * 6 * 4 + 8 * 6 * sizeof(float);
    EXPECT_EQ(store.HeldBytes(), 3 * copy);
    struct Near {
        int at, found;  // -1: none
    };
    for (const Near n : {Near{0, -1}, Near{1, 1}, Near{3, 1}, Near{4, 4}, Near{6, 4}, Near{7, 7}, Near{100, 7}}) {
        SCOPED_TRACE(n.at);
        const Snapshot* s = store.GetNearestSnapshot(n.at);
        EXPECT_EQ(s != nullptr ? s->StrokeIndex : -1, n.found);
    }
    std::shared_ptr<RenderTexture> earliest = store.All()[0].Texture;
    store.SaveSnapshot(source, 9);  // a fourth: 4 goes
    ASSERT_EQ(store.Count(), 3u);
    EXPECT_EQ(store.All()[0].StrokeIndex, 1);
    EXPECT_FALSE(earliest->IsCreated());
    EXPECT_EQ(store.HeldBytes(), 3 * copy);
    store.SaveSnapshot(source, 1);  // the same index again replaces it, now the latest taken
    EXPECT_EQ(store.All().back().StrokeIndex, 1);
    EXPECT_EQ(store.Count(), 3u);
    store.ClearSnapshotsLaterThan(7);
    EXPECT_EQ(store.Count(), 2u);
    store.ClearAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(store.HeldBytes(), 0u);
}

// A copy is the source's size and depth with its pixels.
TEST_F(UndoSnapshotTest, ACopyHoldsTheSourcesPixels) {
    auto source = RenderTexture::Create(3, 2, 24);
    source->pixelBuffer()[5] = 200;
    source->pixelBuffer()[23] = 17;
    const auto copy = Snapshots::CreateTexture(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    EXPECT_EQ(copy->depth(), 24);
    EXPECT_EQ(copy->pixelBuffer(), source->pixelBuffer());
    EXPECT_EQ(Snapshots::CreateTexture(nullptr), nullptr);
}

// A wand item keeps the new effects in spawn order and the replaced ones latest first, an empty
// record where there was none; undo and redo hand one list each to the active effect surface.
TEST_F(UndoSnapshotTest, AWandItemKeepsItsSpawnsAndHandsThemOn) {
    UndoEffect item;
    EXPECT_FALSE(item.HasEffectSpawns());
    const EffectSaveData star("star", Vector3(1, 2, 0)), moon("moon", Vector3(5, 5, 0));
    item.AddEffectSpawn(&star, nullptr, Vector3(1, 2, 0));
    item.AddEffectSpawn(nullptr, &moon, Vector3(5, 5, 0));
    ASSERT_TRUE(item.HasEffectSpawns());
    ASSERT_EQ(item.NewEffects().size(), 2u);
    EXPECT_EQ(item.NewEffects()[0].EffectId, "star");
    EXPECT_EQ(item.NewEffects()[1].EffectId, "");
    EXPECT_EQ(item.NewEffects()[1].Pos, Vector3(5, 5, 0));
    ASSERT_EQ(item.ReplacedEffects().size(), 2u);
    EXPECT_EQ(item.ReplacedEffects()[0].EffectId, "moon");
    EXPECT_EQ(item.ReplacedEffects()[1].EffectId, "");
    EXPECT_EQ(item.ReplacedEffects()[1].Pos, Vector3(1, 2, 0));

    item.Undo();  // this stack has no effect surface: nothing to reach
    SurfaceManager* full = SurfaceStack::Build(true);
    places->ActiveSurfaceManager = full;
    engine::LogCapture log;
    item.Undo();
    item.Redo();
    EXPECT_EQ(full->Effects->EffectStepsApplied(), 2);
    EXPECT_TRUE(log.Contains("EffectSurface - 2 effect records handed on")) << testing::PrintToString(log.Texts());
}

}  // namespace
