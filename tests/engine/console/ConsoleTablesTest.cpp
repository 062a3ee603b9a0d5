// The console's tables: sub-words of a command word from separate registrations, the nearest
// name to a misspelt one, the state lines' value forms and the help's layout.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/CommandTable.h"
#include "engine/console/HelpText.h"
#include "engine/console/NameList.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"

namespace {

// Reports success and leaves its arguments untouched. The tests below check only which command
// Match picks, so one handler can serve every registration.
bool ConsoleRun(const engine::CommandArgs&, engine::CommandContext&, std::string&) { return true; }

// A command word with a form of its own and two sub-words, registered as separate layers would.
const bool kConsoleWord = engine::CommandTable::Add({"zzword", "zzword \"X\"", "test", engine::CommandTable::OneText, ConsoleRun});
// These registrations run during static initialisation, before any test body. Each keeps Add's
// result so that the test can assert it.
const bool kConsoleSubA = engine::CommandTable::Add({"zzword open", "zzword open", "test", nullptr, ConsoleRun});
const bool kConsoleSubB = engine::CommandTable::Add({"zzword save", "zzword save \"F\"", "test", nullptr, ConsoleRun});
// A word that has only sub-words.
const bool kConsoleOnlySub = engine::CommandTable::Add({"zzonly go", "zzonly go", "test", nullptr, ConsoleRun});

// Match tries to join the first two words into a registered name and falls back to the first word
// alone. When neither serves, it returns null and fills in a reason.
TEST(ConsoleTables, ALineIsServedByTheLongestRegisteredMatch) {
    // A refused registration stops the test here, rather than showing up below as a wrong match.
    ASSERT_TRUE(kConsoleWord && kConsoleSubA && kConsoleSubB && kConsoleOnlySub);
    struct Case {
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string served;  // "" when refused
        // How many leading words name the command; arguments start at that index. For zzword save
        // "f" it is 2, which leaves f as the argument.
        size_t used;
        std::string why;
    };
    // Quoting decides the role of a word: a quoted one never names a command or sub-word, so a
    // quoted "zzword" is unknown although the same word unquoted is served.
    const Case cases[] = {
        {{"zzword", "open"}, {false, false}, "zzword open", 2, ""},
        {{"zzword", "save", "f"}, {false, false, true}, "zzword save", 2, ""},
        {{"zzword", "open"}, {false, true}, "zzword", 1, ""},  // quoted: an argument
        {{"zzword", "x"}, {false, true}, "zzword", 1, ""},
        {{"zzword", "zoom"}, {false, false}, "zzword", 1, ""},  // the word's own check refuses it
        {{"zzonly", "go"}, {false, false}, "zzonly go", 2, ""},
        {{"zzonly", "stop"}, {false, false}, "", 0, "zzonly: unknown word 'stop' (go)"},
        {{"zzonly"}, {false}, "", 0, "zzonly needs one of go"},
        {{"zzwrod"}, {false}, "", 0, "unknown command 'zzwrod': did you mean 'zzword'?"},
        {{"zzword"}, {true}, "", 0, "unknown command 'zzword'"},
        {{"open"}, {false}, "", 0, "unknown command 'open'"},  // a sub-word alone is no command
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so Match has to write the count itself, including 0
        // on a refusal.
        size_t used = 9;
        std::string why;
        const engine::Command* command = engine::CommandTable::Match(c.words, c.quoted, used, why);
        EXPECT_EQ(command ? command->name : std::string(), c.served) << c.words[0];
        EXPECT_EQ(used, c.used) << c.words[0];
        EXPECT_EQ(why, c.why) << c.words[0];
    }
    // Sub-words come back without the command word in front.
    EXPECT_EQ(engine::CommandTable::SubWords("zzword"), (std::vector<std::string>{"open", "save"}));
    // Names with more than two words or blank ends are refused.
    for (const char* bad : {"zzword a b", " zzword", "zzword "})
        EXPECT_FALSE(engine::CommandTable::Add({bad, bad, "test", nullptr, ConsoleRun})) << bad;
}

// The allowed distance grows with the length of the typed word. "--wnidow" has 8 characters, so
// its two swapped letters, 2 single-letter edits, are still within a third; "--xyz" has 5, which
// allows 1 edit, and no name is that close.
TEST(ConsoleTables, TheNearestNameIsWithinAThirdOfTheWord) {
    const std::vector<std::string> names = {"--window", "--data", "--seed", "--scene", "--screen"};
    struct Case {
        std::string word, nearest;
    };
    // "--scren" is within reach of both "--screen" (1 edit) and "--scene" (2 edits), so this case
    // also checks that the closer name wins. An empty word gets no suggestion.
    const Case cases[] = {
        {"--windw", "--window"},  {"--wnidow", "--window"}, {"--dat", "--data"},
        {"--scren", "--screen"},  {"--xyz", ""},            {"", ""},
        {"--completely-different", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::NameList::Nearest(c.word, names), c.nearest) << c.word;
    EXPECT_EQ(engine::NameList::Join({}), "none");
    EXPECT_EQ(engine::NameList::Join({"a", "b"}), "a, b");
}

// Numbers are rounded to three decimals, and a negative that rounds to zero loses its sign:
// -0.0001 gives 0.000. Text is quoted even when it is one plain word, with inner quotes and
// backslashes escaped, whereas Word adds quotes just for a blank or an empty value.
TEST(ConsoleTables, StateValuesHaveOneForm) {
    engine::StateFields f;
    f.Number("x", 1.0).Number("y", -0.0001).Number("z", 2.34567).Whole("n", -3).Flag("on", true).Flag("off", false);
    // Later calls append to the same line, with one space between fields.
    f.Text("t", "say \"hi\"\\ now").Number("bad", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(f.str(), "x=1.000 y=0.000 z=2.346 n=-3 on=1 off=0 t=\"say \\\"hi\\\"\\\\ now\" bad=nan");
    engine::StateFields g;
    g.Numbers("pos", {1.0, -2.5, 0.0}).Word("target", "200x150").Word("odd", "two words").Word("none", "");
    EXPECT_EQ(g.str(), "pos=1.000,-2.500,0.000 target=200x150 odd=\"two words\" none=\"\"");
    // Object names follow the same quoting as Word.
    EXPECT_EQ(engine::StateTable::ObjectName("Ball"), "Ball");
    EXPECT_EQ(engine::StateTable::ObjectName("Main Camera"), "\"Main Camera\"");
    EXPECT_EQ(engine::StateTable::ObjectName(""), "\"\"");
}

// Usage starts at column 2 and help at column 14: 2 of indent, 10 of left column and a gap of 2.
TEST(ConsoleTables, HelpLinesStayWithinOneHundredColumnsAligned) {
    const std::vector<engine::HelpText::Entry> entries = {
        {"--data DIR", "short"},
        {"a very long usage line that does not fit the left column at all", "its help"},
        {"key NAME", "words words words words words words words words words words words words words words words "
                     "words words words words words"},
    };
    const size_t width = engine::HelpText::LeftWidth(entries);
    // "--data DIR" sets the width with its 10 characters. The long usage line is left out of the
    // measure, or it would push the help of every entry far to the right; it gets a line of its
    // own with its help below.
    EXPECT_EQ(width, 10u);
    const std::string text = engine::HelpText::Format(entries, width);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The first two entries take three lines, so a fifth line exists only if the last entry's help
    // wrapped.
    ASSERT_GE(lines.size(), 5u) << text;
    EXPECT_EQ(lines[0], "  --data DIR  short");
    EXPECT_EQ(lines[1], "  a very long usage line that does not fit the left column at all");
    EXPECT_EQ(lines[2], "              its help");
    EXPECT_EQ(lines[3].substr(0, 20), "  key NAME    words ");
    for (size_t i = 3; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), engine::HelpText::kColumns) << lines[i];
        EXPECT_EQ(lines[i].find_first_not_of(' '), i == 3 ? 2u : 14u) << lines[i];
    }
}

}  // namespace
