// Speech: the pronunciation tags resolved before the engine sees a text,
// the text the engine gets, and espeak-ng itself synthesising a score into
// memory (no sound device needed).

#include "platform/Speech.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(SpeechTest, MapTagsResolveToTheirSpokenAndShownParts)
{
    struct Case { const char* text; const char* spoken; const char* shown; const char* why; } const cases[] = {
        {"Bib 12", "Bib 12", "Bib 12", "no tags: unchanged"},
        {"\\map=\" minute \"=\":\"\\", " minute ", ":", "the minute tag"},
        {"1\\map=\" minute \"=\":\"\\02", "1 minute 02", "1:02", "inside a time"},
        {"\\map=\",\"=\"\"\\\\map=\"lowercase \"=\"\"\\b", ",lowercase b", "b", "two tags in a row"},
        {"a\\map=\"x\"", "a\\map=\"x\"", "a\\map=\"x\"", "a tag that is not closed stays as it is"},
        {"\\map=\"x\"=\"y\"", "\\map=\"x\"=\"y\"", "\\map=\"x\"=\"y\"", "no closing backslash"},
        {"", "", "", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const MapTagParts parts = ResolveMapTags(c.text);
        EXPECT_EQ(parts.Spoken, c.spoken);
        EXPECT_EQ(parts.Shown, c.shown);
    }
}

TEST(SpeechTest, EngineGetsTheSpokenPartInUtf8)
{
    EXPECT_EQ(SpeechEngineText("Dossard f\351minin \\map=\"tiret\"=\"-\"\\ \222"),
              "Dossard f\xC3\xA9minin tiret \xE2\x80\x99");
}

TEST(SpeechTest, EspeakSynthesisesAScoreIntoMemory)
{
    ASSERT_TRUE(SpeechEngineBuiltIn()) << "the program is built with espeak-ng";
    std::vector<short> samples;
    int rate = 0;
    const std::string text = SpeechEngineText("Bib 12\t. Scores: 8 5, 7 0. Total: 85.50");
    ASSERT_TRUE(SynthesizeToMemory(text, "en-us", samples, rate));
    EXPECT_GT(rate, 0);
    // Some audio: more than a tenth of a second, not all silence.
    EXPECT_GT(samples.size(), size_t(rate / 10));
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](short a, short b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 500);
}

} // namespace
