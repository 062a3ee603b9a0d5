/*
 * Types birth dates into the age gate through its pad keys and checks the cells, the stored pass
 * and the answer given to the caller. The fixture fixes the clock and the data folder, shows a
 * gate as a dialog and collects its answers, so a test reads as typing, letting the result
 * animation play and comparing. The clock has to be set before the digits are typed, since both
 * the two-digit year and the age depend on it. The last test leaves the input aside and measures
 * the gate's texts in the shipped language tables.
 */
#include "places/agegate/AgeGate_Ctrl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationsData.h"
#include "content/tables/DataTableBinding.h"
#include "engine/platform/Clock.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Files.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "places/agegate/AgeGateNumButton_Module.h"
#include "places/agegate/AgeGateNum_Module.h"
#include "places/agegate/AgeGateSkB_Ctrl.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace {

// A gate shown as its callers show it, on a fixed clock, in a fresh data folder.
class AgeGateTest : public DialogFixture {
protected:
    // The data folder is set before the preferences are reset, and the clock before a gate can be
    // shown. Tests that set no time of their own run at 10:30 on 15 June 2026.
    void SetUp() override {
        DialogFixture::SetUp();
        engine::Application::SetPersistentDataPath(dataDir.Path());
        engine::PlayerPrefs::Reset();
        SetNow(engine::DateTime(2026, 6, 15, 10, 30, 0));
        ASSERT_TRUE(StartDialogs());
    }

    // The date is handed over marked as UTC, and the gate is expected to store the same hour and
    // minute, 10:30, as its local time.
    static void SetNow(const engine::DateTime& local) { engine::Clock::SetStart(local.WithKind(engine::DateTimeKind::Utc)); }

    // Gate may be a class derived from AgeGate_Ctrl; it is shown on the same canvas. The result
    // stays null when the dialog has not been shown successfully within the five frames, so
    // callers assert on it before use.
    template <class Gate = AgeGate_Ctrl>
    Gate* ShowGate() {
        Gate* shown = nullptr;
        dialogs->Show<Gate>(AgeGate_Ctrl::kCanvas, nullptr, [this, &shown](AsyncResult result, Gate* gate) {
            if (result != AsyncResult::Succeeded) return;
            shown = gate;
            // Answers are appended, so a gate that answers twice fails a comparison with a single
            // answer.
            gate->SetCallback([this](bool passed) { answers.push_back(passed); });
        });
        Step(5);
        return shown;
    }

    // Presses the keys of the digits in `digits` one after another.
    static void Type(AgeGate_Ctrl& gate, const std::string& digits) {
        for (char c : digits) PressKey(gate, c - '0');
    }
    // Searches the whole scene and filters by parent, so that keys of another gate are not
    // pressed. The click handler is called directly, which lets a press reach the gate even while
    // its dialog is not interactable.
    static void PressKey(AgeGate_Ctrl& gate, int digit) {
        for (AgeGateNumButton_Module* key : engine::Object::FindObjectsOfType<AgeGateNumButton_Module>())
            if (key->Parent.Get() == &gate && key->Num == digit) key->OnClickButton();
    }
    // An empty cell reads "0" just like a typed zero, so this text can't tell the two apart;
    // EnteredNums can.
    static std::string Cells(const AgeGate_Ctrl& gate) {
        std::string shown;
        for (int i = 0; i < gate.CellCount(); ++i) shown += gate.Cell(i)->NumText->text();
        return shown;
    }

    platform_test::TempDir dataDir;
    std::vector<bool> answers;
};

TEST_F(AgeGateTest, ThePadReadsOneToNineZeroDeleteAndTheCellsMonthDayYear) {
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->KeyCount(), 10);
    EXPECT_EQ(gate->CellCount(), 6);
    std::vector<std::string> pad;
    for (int i = 0; i < gate->Grid->childCount(); ++i) pad.push_back(gate->Grid->GetChild(i)->name());
    const std::string key = "AgeGateNumButton_Module";
    EXPECT_EQ(pad, (std::vector<std::string>{key, key, key, key, key, key, key, key, key, key, "DeleteButton"}));
    // Digit 0 follows 9, so child 0 is key 1 and child 9 is key 0.
    EXPECT_EQ(gate->Grid->GetChild(9)->GetComponent<AgeGateNumButton_Module>()->Num, 0);
    EXPECT_EQ(gate->Grid->GetChild(0)->GetComponent<AgeGateNumButton_Module>()->Num, 1);
    std::vector<std::string> row;
    for (int i = 0; i < gate->Entries->childCount(); ++i) row.push_back(gate->Entries->GetChild(i)->name());
    const std::string cell = "AgeGateNum_Module";
    EXPECT_EQ(row, (std::vector<std::string>{cell, cell, "DateSpacer1", cell, cell, "DateSpacer2", cell, cell}));
    EXPECT_EQ(Cells(*gate), "000000");
    // The selected outline marks the cell the next digit goes into.
    EXPECT_EQ(gate->Cell(0)->Outline->color(), gate->Cell(0)->SelectedColor);
    EXPECT_EQ(gate->Cell(1)->Outline->color(), gate->Cell(1)->NormalColor);
}

