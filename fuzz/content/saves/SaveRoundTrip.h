#pragma once
// The check both save-file targets make: the bytes go through the load's own parse step
// (SaveFileReader::ParseObject, then the record's FromJson) and, when they hold an object,
// the record is written as the app writes it. That text must read back with no problem into a
// record equal to the first, field by field (a value that the written form changes shows here
// even when the texts of both writes agree), and a second write must give the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace save_fuzz {

[[noreturn]] inline void Fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "save round trip: %s\n  written: %s\n", what.c_str(), text.c_str());
    std::abort();
}

// One engine for the whole run, on a fixed clock, so a new record's times do not change.
inline void Start() {
    static engine::Engine* engine = new engine::Engine();
    (void)engine;
    engine::Clock::SetStart(engine::DateTime(2026, 12, 24, 3, 0, 0, 0, engine::DateTimeKind::Utc));
}

template <class Record>
void RoundTrip(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json json;
    std::string error;
    if (!SaveFileReader::ParseObject(text, json, error)) return;
    SaveFileReader reader;
    const Record first = Record::FromJson(json, reader);
    const std::string written = SaveFileWriter::Dump(first.ToJson());

    nlohmann::json again;
    if (!SaveFileReader::ParseObject(written, again, error)) Fail("the written file does not parse: " + error, written);
    SaveFileReader rereader;
    const Record second = Record::FromJson(again, rereader);
    if (rereader.HasProblems()) Fail("the written file reads with a problem: " + rereader.Problems().front(), written);
    if (!(second == first)) Fail("the written file reads back as another record", written);
    const std::string rewritten = SaveFileWriter::Dump(second.ToJson());
    if (rewritten != written) Fail("a second round trip changed the text to " + rewritten, written);
}

}  // namespace save_fuzz
