// The message and question cards in every shipped language: each card's title and message,
// laid out in the card's boxes, fit there at no less than the card's minimum sizes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationsData.h"
#include "content/tables/DataTableBinding.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "places/messages/MessagePanel.h"

namespace messagecardfit {

// Each name is both the data table's name and the file name, without .json, in the Localization
// folder. A language missing from this list is not checked.
const char* const kTables[] = {
    "EnglishLanguageData",    "EnglishUKLanguageData",    "EnglishCALanguageData", "EnglishAULanguageData",
    "SpanishLanguageData",    "SpanishSpainLanguageData", "FrenchLanguageData",    "FrenchCALanguageData",
    "GermanLanguageData",     "ItalianLanguageData",      "DutchLanguageData",     "PortugueseLanguageData",
    "CzechLanguageData",      "PolishLanguageData",       "HungarianLanguageData",
};

// A card's message: keys joined by separators, as the screen that shows it joins them.
struct Card {
    const char* name;
    bool answers;  // a question, with its answers along the bottom
    const char* title;
    // The second string is added after the translated text, so {"A", "\n\n"}, {"B", ""} gives the
    // text of A, a blank line and the text of B. The separators count towards the height that has
    // to fit.
    std::vector<std::pair<const char*, const char*>> message;  // key, then what follows it
};

const std::vector<Card>& Cards() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the callers.
    static const std::vector<Card> cards = {
        {"camera off", false, "General_DeviceCamera_AccessDeniedTitle", {{"General_DeviceCamera_AccessDeniedMessage", ""}}},
        {"camera question", true, "General_Permissions_CameraRequestTitle", {{"General_Permissions_CameraRequest", ""}}},
        // The start-up's explanation of the permissions.
        {"permissions",
         false,
         "General_Permissions_Title",
         {{"General_Permissions_RequestLineOne", "\n\n"},
          {"General_Permissions_RequestLineTwo", "\n"},
          {"General_Permissions_RequestLineThree", "\n\n"},
          {"General_Permissions_RequestLineFour", "\n"}}},
        {"permissions denied", false, "General_Permissions_Title", {{"General_Permissions_DeniedMessage", ""}}},
        {"quit question", true, "General_ExitTitle", {{"General_ExitMessage", ""}}},
    };
    return cards;
}

std::map<std::string, std::string> TextsOf(const std::string& name) {
    std::map<std::string, std::string> texts;
    const std::string file =
        engine::Files::Combine(engine::Application::StreamingAssetsPath(), "Localization/" + name + ".json");
    try {
        // A file that cannot be read becomes an empty string, so that case goes through the parser
        // as well.
        std::unique_ptr<DataFile> table =
            DataTableBinding::Of<LocalizationsData>(name).Parse(engine::Files::ReadAllText(file).value_or(""));
        // The cast relies on the binding for LocalizationsData having made the table. When an Id
        // occurs twice, the later row wins.
        for (const auto& row : static_cast<const LocalizationsData&>(*table).Translations) texts[row.Id] = row.Translation;
    } catch (const std::exception& error) {
        // A non-fatal failure: the function still returns the texts gathered so far, and the test
        // goes on with the other languages.
        ADD_FAILURE() << name << ": " << error.what();
    }
    return texts;
}

