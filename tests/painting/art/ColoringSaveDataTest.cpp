/*
 * Checks the JSON form of a painting's record in both directions: the exact text written, floats
 * that come back unchanged, reading that tolerates missing or odd members, and refusal of text
 * that is no JSON object. SmallRecord gives a record with one stroke and one sticker, ToJson and
 * FromJson carry it out and back, and ExpectSameRecord compares the two ends. The tests work on
 * local values and text alone, so they share no state and can run in any order.
 */
#include "painting/art/ColoringSaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace {

StrokeData MakeStroke(const std::string& tool, engine::Color color, float size, std::vector<engine::Vector2> points) {
    StrokeData stroke;
    stroke.ToolId = tool;
    stroke.StrokeColor = color;
    stroke.StrokeSize = size;
    stroke.StrokePoints = std::move(points);
    return stroke;
}

// WritesOneLineWithEveryMemberInOrder spells out the full text of this record, so a change to a
// value here has to be made there too.
ColoringSaveData SmallRecord() {
    ColoringSaveData record;
    // 0.1 has no exact float, and the expected text is still 0.1, so the writer gives a short form
    // that reads back the same and not the digits of the widened double.
    record.Strokes.push_back(MakeStroke("Brush_Crayon", engine::Color(1.0f, 0.5f, 0.0f, 1.0f), 20.0f,
                                        {{1.5f, -2.0f}, {0.0f, 0.1f}}));
    record.Stickers.push_back({"sticker_star", "g1", {0.0f, 150.0f}, {0.0f, 0.0f, 45.0f}, {128.0f, 96.0f}, 0});
    return record;
}

void ExpectSameRecord(const ColoringSaveData& a, const ColoringSaveData& b) {
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.Tag, b.Tag);
    // A size that differs ends the comparison here, before the loop could index past the shorter
    // list.
    ASSERT_EQ(a.Strokes.size(), b.Strokes.size());
    for (size_t i = 0; i < a.Strokes.size(); ++i) {
        const StrokeData& x = a.Strokes[i];
        const StrokeData& y = b.Strokes[i];
        EXPECT_EQ(x.ToolId, y.ToolId);
        // EXPECT_EQ on floats allows no tolerance, as the text form must lose nothing. It cannot
        // tell 0.0 from -0.0, which ReadsBackWhatItWrote checks by sign bit.
        EXPECT_EQ(x.StrokeColor.r, y.StrokeColor.r);
        EXPECT_EQ(x.StrokeColor.g, y.StrokeColor.g);
        EXPECT_EQ(x.StrokeColor.b, y.StrokeColor.b);
        EXPECT_EQ(x.StrokeColor.a, y.StrokeColor.a);
        EXPECT_EQ(x.StrokeSize, y.StrokeSize);
        EXPECT_EQ(x.PatternId, y.PatternId);
        EXPECT_EQ(x.StampId, y.StampId);
        ASSERT_EQ(x.StrokePoints.size(), y.StrokePoints.size());
        for (size_t p = 0; p < x.StrokePoints.size(); ++p) {
            EXPECT_EQ(x.StrokePoints[p].x, y.StrokePoints[p].x);
            EXPECT_EQ(x.StrokePoints[p].y, y.StrokePoints[p].y);
        }
    }
    ASSERT_EQ(a.Stickers.size(), b.Stickers.size());
    for (size_t i = 0; i < a.Stickers.size(); ++i) {
        const StickerInstance& x = a.Stickers[i];
        const StickerInstance& y = b.Stickers[i];
        EXPECT_EQ(x.StickerItemId, y.StickerItemId);
        EXPECT_EQ(x.StickerGuid, y.StickerGuid);
        EXPECT_EQ(x.Pos.x, y.Pos.x);
        EXPECT_EQ(x.Pos.y, y.Pos.y);
        EXPECT_EQ(x.EulerAngles.x, y.EulerAngles.x);
        EXPECT_EQ(x.EulerAngles.y, y.EulerAngles.y);
        EXPECT_EQ(x.EulerAngles.z, y.EulerAngles.z);
        EXPECT_EQ(x.Scale.x, y.Scale.x);
        EXPECT_EQ(x.Scale.y, y.Scale.y);
        EXPECT_EQ(x.OrderIndex, y.OrderIndex);
    }
    EXPECT_EQ(a.LinesData.ColoringLinesAsset, b.LinesData.ColoringLinesAsset);
    EXPECT_EQ(a.LinesData.IsVector, b.LinesData.IsVector);
    EXPECT_EQ(a.LinesData.IsUserCreated, b.LinesData.IsUserCreated);
    EXPECT_EQ(a.LinesData.ColoringRegionsAsset, b.LinesData.ColoringRegionsAsset);
    EXPECT_EQ(a.LinesData.RegionsIsVector, b.LinesData.RegionsIsVector);
    EXPECT_EQ(a.LinesData.LinesType, b.LinesData.LinesType);
    ASSERT_EQ(a.Effects.size(), b.Effects.size());
    for (size_t i = 0; i < a.Effects.size(); ++i) {
        EXPECT_EQ(a.Effects[i].EffectId, b.Effects[i].EffectId);
        EXPECT_EQ(a.Effects[i].Pos.x, b.Effects[i].Pos.x);
        EXPECT_EQ(a.Effects[i].Pos.z, b.Effects[i].Pos.z);
    }
}

