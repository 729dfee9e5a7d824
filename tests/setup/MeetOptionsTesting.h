#pragma once
// A meet for the meet options tests: the fixture's empty meet and scripted
// prompter, a document hook that counts the changes marked, a logo keeper
// that records what it loads, a silent speech engine, and the computer
// settings the pages change put back after each test.

#include "app/Startup.h"
#include "document/MeetFile.h"
#include "platform/Agent.h"
#include "platform/Speech.h"
#include "scoring/Ranking.h"
#include "setup/CourseStatsModel.h"
#include "setup/MeetLogos.h"
#include "support/MeetFixture.h"

#include <set>
#include <string>
#include <vector>

class CMeetChangeCounter final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override
    {
        if (modified)
            ++Changes;
    }
    void LoadMeetLogos() override {}
    int Changes = 0;
};

// Loads every file named in Readable; records each load and release as
// "load <place> <file>" and "release <place>".
class CFakeLogoImages final : public ILogoImages {
public:
    bool LoadLogoBitmap(int place, const std::string& file) override
    {
        Log.push_back("load " + std::to_string(place) + " " + file);
        return Readable.count(file) > 0;
    }
    void ReleaseLogo(int place) override { Log.push_back("release " + std::to_string(place)); }

    std::set<std::string> Readable;
    std::vector<std::string> Log;
};

class CSilentSpeech final : public ISpeechBackend {
public:
    int Start() override
    {
        ++Starts;
        return 0;
    }
    int SetVoice(const std::string&) override { return 0; }
    int Speak(const std::string&) override { return 1; }
    void Stop() override { ++Stops; }
    int Starts = 0;
    int Stops = 0;
};

class MeetOptionsFixture : public MeetFixture {
protected:
    MeetOptionsFixture()
        : m_useHooks(m_changes), m_useSpeech(m_speech), m_language(LanguageSetting), m_random(RandomColors),
          m_dialog(DialogBackColor), m_start(StartBackColor), m_hub(HubBackColor),
          m_logosChanged(LogosChanged), m_nonFis(SuppressNonFis), m_logoImages(InstalledLogoImages())
    {
        LanguageSetting = 0;
        LogosChanged = false;
        SuppressNonFis = false;
        AgentLoaded = false;
        PendingDiyTextF.clear();
        PendingDiyTextM.clear();
        InstallLogoImages(&m_logos);
        ForgetLoadedLogos();
    }
    ~MeetOptionsFixture() override
    {
        AgentRelease();
        AgentLoaded = false;
        LanguageSetting = m_language;
        RandomColors = m_random;
        DialogBackColor = m_dialog;
        StartBackColor = m_start;
        HubBackColor = m_hub;
        LogosChanged = m_logosChanged;
        SuppressNonFis = m_nonFis;
        PendingDiyTextF.clear();
        PendingDiyTextM.clear();
        ForgetLoadedLogos();
        InstallLogoImages(m_logoImages);
    }

    int Changes() const { return m_changes.Changes; }

    static void Select(int e) { SetCurrentEvent(e, "MeetOptionsTest", __LINE__); }

    CMeetChangeCounter m_changes;
    CFakeLogoImages m_logos;
    CSilentSpeech m_speech;

private:
    CScopedMeetFileHooks m_useHooks;
    CScopedSpeechBackend m_useSpeech;
    int m_language;
    bool m_random;
    std::uint32_t m_dialog;
    std::uint32_t m_start;
    std::uint32_t m_hub;
    bool m_logosChanged;
    bool m_nonFis;
    ILogoImages* m_logoImages;
};
