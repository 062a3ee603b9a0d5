// petapp in other locales: the selected language and country, and texts in the region's words.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Runs petapp under three locale settings and once with a key that has no text, then searches the
// printed output for the expected lines. The three locale runs share one script, which waits for
// start-up before it asks for the language and two texts, so they differ in their arguments alone.
TEST(LocalizationRunner, TheLocaleChoosesTheLanguageAndTheRegionsWords) {
    struct Case {
        const char* locale;
        const char* selected;
        const char* texts[2];
    };
    // The two French rows differ only in country, yet expect "gâteries" against "friandises", and
    // a space before the question mark only for FR. The Swedish row expects English texts while
    // the country stays SE.
    const Case cases[] = {
        {"--language fr --country CA", "language: French CA",
         {"text: PetDescription_Beagle = \"Un beagle curieux qui flaire toutes les bonnes gâteries.\"",
          "text: General_ExitTitle = \"Tu pars déjà?\""}},
        {"--language fr --country FR", "language: French FR",
         {"text: PetDescription_Beagle = \"Un beagle curieux qui flaire toutes les bonnes friandises.\"",
          "text: General_ExitTitle = \"Tu pars déjà ?\""}},
        {"--language sv --country SE", "language: English SE",
         {"text: PetDescription_Beagle = \"A curious beagle with a nose for tasty treats.\"",
          "text: General_ExitTitle = \"Leaving so soon?\""}},
    };
    const std::string script =
        "until \"[StartMgr] StartUp Successful.\" 20\nlanguage\ntext \"PetDescription_Beagle\"\n"
        "text \"General_ExitTitle\"\n";
    for (const Case& c : cases) {
        ProcessResult run = RunPetapp(std::string(c.locale) + " --data '" + MakeTempDir("texts") +
                                          "' --now 2026-09-24T03:00:00Z --script -",
                                      script);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run, c.selected)) << run.output;
        for (const char* text : c.texts) EXPECT_TRUE(Has(run, text)) << c.locale << ": " << text;
    }
    ProcessResult missing = RunPetapp("--data '" + MakeTempDir("texts") + "' --now 2026-09-24T03:00:00Z --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\ntext \"No_Such_Key\"\n");
    ASSERT_EQ(missing.status, 0) << missing.output;
    // Both lines are matched as one string, so the error must come directly before the empty text.
    EXPECT_TRUE(Has(missing, "ERROR The key: No_Such_Key - was not found in the translation data!!\n"
                             "text: No_Such_Key = \"\""));
}

}  // namespace
