// The place record store: payload encodings byte for byte, refitting on typed reads,
// and lookups that make nothing unless asked to.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/saves/SaveSet.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Looks the field up without creating it and returns a copy of its bytes. A missing field, a null
// payload and an empty payload all come back as an empty vector, so tests that must tell them
// apart look at Payload() directly.
Bytes PayloadOf(SaveSet& set, const std::string& field) {
    SaveField* f = set.GetField("Destination", field, false);
    if (f == nullptr || f->Payload() == nullptr) return {};
    return *f->Payload();
}

}  // namespace

TEST(SaveSetTest, TypedWritesStoreTheirEncodings) {
    struct Case {
        const char* name;
        std::function<void(SaveSet&)> write;
        Bytes payload;
    };
    // Byte order depends on the type: an int is stored high byte first, so 1 ends in 01, while a
    // long and a float are stored low byte first, so 0x0102030405060708 starts with 08 and 1.0f
    // (0x3F800000) becomes 00 00 80 3F. Strings are their bare UTF-8 bytes, with no length and no
    // terminator.
    const std::vector<Case> cases = {
        {"int 1", [](SaveSet& s) { s.SetInt("Destination", "f", 1, true); }, {0x00, 0x00, 0x00, 0x01}},
        {"int -2", [](SaveSet& s) { s.SetInt("Destination", "f", -2, true); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"long", [](SaveSet& s) { s.SetLong("Destination", "f", 0x0102030405060708LL, true); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"float 1", [](SaveSet& s) { s.SetFloat("Destination", "f", 1.0f, true); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float -2.5", [](SaveSet& s) { s.SetFloat("Destination", "f", -2.5f, true); }, {0x00, 0x00, 0x20, 0xC0}},
        {"bool true", [](SaveSet& s) { s.SetBool("Destination", "f", true, true); }, {0x01}},
        {"bool false", [](SaveSet& s) { s.SetBool("Destination", "f", false, true); }, {0x00}},
        {"string", [](SaveSet& s) { s.SetString("Destination", "f", "Lobby", true); }, {'L', 'o', 'b', 'b', 'y'}},
        {"utf-8", [](SaveSet& s) { s.SetString("Destination", "f", "\xC3\xA9t\xC3\xA9", true); },
         {0xC3, 0xA9, 't', 0xC3, 0xA9}},
        {"empty string", [](SaveSet& s) { s.SetString("Destination", "f", "", true); }, {}},
        {"bytes", [](SaveSet& s) { s.SetBytes("Destination", "f", {0x00, 0xFF, 0x10}, true); }, {0x00, 0xFF, 0x10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for each case makes every write create its record and field from nothing.
        SaveSet set;
        c.write(set);
        SaveField* field = set.GetField("Destination", "f", false);
        ASSERT_NE(field, nullptr);
        // This guards the dereference below and also holds the empty string to its rule: it has a
        // payload of zero bytes, not a null one.
        ASSERT_NE(field->Payload(), nullptr);
        EXPECT_EQ(*field->Payload(), c.payload);
        EXPECT_TRUE(field->IsDirty());
    }
}

TEST(SaveSetTest, ValuesReadBackAsWritten) {
    SaveSet set;
    set.SetInt("Destination", "i", -123456, true);
    // This number does not fit in 32 bits, so a long cut down to an int would not read back.
    set.SetLong("Destination", "l", -9000000000LL, true);
    set.SetFloat("Destination", "f", 0.1f, true);
    set.SetBool("Destination", "b", true, true);
    set.SetString("Destination", "s", "Habitat", true);
    // The outputs start with values other than the expected ones, so a getter that returned true
    // without writing would be noticed.
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    bool b = false;
    std::string s;
    EXPECT_TRUE(set.GetInt("Destination", "i", i));
    EXPECT_TRUE(set.GetLong("Destination", "l", l));
    EXPECT_TRUE(set.GetFloat("Destination", "f", f));
    EXPECT_TRUE(set.GetBool("Destination", "b", b));
    EXPECT_TRUE(set.GetString("Destination", "s", s));
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(l, -9000000000LL);
    EXPECT_EQ(f, 0.1f);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "Habitat");
}

// A numeric read whose width differs from the stored payload still returns true, but it yields 0
// and overwrites the payload with zeros of the new width. Here the stored int 1 is lost once it is
// read as a long, so such a read is not free of side effects.
TEST(SaveSetTest, ReadingAnotherWidthReplacesThePayloadWithZeros) {
    SaveSet set;
    set.SetInt("Destination", "f", 1, true);
    int64_t l = 99;
    EXPECT_TRUE(set.GetLong("Destination", "f", l));
    EXPECT_EQ(l, 0);
    EXPECT_EQ(PayloadOf(set, "f"), Bytes(8, 0));

    // Three bytes cannot hold an int, so the int read turns "abc" into four zero bytes, and the
    // later text read sees those four characters instead of the original text.
    set.SetString("Destination", "g", "abc", true);
    int32_t i = 99;
    EXPECT_TRUE(set.GetInt("Destination", "g", i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(PayloadOf(set, "g"), Bytes(4, 0));
    std::string s;
    EXPECT_TRUE(set.GetString("Destination", "g", s));
    EXPECT_EQ(s, std::string(4, '\0'));

    // Only the byte 1 reads true.
    set.SetBytes("Destination", "h", {2}, true);
    bool b = true;
    EXPECT_TRUE(set.GetBool("Destination", "h", b));
    EXPECT_FALSE(b);
    EXPECT_EQ(PayloadOf(set, "h"), Bytes{2});
}

TEST(SaveSetTest, AFieldWithoutPayloadReads) {
    SaveSet set;
    // Creating a field marks it dirty at once but gives it no payload. The checks for the null
    // payload must come before the text read below, because that read creates one.
    SaveField* field = set.GetField("Destination", "pet", true);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsDirty());
    EXPECT_EQ(field->Payload(), nullptr);
    Bytes bytes{9};
    EXPECT_FALSE(set.GetStream("Destination", "pet", bytes));
    EXPECT_EQ(bytes, Bytes{9});

    // A text read with no payload gives one character of code 0.
    std::string s;
    EXPECT_TRUE(set.GetString("Destination", "pet", s));
    EXPECT_EQ(s, std::string(1, '\0'));
    EXPECT_EQ(PayloadOf(set, "pet"), Bytes{0});
}

// With false as the last argument a write fails instead of creating its target, and a failed read
// leaves the caller's variable as it was: s stays "kept" and i stays 7.
TEST(SaveSetTest, LookupsOfMissingRecordsAndFieldsMakeNothing) {
    SaveSet set;
    std::string s = "kept";
    int32_t i = 7;
    EXPECT_FALSE(set.GetString("Habitat", "pet", s));
    EXPECT_FALSE(set.SetString("Habitat", "pet", "terrier", false));
    EXPECT_EQ(s, "kept");
    EXPECT_TRUE(set.mRecords.empty());

    set.SetInt("Destination", "a", 1, true);
    EXPECT_FALSE(set.GetInt("Destination", "b", i));
    EXPECT_FALSE(set.SetInt("Destination", "b", 2, false));
    EXPECT_EQ(i, 7);
    // The record can be dereferenced here because the SetInt above created it.
    EXPECT_FALSE(set.GetSaveLoadRecord("Destination", false)->ContainsField("b"));
    EXPECT_EQ(set.GetSaveLoadRecord("Destination", false)->Fields().size(), 1u);
    EXPECT_EQ(set.GetSaveLoadRecord("destination", false), nullptr);
}

TEST(SaveSetTest, NamesAreCaseSensitiveAndNeverDuplicated) {
    SaveSet set;
    set.SetString("Destination", "pet", "terrier", true);
    set.SetString("Destination", "Pet", "kitten", true);
    // The third write replaces "terrier" in the existing field, so three writes leave two fields,
    // "pet" and "Pet".
    set.SetString("Destination", "pet", "poodle", true);
    std::string lower, upper;
    EXPECT_TRUE(set.GetString("Destination", "pet", lower));
    EXPECT_TRUE(set.GetString("Destination", "Pet", upper));
    EXPECT_EQ(lower, "poodle");
    EXPECT_EQ(upper, "kitten");
    EXPECT_EQ(set.mRecords.size(), 1u);
    EXPECT_EQ(set.mRecords.front().Fields().size(), 2u);
    EXPECT_NE(SaveId("pet"), SaveId("Pet"));
    EXPECT_EQ(SaveId("pet"), SaveId(std::string("pet")));
}

// A missing field is created and counts as 0. Writing -5 therefore leaves a field holding 0, then
// 7 replaces it and 3 is refused; the float version follows the same steps.
TEST(SaveSetTest, SetFieldIfGreaterComparesWithTheCurrentValue) {
    SaveRecord record("Scores");
    record.SetFieldIfGreater("int", -5);
    EXPECT_EQ(record.GetSaveLoadField("int", false)->Integer(), 0);
    record.SetFieldIfGreater("int", 7);
    record.SetFieldIfGreater("int", 3);
    EXPECT_EQ(record.GetSaveLoadField("int", false)->Integer(), 7);

    record.SetFieldIfGreater("float", -0.5f);
    EXPECT_EQ(record.GetSaveLoadField("float", false)->Float(), 0.0f);
    record.SetFieldIfGreater("float", 2.5f);
    record.SetFieldIfGreater("float", 1.5f);
    EXPECT_EQ(record.GetSaveLoadField("float", false)->Float(), 2.5f);
}

TEST(SaveSetTest, SetFieldPicksTheTypedWrite) {
    SaveRecord record("Destination");
    // A string literal converts to bool more readily than to std::string in overload resolution,
    // so this line shows that text really reaches the string write.
    record.SetField("ReturnLocation", "Lobby");
    record.SetField("PhotoSuccess", true);
    record.SetField("Count", int32_t{3});
    record.SetField("Scale", 0.5f);
    EXPECT_EQ(record.GetSaveLoadField("ReturnLocation", false)->String(), "Lobby");
    EXPECT_EQ(*record.GetSaveLoadField("PhotoSuccess", false)->Payload(), Bytes{1});
    EXPECT_EQ(*record.GetSaveLoadField("Count", false)->Payload(), (Bytes{0, 0, 0, 3}));
    EXPECT_EQ(record.GetSaveLoadField("Scale", false)->Float(), 0.5f);
}

TEST(SaveSetTest, StreamsCopyThePayload) {
    SaveSet set;
    Bytes big(40000);
    // The cast keeps the low byte, so index 37 gives 259 and stores 3.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    EXPECT_TRUE(set.SetBytes("Destination", "blob", big, true));
    Bytes read;
    EXPECT_TRUE(set.GetStream("Destination", "blob", read));
    EXPECT_EQ(read, big);
    // Changing the copy must not reach the stored payload, which is compared with the original
    // just below.
    read[0] ^= 0xFF;
    EXPECT_EQ(PayloadOf(set, "blob"), big);

    // A writer the field did not begin is ignored; the begun one still ends the write.
    SaveField* field = set.GetField("Destination", "blob", false);
    // The old payload stays in place while a write is open. It is replaced, not extended, when
    // EndStreamWrite gets the same writer back: 40000 bytes become the single 'x'. Ending the same
    // write a second time changes nothing.
    std::ostream* writer = field->BeginStreamWrite();
    writer->put('x');
    std::ostringstream other;
    field->EndStreamWrite(&other);
    EXPECT_EQ(PayloadOf(set, "blob"), big);
    field->EndStreamWrite(writer);
    EXPECT_EQ(PayloadOf(set, "blob"), Bytes{'x'});
    field->EndStreamWrite(writer);
    EXPECT_EQ(PayloadOf(set, "blob"), Bytes{'x'});
}

TEST(SaveSetTest, RemovingMarksDirtyAndTakesTheFirstMatch) {
    SaveSet set;
    EXPECT_FALSE(set.IsDirty());
    set.GetSaveLoadRecord("A", true);
    set.GetSaveLoadRecord("B", true);
    EXPECT_FALSE(set.IsDirty());  // empty records have nothing dirty
    // The remaining record is still empty, so the dirty state here comes from the removal itself
    // and not from any field.
    set.RemoveSaveLoadRecord("A");
    EXPECT_TRUE(set.IsDirty());
    ASSERT_EQ(set.mRecords.size(), 1u);
    EXPECT_EQ(set.mRecords.front().Id().IDString(), "B");

    // This pointer leads to a record of the set, so its last use comes before RemoveAllRecords.
    SaveRecord* record = set.GetSaveLoadRecord("B", false);
    record->SetField("x", true);
    record->RemoveSaveLoadField("x");
    EXPECT_FALSE(record->ContainsField("x"));
    EXPECT_TRUE(record->IsDirty());

    set.RemoveAllRecords();
    EXPECT_TRUE(set.mRecords.empty());
    set.SetInt("C", "n", 1, true);
    set.ClearAllRecords();
    EXPECT_TRUE(set.mRecords.empty());
}
