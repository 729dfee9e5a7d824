// The reading assistant over a scripted speech engine: when it starts, what
// a failure does (one message, the assistant off for the run), the voice of
// each language, and what reaches the engine.

#include "platform/Agent.h"

#include "meet/Quorvia.h"
#include "platform/Speech.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the engine and records each call in order, so a test can compare the exact
// sequence, including calls that must not happen.
class CScriptedSpeech final : public ISpeechBackend {
public:
    int Start() override
    {
        Calls.push_back("start");
        return StartCode;
    }
    int SetVoice(const std::string& voice) override
    {
        Calls.push_back("voice " + voice);
        // A voice listed as missing answers 2, and that same number turns up as "code = 2" in the
        // message the last test reads. A voice not listed answers 0, which counts as found.
        for (const std::string& v : MissingVoices)
            if (v == voice)
                return 2;
        return 0;
    }
    int Speak(const std::string& utf8) override
    {
        Calls.push_back("speak");
        Spoken.push_back(utf8);
        // The text is recorded before the result is worked out, so the first accepted text returns
        // 40 + 1 = 41, and a refused one still appears in Spoken.
        return Refuse ? -1 : 40 + int(Spoken.size());
    }
    void Stop() override { Calls.push_back("stop"); }

    int StartCode = 0;
    bool Refuse = false;
    std::vector<std::string> MissingVoices;
    std::vector<std::string> Calls;
    std::vector<std::string> Spoken;
};

class AgentTest : public ::testing::Test {
protected:
    // The assistant's state is global, so it is set here and put back in the destructor; otherwise
    // one test's failure, which clears AgentOn, would carry into the next.
    AgentTest() : m_usePrompter(m_prompter), m_useSpeech(m_speech)
    {
        AgentOn = true;
        AgentLoaded = false;
        UiLanguage = 0;
    }
    ~AgentTest() override
    {
        AgentOn = false;
        AgentLoaded = false;
        UiLanguage = 0;
    }

    // The order of these members matters: each fake is built before the scoped object that takes
    // it, and destroyed after it.
    CScriptedPrompter m_prompter;
    CScopedPrompter m_usePrompter;
    CScriptedSpeech m_speech;
    CScopedSpeechBackend m_useSpeech;
};

TEST_F(AgentTest, OffMeansNoEngineAndNoSpeech)
{
    AgentOn = false;
    EXPECT_FALSE(AgentInit());
    EXPECT_EQ(AgentSpeak("Bib 1"), -1);
    EXPECT_EQ(AgentPlay("Wave"), -1);
    // A release with nothing loaded must not reach the engine either: the empty list below would
    // show a "stop".
    AgentRelease();
    EXPECT_THAT(m_speech.Calls, IsEmpty());
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

TEST_F(AgentTest, StartSpeakPlayRelease)
{
    EXPECT_TRUE(AgentInit());
    EXPECT_TRUE(AgentLoaded);
    // A second start answers true from the loaded state; the call list further down holds a single
    // "start".
    EXPECT_TRUE(AgentInit()) << "already loaded";
    // Without the C++ escapes the text is 1\map=" minute "=":"\02. The first quoted part is what
    // gets spoken and the second is dropped, which gives "1 minute 02".
    EXPECT_EQ(AgentSpeak("Bib 1. Time: 1\\map=\" minute \"=\":\"\\02"), 41);
    // An animation reports success without using the engine: only one "speak" is recorded, and it
    // belongs to the line above.
    EXPECT_GT(AgentPlay("Write"), 0);
    AgentRelease();
    EXPECT_FALSE(AgentLoaded);
    EXPECT_THAT(m_speech.Calls, ElementsAre("start", "voice en-us", "speak", "stop"));
    EXPECT_THAT(m_speech.Spoken, ElementsAre("Bib 1. Time: 1 minute 02"));
    EXPECT_EQ(AgentSpeak("again"), -1);

    // A refused text comes back as -1 and stays silent towards the user, unlike a failed start,
    // which shows a message.
    m_speech.Refuse = true;
    ASSERT_TRUE(AgentInit());
    EXPECT_EQ(AgentSpeak("refused"), -1);
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

TEST_F(AgentTest, FrenchVoiceFallsBackToEnglish)
{
    UiLanguage = 1;
    m_speech.MissingVoices = {"fr"};
    EXPECT_TRUE(AgentInit());
    EXPECT_TRUE(AgentLoaded);
    // The voice of the language is asked for first; its failure leads to a second request for
    // en-us, and the assistant stays on.
    EXPECT_THAT(m_speech.Calls, ElementsAre("start", "voice fr", "voice en-us"));
}

TEST_F(AgentTest, AccentedLettersReachTheEngineAsUtf8)
{
    UiLanguage = 1;
    ASSERT_TRUE(AgentInit());
    // Octal 351 is byte E9, é in Windows-1252, which must leave as the two bytes C3 A9. The map
    // tag is resolved in the same pass, leaving "tiret".
    AgentSpeak("Dossard f\351minin 12 \\map=\"tiret\"=\"-\"\\");
    EXPECT_THAT(m_speech.Spoken, ElementsAre("Dossard f\xC3\xA9minin 12 tiret"));
    EXPECT_THAT(m_speech.Calls, ElementsAre("start", "voice fr", "speak"));
}

TEST_F(AgentTest, EngineThatCannotStartIsReportedOnceAndTurnsTheAssistantOff)
{
    m_speech.StartCode = -1;
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(AgentInit());
    EXPECT_FALSE(AgentOn);
    EXPECT_FALSE(AgentLoaded);
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    const Prompt& p = m_prompter.Prompts()[0];
    EXPECT_EQ(p.text, "Error starting the speech engine, code = -1. If the problem persists, install espeak-ng "
                      "and its voice data (package espeak-ng-data).");
    EXPECT_EQ(p.caption, "Reading assistant");
    EXPECT_EQ(p.icon, PromptIcon::Error);

    // No second attempt and no second message until it is turned on again.
    EXPECT_FALSE(AgentInit());
    EXPECT_EQ(AgentSpeak("x"), -1);
    EXPECT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_THAT(m_speech.Calls, ElementsAre("start"));
}

TEST_F(AgentTest, MissingVoiceIsReportedAndTheEngineStopped)
{
    m_speech.MissingVoices = {"en-us"};
    m_prompter.Expect(0, Answer::Ok);
    // The result does not say that the assistant is usable: it is true here although loading
    // failed, while a failed start gives false. AgentLoaded is what tells them apart.
    EXPECT_TRUE(AgentInit()) << "it was tried";
    EXPECT_FALSE(AgentOn);
    EXPECT_FALSE(AgentLoaded);
    EXPECT_EQ(m_prompter.Texts().at(0), "An error occurred in the speech engine, code = 2. If the problem persists, "
                                        "install espeak-ng and its voice data (package espeak-ng-data).");
    // The engine had started before the voice failed, so it has to be stopped again; after a
    // failed start no "stop" is expected.
    EXPECT_THAT(m_speech.Calls, ElementsAre("start", "voice en-us", "stop"));
    EXPECT_FALSE(ShowAgentProperties());
}

} // namespace