TEST_F(AgeGateTest, EntriesAgainstTheClock) {
    // Open means the digits typed so far are accepted and the gate waits for more; the other two
    // start the result animation.
    enum Outcome { Open, Fails, Passes };
    struct Case {
        const char* label;
        engine::DateTime now;
        const char* digits;
        Outcome outcome;
    };
    const engine::DateTime june2026(2026, 6, 15, 10, 30, 0);
    // Month and day ranges are checked as soon as their two digits are in, but a day the month
    // lacks shows up only with the year: 0231 stays open, 023180 fails. The age limit is 16 years:
    // on 15 June 2026, 061510 turns 16 that day and passes, while 061610 is a day short. Year 30
    // means 1930 in 2026 but 2030 in 2035, where the same digits belong to a child of four.
    const Case cases[] = {
        {"month 13 fails at two digits", june2026, "13", Fails},
        {"month 00 fails at two digits", june2026, "00", Fails},
        {"day 32 fails at four digits", june2026, "0132", Fails},
        {"31 February is accepted at four digits", june2026, "0231", Open},
        {"31 February fails with any year", june2026, "023180", Fails},
        {"31 April fails", june2026, "043190", Fails},
        {"the 16th birthday today passes", june2026, "061510", Passes},
        {"the 16th birthday tomorrow fails", june2026, "061610", Fails},
        {"30 in 2026 is 1930", june2026, "063030", Passes},
        {"30 in 2035 is 2030", engine::DateTime(2035, 3, 1, 9, 0, 0), "063030", Fails},
        {"36 in 2035 is 1936", engine::DateTime(2035, 3, 1, 9, 0, 0), "010136", Passes},
        {"a year after the current one fails", june2026, "010127", Fails},
        {"29 in 2019 would be 2029, after the current year", engine::DateTime(2019, 5, 1, 9, 0, 0), "010129", Fails},
        {"29 February of a leap year", june2026, "022904", Passes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetNow(c.now);
        // Answers and preferences outlive a gate, so a pass in one case would otherwise be seen in
        // the next.
        answers.clear();
        engine::PlayerPrefs::DeleteAll();
        AgeGate_Ctrl* gate = ShowGate();
        ASSERT_NE(gate, nullptr);
        Type(*gate, c.digits);
        // Checked before any frame is played: the last digit's key press itself starts the
        // animation.
        EXPECT_EQ(gate->Animating(), c.outcome != Open);
        // Long enough for either result's animation to end.
        StepSeconds(1.5f);
        EXPECT_FALSE(gate->Animating());
        switch (c.outcome) {
            case Open:
                EXPECT_EQ(gate->EnteredNums().size(), std::string(c.digits).size());
                EXPECT_TRUE(answers.empty());
                break;
            case Fails:
                EXPECT_TRUE(gate->EnteredNums().empty());  // cleared, nothing answered
                EXPECT_EQ(Cells(*gate), "000000");
                EXPECT_EQ(gate->Cell(0)->Outline->color(), gate->Cell(0)->SelectedColor);
                EXPECT_TRUE(answers.empty());
                EXPECT_FALSE(engine::PlayerPrefs::HasKey(AgeGate_Ctrl::kPassedKey));
                break;
            case Passes:
                EXPECT_EQ(answers, std::vector<bool>{true});
                EXPECT_TRUE(engine::PlayerPrefs::HasKey(AgeGate_Ctrl::kPassedKey));
                EXPECT_FALSE(gate->DialogGrp->interactable());  // inert until the caller removes it
                break;
        }
        // A passed or still open gate stays on screen, so it is removed here and the next case
        // starts with a new one.
        dialogs->Remove<AgeGate_Ctrl>();
        Step(2);
    }
}

TEST_F(AgeGateTest, TheTwoDigitYearWindowEndsIn2029OrTheCurrentYear) {
    struct Case {
        int digits, currentYear, year;
    };
    // The window covers the hundred years that end in 2029 or the current year, whichever is
    // later. In 2026 it is 1930 to 2029, so 29 gives 2029 and 30 gives 1930. In 2101 it is 2002 to
    // 2101, so 1 gives 2101 and 2 falls back to 2002.
    for (const Case c : {Case{0, 2026, 2000}, Case{29, 2026, 2029}, Case{30, 2026, 1930}, Case{99, 2026, 1999},
                         Case{29, 2029, 2029}, Case{30, 2030, 2030}, Case{31, 2030, 1931}, Case{35, 2035, 2035},
                         Case{36, 2035, 1936}, Case{0, 2101, 2100}, Case{1, 2101, 2101}, Case{2, 2101, 2002}})
        EXPECT_EQ(AgeGate_Ctrl::ToFourDigitYear(c.digits, c.currentYear), c.year) << c.digits << " in " << c.currentYear;
}

TEST_F(AgeGateTest, APassLogsTheDateAndStoresTheLocalTime) {
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    Type(*gate, "070485");
    StepSeconds(1.5f);
    EXPECT_TRUE(log.Contains("7/4/1985"));
    // The days since the 16th birthday, not since birth: from 4 July 2001 to 15 June 2026 is 9112
    // days, and 10:30 adds 10.5 / 24 = 0.4375.
    EXPECT_TRUE(log.Contains("Age diff in days: 9112.4375"));  // the clock moved on a little since
    EXPECT_GT(log.IndexOf("Passed Age gate."), log.IndexOf("7/4/1985"));
    EXPECT_EQ(answers, std::vector<bool>{true});
    const std::string stored = engine::PlayerPrefs::GetString(AgeGate_Ctrl::kPassedKey);
    // Only the start is compared, because the seconds depend on the frames played.
    EXPECT_EQ(stored.rfind("6/15/2026 10:30:", 0), 0u) << stored;
    EXPECT_EQ(dialogs->GetDialog<AgeGate_Ctrl>(), gate);  // stays until the caller removes it
}

TEST_F(AgeGateTest, ExtraDigitsAndDeletesDuringTheAnimationAreIgnored) {
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    // A delete outside the animation takes the digit back and selects its cell again.
    Type(*gate, "0");
    gate->DeleteLastEntry();
    EXPECT_TRUE(gate->EnteredNums().empty());
    EXPECT_EQ(gate->Cell(0)->Outline->color(), gate->Cell(0)->SelectedColor);

    Type(*gate, "13");
    ASSERT_TRUE(gate->Animating());
    gate->DeleteLastEntry();
    Type(*gate, "5");
    // Neither the delete nor the 5 got through: the failed digits stay until the animation ends
    // and clears them.
    EXPECT_EQ(gate->EnteredNums(), (std::vector<int>{1, 3}));
    StepSeconds(1.5f);
    EXPECT_TRUE(gate->EnteredNums().empty());

    Type(*gate, "0101904");  // the seventh digit comes after the pass: six are entered
    StepSeconds(1.5f);
    // The gate stays locked after the pass animation too, while it waits for its removal.
    Type(*gate, "4");
    EXPECT_EQ(gate->EnteredNums(), (std::vector<int>{0, 1, 0, 1, 9, 0}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AgeGateTest, TheResultBlendsStayBetweenWhiteAndTheResultColour) {
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    Type(*gate, "13");
    // Each frame is checked, because a blend that overshoots midway would look right again at its
    // end.
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        // Only the two cells that hold a digit are tinted. Green is the channel compared: it runs
        // between the incorrect colour's value and white's 1, with a small tolerance for rounding.
        for (int i = 0; i < 2; ++i) {
            const engine::Color fill = gate->Cell(i)->Fill->color();
            EXPECT_GE(fill.g, gate->IncorrectColor.g - 1e-4f);
            EXPECT_LE(fill.g, 1.0f + 1e-4f);
        }
        EXPECT_EQ(gate->Cell(2)->Fill->color(), engine::Color::White());  // no digit in it
    }
}

TEST_F(AgeGateTest, ClosingDuringAFailureAnswersFalseAndRemovesTheGate) {
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    Type(*gate, "00");
    Step(10);
    ASSERT_TRUE(gate->Animating());
    gate->OnPressCloseButton();
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The cells and keys have to go together with the gate, hence a count for each class.
    EXPECT_EQ(Instances<AgeGate_Ctrl>(), 0);
    EXPECT_EQ(Instances<AgeGateNum_Module>(), 0);
    EXPECT_EQ(Instances<AgeGateNumButton_Module>(), 0);
    EXPECT_EQ(CanvasOf(AgeGate_Ctrl::kCanvas), nullptr);  // the canvas went with its last screen
    StepSeconds(1.5f);                                     // the killed animation never ends
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AgeGateTest, TheSiblingAppGateRemovesItsOwnClass) {
    // Shown through the derived type, so the close has to remove the dialog under that class and
    // not under AgeGate_Ctrl.
    AgeGateSkB_Ctrl* gate = ShowGate<AgeGateSkB_Ctrl>();
    ASSERT_NE(gate, nullptr);
    Type(*gate, "13");
    gate->OnPressCloseButton();
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Instances<AgeGateSkB_Ctrl>(), 0);
}

// The gate's texts in one shipped language table.
std::map<std::string, std::string> GateTexts(const std::string& table) {
    std::map<std::string, std::string> texts;
    const std::string file =
        engine::Files::Combine(engine::Application::StreamingAssetsPath(), "Localization/" + table + ".json");
    // A file that can't be read is parsed as empty text. A parse error is recorded as a failure
    // naming the table, and the caller then gets a map without the texts, so the remaining tables
    // are still checked.
    try {
        std::unique_ptr<DataFile> data =
            DataTableBinding::Of<LocalizationsData>(table).Parse(engine::Files::ReadAllText(file).value_or(""));
        for (const auto& row : static_cast<const LocalizationsData&>(*data).Translations) texts[row.Id] = row.Translation;
    } catch (const std::exception& error) {
        ADD_FAILURE() << table << ": " << error.what();
    }
    return texts;
}

TEST_F(AgeGateTest, TitleAndInstructionFitEveryLanguageClearOfTheDateLabels) {
    // The fit checks below measure text, so the test stops here when there is no default font.
    ASSERT_TRUE(engine::Font::Default());
    AgeGate_Ctrl* gate = ShowGate();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->InsertText && gate->ForParentsText && gate->MonthText);
    // Boxes in the panel's units (every text is the panel's child).
    auto box = [](const engine::Text* text) {
        // The rect is relative to the text's own pivot; adding the local position makes the boxes
        // of different texts comparable.
        const engine::Rect r = text->rectTransform()->rect();
        const engine::Vector3 at = text->rectTransform()->localPosition();
        return engine::Rect(at.x + r.x, at.y + r.y, r.width, r.height);
    };
    const engine::Rect instruction = box(gate->InsertText.Get()), title = box(gate->ForParentsText.Get());
    for (const engine::Text* label : {gate->MonthText.Get(), gate->DayText.Get(), gate->YearText.Get()})
        EXPECT_GE(instruction.YMin(), box(label).YMax() + 5.0f) << label->gameObject()->name();
    EXPECT_GE(title.YMin(), instruction.YMax());
    const char* const tables[] = {
        "EnglishLanguageData",    "EnglishUKLanguageData",    "EnglishCALanguageData", "EnglishAULanguageData",
        "SpanishLanguageData",    "SpanishSpainLanguageData", "FrenchLanguageData",    "FrenchCALanguageData",
        "GermanLanguageData",     "ItalianLanguageData",      "DutchLanguageData",     "PortugueseLanguageData",
        "CzechLanguageData",      "PolishLanguageData",       "HungarianLanguageData",
    };
    for (const char* table : tables) {
        std::map<std::string, std::string> texts = GateTexts(table);
        // Indexing the map gives an empty string for an id the table lacks, which the empty check
        // below reports.
        gate->InsertText->SetText(texts["AgeGate_Instructions"]);
        gate->ForParentsText->SetText(texts["AgeGate_Title"]);
        for (const engine::Text* text : {gate->InsertText.Get(), gate->ForParentsText.Get()}) {
            EXPECT_FALSE(text->text().empty()) << table;
            EXPECT_TRUE(text->fits()) << table << ": \"" << text->text() << "\"";
            // Best fit may shrink a text, but not below its minimum size.
            EXPECT_GE(text->fitSize(), text->resizeTextMinSize()) << table;
        }
    }
}

}  // namespace