TEST(MessageCardFit, EveryCardFitsInEveryLanguageAtALegibleSize) {
    // Comes first so that the engine exists before the panels are built and is destroyed last
    // among the locals.
    engine::Engine engine;
    ASSERT_TRUE(engine::Font::Default()) << "the shipped font is missing";
    const MessagePanel::Parts message = MessagePanel::Build(engine::RectTransform::Create("MessageScreen"));
    const MessagePanel::Parts question = MessagePanel::Build(engine::RectTransform::Create("QuestionScreen"));
    // Both panels start out the same; this call changes the layout of the question's panel, so the
    // two kinds of card are measured in different boxes.
    MessagePanel::LeaveRoomForAnswers(question);
    ASSERT_TRUE(message.Title && message.Message && question.Title && question.Message);
    for (const char* table : kTables) {
        const std::map<std::string, std::string> texts = TextsOf(table);
        auto text = [&](const char* key) {
            auto it = texts.find(key);
            // A missing key is reported and then stands as an empty string, so one gap does not
            // hide the results for the remaining cards.
            EXPECT_TRUE(it != texts.end()) << table << " has no " << key;
            return it == texts.end() ? std::string() : it->second;
        };
        for (const Card& card : Cards()) {
            const MessagePanel::Parts& parts = card.answers ? question : message;
            std::string body;
            for (const auto& [key, after] : card.message) body += text(key) + after;
            struct Part {
                engine::Text* box;
                std::string value;
                int minSize;
            };
            const Part boxes[] = {{parts.Title, text(card.title), MessagePanel::kTitleMinSize},
                                  {parts.Message, body, MessagePanel::kMessageMinSize}};
            for (const Part& part : boxes) {
                // The same two panels serve all languages and cards, so the text has to be set
                // before each measurement; LaidOut then reports on this text and not on the one
                // before.
                part.box->SetText(part.value);
                const engine::Text::Fit fit = part.box->LaidOut();
                EXPECT_TRUE(fit.fits) << table << ", " << card.name << ": \"" << part.value << "\" does not fit "
                                      << part.box->gameObject()->name();
                // Fitting alone is not enough, since a text could fit by shrinking until it is
                // hard to read. The size chosen by the layout must also reach the box's minimum.
                EXPECT_GE(fit.size, part.minSize) << table << ", " << card.name << ": " << part.value;
            }
        }
    }
}

TEST(MessageCardFit, TheTitleKeepsClearOfTheCloseButtonAndTheMessageOfTheAnswers) {
    engine::Engine engine;
    const MessagePanel::Parts message = MessagePanel::Build(engine::RectTransform::Create("MessageScreen"));
    const MessagePanel::Parts question = MessagePanel::Build(engine::RectTransform::Create("QuestionScreen"));
    MessagePanel::LeaveRoomForAnswers(question);
    ASSERT_TRUE(message.Title && message.Message && question.Title && question.Message);
    // Boxes in the card's units, its centre at the origin.
    auto box = [](engine::Text* text) {
        engine::Rect r = text->rectTransform()->rect();
        const engine::Vector3 at = text->rectTransform()->localPosition();
        // rect() is relative to the text's own pivot; adding the local position moves it into the
        // parent's coordinates. Scale and rotation are not taken into account.
        return engine::Rect(at.x + r.x, at.y + r.y, r.width, r.height);
    };
    const float half = MessagePanel::kButtonSize / 2;
    // The close button's centre is 125 in from the top right corner.
    const float closeLeft = MessagePanel::kPanelWidth / 2 - 125.0f - half;
    // Y grows upwards, so the card's bottom edge is at minus half its height. The centres of the
    // answers lie one row height above it, and half a button more reaches their top.
    const float answersTop = -MessagePanel::kPanelHeight / 2 + MessagePanel::kAnswerRowHeight + half;
    for (const MessagePanel::Parts* parts : {&message, &question}) {
        const engine::Rect title = box(parts->Title), body = box(parts->Message);
        EXPECT_LE(title.XMax(), closeLeft - 30.0f);
        // The left limit mirrors the right one although no button is there: a title box kept clear
        // on one side alone would sit off centre.
        EXPECT_GE(title.XMin(), -closeLeft + 30.0f) << "the title is centred on the card";
        EXPECT_LE(body.YMax(), title.YMin());
        EXPECT_GE(body.YMin(), -MessagePanel::kPanelHeight / 2 + 50.0f) << "inside the card's edge";
        EXPECT_GE(body.XMin(), -MessagePanel::kPanelWidth / 2 + 50.0f);
    }
    EXPECT_GE(box(question.Message).YMin(), answersTop + 30.0f);
    EXPECT_LT(box(message.Message).YMin(), answersTop) << "a message without answers uses the card's height";
}

}  // namespace messagecardfit