TEST(ColoringSaveDataTest, WritesOneLineWithEveryMemberInOrder) {
    // Whole floats keep a decimal point, as in 1.0, while Version, OrderIndex and LinesType are
    // written as plain integers, the enum by its number.
    EXPECT_EQ(SmallRecord().ToJson(),
              R"({"Id":"","Version":0,"Tag":"","Strokes":[{"ToolId":"Brush_Crayon",)"
              R"("StrokeColor":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"StrokeSize":20.0,"PatternId":"","StampId":"",)"
              R"("StrokePoints":[{"x":1.5,"y":-2.0},{"x":0.0,"y":0.1}]}],"Stickers":[{"StickerItemId":"sticker_star",)"
              R"("StickerGuid":"g1","Pos":{"x":0.0,"y":150.0},"EulerAngles":{"x":0.0,"y":0.0,"z":45.0},)"
              R"("Scale":{"x":128.0,"y":96.0},"OrderIndex":0}],"LinesData":{"ColoringLinesAsset":"",)"
              R"("IsVector":false,"IsUserCreated":false,"ColoringRegionsAsset":"","RegionsIsVector":false,)"
              R"("LinesType":0},"Effects":[]})");
    // A page never painted: empty lists and a default lines record.
    EXPECT_EQ(ColoringSaveData().ToJson(),
              R"({"Id":"","Version":0,"Tag":"","Strokes":[],"Stickers":[],"LinesData":{"ColoringLinesAsset":"",)"
              R"("IsVector":false,"IsUserCreated":false,"ColoringRegionsAsset":"","RegionsIsVector":false,)"
              R"("LinesType":0},"Effects":[]})");
}

// Every float reads back as the same float, awkward ones included; texts keep their UTF-8.
TEST(ColoringSaveDataTest, ReadsBackWhatItWrote) {
    ColoringSaveData record = SmallRecord();
    record.Id = "page_01";
    record.Version = -7;
    // Holds the characters that need escaping, a quote, a backslash and a line break, then a
    // two-byte and a four-byte UTF-8 character.
    record.Tag = "Farbe \"rot\"\\\n\xC3\xBC\xF0\x9F\x8E\xA8";
    // Hard cases for a text form: a third, which has no finite decimal, a very small value,
    // negative zero, the largest float and, among the points, the smallest denormal.
    record.Strokes.push_back(MakeStroke("b", engine::Color(0.1f, 1.0f / 3.0f, 1e-7f, -0.0f), 3.4028235e38f,
                                        {{-1e-30f, 123456.79f}, {std::numeric_limits<float>::denorm_min(), -0.0f}}));
    record.Strokes.back().PatternId = "pattern_dots";
    record.Strokes.back().StampId = "stamp_heart";
    record.Stickers.push_back({"s2", "g2", {-3.25f, 7.0f}, {10.0f, -20.0f, 359.9f}, {1.0f, 2.0f}, 5});
    record.LinesData = {"ucp_1/lines.jpg", true, true, "regions", true, ColoringType::Tracing};
    record.Effects.emplace_back("effect_sparkle", engine::Vector3(1.0f, 2.0f, 3.0f));
    record.Effects.emplace_back(engine::Vector3(-1.0f, 0.5f, 0.0f));

    const std::string text = record.ToJson();
    // Tag contains a line break, so this holds only if the writer escapes it; one record stays one
    // line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    ColoringSaveData read;
    std::string why;
    ASSERT_TRUE(ColoringSaveData::FromJson(text, read, why)) << why;
    ExpectSameRecord(record, read);
    EXPECT_EQ(read.Strokes[0].StrokeColor.g, 0.5f);
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(read.Strokes[1].StrokeColor.a));
}

TEST(ColoringSaveDataTest, ValuesThatAreNotFiniteAreWrittenAsZero) {
    ColoringSaveData record;
    // JSON has no notation for NaN or infinity. The finite alpha and y beside them must come
    // through unchanged.
    record.Strokes.push_back(MakeStroke("b", engine::Color(NAN, INFINITY, -INFINITY, 1.0f), NAN, {{INFINITY, 1.0f}}));
    engine::LogCapture log;
    const std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("StrokeColor":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},"StrokeSize":0.0)"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"x":0.0,"y":1.0})"), std::string::npos) << text;
    // One warning per replaced value: r, g, b, the size and the point's x make 5.
    EXPECT_EQ(log.Count("not a finite number is written as 0"), 5);
}

