#pragma once
// Text to speech for the reading assistant, on espeak-ng.
//
// Texts carry pronunciation tags \map="spoken"="shown"\ where the written
// form of a score and its spoken form differ ("1:02" is spoken "1 minute
// 02"). The engine knows no such tags: they are resolved to their spoken
// part before a text reaches it, and the Windows-1252 text of the core is
// handed over as UTF-8.
//
// The engine runs behind a small backend interface so that the assistant's
// rules are tested with a fake and the program never waits for speech: the
// espeak-ng backend queues each text and returns at once; espeak-ng speaks it
// on its own thread.

#include "platform/Operator.h"

#include <string>
#include <string_view>
#include <vector>

struct ISpeechBackend {
    virtual ~ISpeechBackend() = default;
    // Starts the engine. 0 when it is ready, otherwise an error code for the
    // operator's message.
    virtual int Start() = 0;
    // Chooses the voice ("en-us", "fr"); 0 when it is in use, else an error code.
    virtual int SetVoice(const std::string& voice) = 0;
    // Queues a UTF-8 text and returns without waiting for it to be spoken: a
    // request id above 0, or -1 when the engine refused the text.
    virtual int Speak(const std::string& utf8) = 0;
    // Stops speaking and releases the engine.
    virtual void Stop() = 0;
};

// The backend the assistant uses: the installed one, else the espeak-ng
// backend of the program (a backend whose Start always fails when the
// program was built without espeak-ng).
ISpeechBackend& SpeechBackend();
ISpeechBackend* InstalledSpeechBackend();
void InstallSpeechBackend(ISpeechBackend* backend);
using CScopedSpeechBackend =
    CScopedService<ISpeechBackend, &InstalledSpeechBackend, &InstallSpeechBackend>;

// Whether the program was built with espeak-ng.
bool SpeechEngineBuiltIn();

// The two parts of a text with pronunciation tags: what is said and what is
// shown. A tag that is not closed is kept as it stands in both.
struct MapTagParts {
    std::string Spoken;
    std::string Shown;
};
MapTagParts ResolveMapTags(std::string_view text);

// What reaches the engine for a Windows-1252 text with tags: the spoken part
// in UTF-8.
std::string SpeechEngineText(std::string_view cp1252);

// Synthesises a UTF-8 text with espeak-ng into memory, without a sound
// device, and appends the 16-bit samples. False when the engine or the voice
// cannot be started. Must not run while the program's own backend is
// started: espeak-ng is one engine per process.
bool SynthesizeToMemory(const std::string& utf8, const std::string& voice,
                        std::vector<short>& samples, int& sampleRate);
