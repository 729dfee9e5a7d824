/*
 * The speech engine is started, given a voice, used and stopped here, with AgentLoaded telling
 * whether it is ready. AgentInit has to set that flag before AgentSpeak or AgentPlay do anything;
 * until then they return -1. A failed start shows a message and clears AgentOn, so later calls
 * give up quietly instead of repeating it. Messages follow UiLanguage.
 */
#include "platform/Agent.h"

#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "platform/Speech.h"

bool AgentLoaded = false;

namespace {

// Animations have no engine request: they get ids of their own.
int g_nextAnimationId = 1;

// Indexed by Lang(). The hint is added after FormatC has run, so it is not read as a format, and
// its leading blank separates it from the sentence before.
const char* const kInstallHint[2] = {
    " If the problem persists, install espeak-ng and its voice data (package espeak-ng-data).",
    " Si le probl\350me persiste, installez espeak-ng et ses donn\351es de voix (paquet espeak-ng-data).",
};

// Any value but 1 reads as English, which keeps the result a valid index for kInstallHint.
int Lang() { return UiLanguage == 1 ? 1 : 0; }

void ShowAgentMessage(const std::string& text)
{
    AskText(text, Buttons::Ok, PromptIcon::Error, AgentMessageCaption());
}

} // namespace

std::string AgentMessageCaption()
{
    return Lang() == 1 ? "Assistant de lecture" : "Reading assistant";
}

std::string AgentStartFailedText(int code)
{
    const char* head = Lang() == 1 ? "Erreur au d\351marrage de la synth\350se vocale, code = %d."
                                   : "Error starting the speech engine, code = %d.";
    return FormatC(head, code) + kInstallHint[Lang()];
}

std::string AgentErrorText(int code)
{
    const char* head = Lang() == 1 ? "Une erreur s'est produite dans la synth\350se vocale, code = %d."
                                   : "An error occurred in the speech engine, code = %d.";
    return FormatC(head, code) + kInstallHint[Lang()];
}

bool AgentInit()
{
    // Tested before AgentOn: an engine already running counts as ready even if AgentOn has been
    // cleared since.
    if (AgentLoaded)
        return true;
    if (!AgentOn)
        return false;
    ISpeechBackend& engine = SpeechBackend();
    if (const int code = engine.Start()) {
        ShowAgentMessage(AgentStartFailedText(code));
        AgentOn = false;
        return false;
    }
    int code = 0;
    if (Lang() == 1) {
        code = engine.SetVoice("fr");
        // A missing French voice is not reported as long as the English one can be set; the second
        // code replaces the first.
        if (code)
            code = engine.SetVoice("en-us");
    } else {
        code = engine.SetVoice("en-us");
    }
    if (code) {
        // The engine is already running here and AgentLoaded is still false, so AgentRelease would
        // return early and not stop it.
        engine.Stop();
        ShowAgentMessage(AgentErrorText(code));
        AgentOn = false;
        return true;
    }
    AgentLoaded = true;
    return true;
}

int AgentSpeak(const std::string& text)
{
    if (!AgentLoaded)
        return -1;
    return SpeechBackend().Speak(SpeechEngineText(text));
}

// Hands out the next id, counting from 1, without calling the engine; the name has no effect on
// the result.
int AgentPlay(const std::string& name)
{
    (void)name;
    if (!AgentLoaded)
        return -1;
    return g_nextAnimationId++;
}

void AgentRelease()
{
    if (!AgentLoaded)
        return;
    // Has to come before the flag is cleared, since AgentPlay does nothing once AgentLoaded is
    // false. A second AgentRelease returns at the test above, so the engine is stopped once per
    // start.
    AgentPlay("Hide");
    AgentLoaded = false;
    SpeechBackend().Stop();
}

bool ShowAgentProperties() { return false; }