// Members in any order, unknown ones ignored, missing ones and ones of the wrong kind empty.
TEST(ColoringSaveDataTest, ReadsMembersInAnyOrderAndLeavesMissingOnesEmpty) {
    struct Case {
        const char* name;
        const char* json;
        size_t strokes;
        std::string tool;
        float size;
        size_t points;
        size_t stickers;
        int order;
        ColoringType lines;
    };
    // In "wrong kinds" the stroke list holds an object, a number and a text, and only the object
    // becomes a stroke, hence 1; its numeric ToolId and text StrokeSize read as empty. For the
    // order index, 1e12 is outside a 32-bit int and gives 0.
    const Case cases[] = {
        {"reversed", R"({"Effects":[],"LinesData":{"LinesType":2},"Stickers":[{"OrderIndex":3,"StickerItemId":"s"}],)"
                     R"("Strokes":[{"StrokePoints":[{"y":1,"x":2}],"StrokeSize":4,"ToolId":"t"}],"Tag":"","Id":""})",
         1, "t", 4.0f, 1, 1, 3, ColoringType::Tracing},
        {"unknown members", R"({"Future":{"a":[1,2]},"Strokes":[{"ToolId":"t","Glow":true,"StrokeSize":1.5}],"x":null})",
         1, "t", 1.5f, 0, 0, 0, ColoringType::FreeDraw},
        {"empty object", "{}", 0, "", 0.0f, 0, 0, 0, ColoringType::FreeDraw},
        {"wrong kinds", R"({"Strokes":[{"ToolId":5,"StrokeSize":"big","StrokePoints":{"x":1}},7,"s"],)"
                        R"("Stickers":"none","LinesData":[1],"Version":"2"})",
         1, "", 0.0f, 0, 0, 0, ColoringType::FreeDraw},
        {"points not objects skipped", R"({"Strokes":[{"StrokePoints":[1,{"x":1,"y":2},null]}]})", 1, "", 0.0f, 1, 0, 0,
         ColoringType::FreeDraw},
        {"order index out of range", R"({"Stickers":[{"OrderIndex":1e12},{"OrderIndex":2.5},{"OrderIndex":4.0}]})", 0,
         "", 0.0f, 0, 3, 0, ColoringType::FreeDraw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColoringSaveData read;
        std::string why;
        ASSERT_TRUE(ColoringSaveData::FromJson(c.json, read, why)) << why;
        ASSERT_EQ(read.Strokes.size(), c.strokes);
        if (c.strokes > 0) {
            EXPECT_EQ(read.Strokes[0].ToolId, c.tool);
            EXPECT_EQ(read.Strokes[0].StrokeSize, c.size);
            EXPECT_EQ(read.Strokes[0].StrokePoints.size(), c.points);
        }
        ASSERT_EQ(read.Stickers.size(), c.stickers);
        if (c.stickers > 0) {
            EXPECT_EQ(read.Stickers[0].OrderIndex, c.order);
        }
        EXPECT_EQ(read.LinesData.LinesType, c.lines);
        // Only "wrong kinds" gives a Version, and as the text "2" it is not taken for a number.
        EXPECT_EQ(read.Version, 0);
    }
    ColoringSaveData read;
    std::string why;
    ASSERT_TRUE(ColoringSaveData::FromJson(R"({"Stickers":[{"OrderIndex":1e12},{"OrderIndex":2.5},{"OrderIndex":4.0}]})",
                                           read, why));
    // The loop above sees just the first sticker. Here 4.0 is accepted, as it is whole and in
    // range, although it is written with a decimal point.
    EXPECT_EQ(read.Stickers[2].OrderIndex, 4);
}

// Text that is not one JSON object fails and leaves the record as it was.
TEST(ColoringSaveDataTest, TextThatIsNotAJsonObjectFails) {
    // Covers a cut-off array, two objects in a row and a text with half a UTF-8 character. In the
    // last one the zero byte ends the C string, so three bytes are read.
    const char* texts[] = {"", "[]", "\"text\"", "{\"Strokes\":[", "{} {}", "not json", "{\"Id\":\"\xC3\"}",
                           "\x1f\x8b\x08\x00"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A filled record shows whether a failed read has cleared it; an empty one would look the
        // same either way.
        ColoringSaveData record = SmallRecord();
        std::string why;
        EXPECT_FALSE(ColoringSaveData::FromJson(text, record, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(record.Strokes.size(), 1u);
        EXPECT_EQ(record.Stickers.size(), 1u);
    }
}

TEST(ColoringSaveDataTest, SetToolClearsPatternAndStamp) {
    StrokeData stroke;
    EXPECT_EQ(stroke.StrokeColor.a, 0.0f);
    EXPECT_EQ(stroke.StrokeSize, 0.0f);
    stroke.PatternId = "p";
    stroke.StampId = "s";
    stroke.StrokePoints = {{1.0f, 2.0f}};
    StrokeData copy = stroke;
    copy.StrokePoints.push_back({3.0f, 4.0f});
    EXPECT_EQ(stroke.StrokePoints.size(), 1u);
    // A pattern or stamp left from the earlier tool would otherwise stay with the new one.
    copy.SetTool("Brush_Marker");
    EXPECT_EQ(copy.ToolId, "Brush_Marker");
    EXPECT_TRUE(copy.PatternId.empty());
    EXPECT_TRUE(copy.StampId.empty());
    EXPECT_EQ(stroke.PatternId, "p");
}

}  // namespace
