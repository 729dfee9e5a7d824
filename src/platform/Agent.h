#pragma once
// The reading assistant: the voice that reads the scores aloud while they
// are entered. It is wanted while AgentOn is set (the Startup setting
// "Agent", the meet options, the Say button of the score list); any failure
// of the speech engine is shown once and turns AgentOn off, so there is no
// second attempt until the operator turns the assistant on again.
//
// The assistant's animations (waving at exit, writing while scores are
// typed) are accepted and do nothing visible.

#include <string>

// The engine is started and has its voice.
extern bool AgentLoaded;

// True at once when loaded; false when AgentOn is off. Otherwise starts the
// engine and chooses the voice of UiLanguage (French "fr", falling back to
// English "en-us"). False when the engine could not be started; true
// whenever the voice was tried, so the caller checks AgentLoaded.
bool AgentInit();

// Speaks a Windows-1252 text with pronunciation tags without waiting for it:
// the request id, or -1 when not loaded or the engine refused the text.
int AgentSpeak(const std::string& text);

// An animation by name ("Wave", "Hide", "Write"): nothing to see, a request
// id while loaded, else -1.
int AgentPlay(const std::string& name);

// Plays "Hide" and stops the engine, when loaded.
void AgentRelease();

// There is no properties window for the voice: false.
bool ShowAgentProperties();

// The caption and texts of the assistant's messages in the UI language.
std::string AgentMessageCaption();
std::string AgentStartFailedText(int code);
std::string AgentErrorText(int code);
