/*
 * Speaks through espeak-ng, which is opened at run time, or through whatever backend is installed
 * instead. Text goes through SpeechEngineText first, which drops the map tags and converts to
 * UTF-8; the backend then expects Start, SetVoice and Speak in that order and refuses the last two
 * before a successful start. SynthesizeToMemory takes a separate path: it starts the engine in
 * synchronous mode, collects the samples through a callback and shuts the engine down again.
 */
#include "platform/Speech.h"

#include "platform/Cp1252.h"
#include "platform/LazyLibrary.h"

#if __has_include(<espeak-ng/speak_lib.h>)
#include <espeak-ng/speak_lib.h>
#define QV_HAVE_ESPEAK 1
#else
#define QV_HAVE_ESPEAK 0
#endif

namespace {

ISpeechBackend* g_installed = nullptr;

#if QV_HAVE_ESPEAK

// espeak-ng, opened at its first use: the functions the program calls.
struct EspeakFunctions {
    // decltype takes only the type from the header and does not use the function, so the program
    // gets no link dependency on the library.
    decltype(&espeak_Initialize) Initialize = nullptr;
    decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_Synth) Synth = nullptr;
    decltype(&espeak_Cancel) Cancel = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_Synchronize) Synchronize = nullptr;
    decltype(&espeak_Terminate) Terminate = nullptr;
    bool ok = false;
};

// Every function or none: without the library speech is simply not there.
const EspeakFunctions& Espeak()
{
    // Runs once, even with several threads calling, and the outcome is kept: a library missing at
    // the first call is not looked for again.
    static const EspeakFunctions functions = [] {
        static CLazyLibrary library("libespeak-ng.so.1");
        EspeakFunctions f;
        // The chain stops at the first name that fails, leaving the later pointers null, so
        // callers must check ok before using any of them.
        f.ok = library.Bind(f.Initialize, "espeak_Initialize") &&
               library.Bind(f.SetVoiceByName, "espeak_SetVoiceByName") && library.Bind(f.Synth, "espeak_Synth") &&
               library.Bind(f.Cancel, "espeak_Cancel") &&
               library.Bind(f.SetSynthCallback, "espeak_SetSynthCallback") &&
               library.Bind(f.Synchronize, "espeak_Synchronize") && library.Bind(f.Terminate, "espeak_Terminate");
        return f;
    }();
    return functions;
}

// espeak-ng is one engine per process with its own speaking thread. It is
// started once and kept: Stop only silences it, since starting it again
// after espeak_Terminate is not reliable in every release.
class CEspeakBackend final : public ISpeechBackend {
public:
    int Start() override
    {
        if (m_started)
            return 0;
        if (!Espeak().ok)
            return EE_INTERNAL_ERROR;
        // Without DONT_EXIT a missing voice-data folder ends the program.
        const int rate = Espeak().Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // Success is the sample rate in hertz, so a positive number is no error here, and 0 has to
        // be turned into an error code because Start returns 0 for success.
        if (rate <= 0)
            return rate == 0 ? EE_INTERNAL_ERROR : rate;
        m_started = true;
        return 0;
    }

    int SetVoice(const std::string& voice) override
    {
        if (!m_started)
            return EE_INTERNAL_ERROR;
        const espeak_ERROR e = Espeak().SetVoiceByName(voice.c_str());
        return e == EE_OK ? 0 : int(e);
    }

    int Speak(const std::string& utf8) override
    {
        if (!m_started)
            return -1;
        // Stays 0 if the engine assigns no number.
        unsigned int id = 0;
        // Queued: espeak_Synth returns at once in playback mode.
        const espeak_ERROR e = Espeak().Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8, &id, nullptr);
        if (e != EE_OK)
            return -1;
        // A queued text has to give a positive number, so an id of 0 is reported as 1.
        return id > 0 ? int(id) : 1;
    }

    void Stop() override
    {
        if (m_started)
            Espeak().Cancel();
    }

private:
    bool m_started = false;
};

// Where CollectSamples puts its samples; set only while SynthesizeToMemory runs the engine. The
// callback has no parameter of its own for it, hence the global.
std::vector<short>* g_sink = nullptr;

int CollectSamples(short* wav, int count, espeak_EVENT*)
{
    // The engine also calls without samples, with a null wav at the end, and such calls add
    // nothing.
    if (wav && count > 0 && g_sink)
        g_sink->insert(g_sink->end(), wav, wav + count);
    // Zero tells the engine to go on; 1 would abort the synthesis.
    return 0;
}

#else

// Built when the espeak-ng header is absent: every request fails, so callers need no conditional
// code of their own.
class CEspeakBackend final : public ISpeechBackend {
public:
    int Start() override { return -1; }
    int SetVoice(const std::string&) override { return -1; }
    int Speak(const std::string&) override { return -1; }
    void Stop() override {}
};

#endif

} // namespace

bool SpeechEngineBuiltIn() { return QV_HAVE_ESPEAK != 0; }

ISpeechBackend* InstalledSpeechBackend() { return g_installed; }
void InstallSpeechBackend(ISpeechBackend* backend) { g_installed = backend; }

ISpeechBackend& SpeechBackend()
{
    if (g_installed)
        return *g_installed;
    // Created at the first call that finds no installed backend; the engine itself starts only
    // with Start.
    static CEspeakBackend engine;
    return engine;
}

MapTagParts ResolveMapTags(std::string_view text)
{
    static constexpr std::string_view kOpen = "\\map=\"";
    MapTagParts out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Near the end compare sees a shorter piece, which is simply unequal.
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            // \map="spoken"="shown"\ : both parts end at the next quotation mark.
            const std::size_t spokenAt = i + kOpen.size();
            const std::size_t spokenEnd = text.find('"', spokenAt);
            if (spokenEnd != std::string_view::npos && text.compare(spokenEnd, 3, "\"=\"") == 0) {
                const std::size_t shownAt = spokenEnd + 3;
                const std::size_t shownEnd = text.find('"', shownAt);
                // The length test comes first, so a text that ends at the quotation mark is not
                // read past its end.
                if (shownEnd != std::string_view::npos && shownEnd + 1 < text.size()
                    && text[shownEnd + 1] == '\\') {
                    out.Spoken.append(text.substr(spokenAt, spokenEnd - spokenAt));
                    out.Shown.append(text.substr(shownAt, shownEnd - shownAt));
                    i = shownEnd + 2;
                    continue;
                }
            }
        }
        // Also reached by a tag that is not complete: its backslash is copied as plain text and
        // the scan moves on by one, so nothing is lost.
        out.Spoken.push_back(text[i]);
        out.Shown.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string SpeechEngineText(std::string_view cp1252)
{
    return Cp1252ToUtf8(ResolveMapTags(cp1252).Spoken);
}

// Appends to samples without clearing them. sampleRate is set as soon as the engine has started,
// so it may hold a rate even when the result is false.
bool SynthesizeToMemory(const std::string& utf8, const std::string& voice,
                        std::vector<short>& samples, int& sampleRate)
{
#if QV_HAVE_ESPEAK
    if (!Espeak().ok)
        return false;
    const int rate = Espeak().Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return false;
    sampleRate = rate;
    // Must be in place before Synth, which delivers its samples through it.
    Espeak().SetSynthCallback(&CollectSamples);
    bool ok = Espeak().SetVoiceByName(voice.c_str()) == EE_OK;
    if (ok) {
        g_sink = &samples;
        ok = Espeak().Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                          nullptr, nullptr) == EE_OK;
        // Waits until the engine has finished, so no samples can arrive after the sink is taken
        // away.
        Espeak().Synchronize();
        g_sink = nullptr;
    }
    // Reached after an unknown voice or a failed synthesis too, so each successful Initialize here
    // has its Terminate.
    Espeak().Terminate();
    return ok;
#else
    (void)utf8;
    (void)voice;
    (void)samples;
    sampleRate = 0;
    return false;
#endif
}
