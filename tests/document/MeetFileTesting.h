#pragma once
// What the meet file tests share: a new meet as the document gives it, a
// fixed clock for "DateSaved", fakes for the document's hooks and the merge
// mapping, and reading and writing whole files in memory.

#include "document/Document.h"
#include "document/MeetFile.h"
#include "document/MeetFileText.h"
#include "meet/Quorvia.h"
#include "platform/Archive.h"
#include "support/MeetFixture.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A document host whose Save As dialog is always cancelled: it notes the
// name each Save As proposed.
class CNoSaveHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string& proposed) override
    {
        asked.push_back(proposed);
        return {};
    }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
    std::vector<std::string> asked;
};

// Lines joined with CR LF, each line ended.
inline std::string FileText(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The meet settings of a new meet in these tests: what the document sets
// before a meet is created or opened, and the layout defaults of a new file.
inline void SetFileTestMeetValues()
{
    RulesLetter = 'A';
    MeetType = 0;
    ScoreEvent = ScoreRun = 0;
    DualRandomMode = 0;
    LocationSource = 0;
    ShowLogos = true;
    SplitJudging = true;
    MeetLocation.clear();
    MeetTitle.clear();
    AlternatesEntered = SkateboardRules = false;
    HandTimeFactor = 0.0;
    NextMergeBib = 300;
    MeetRand = 0;
    FileVersion = kCurrentFileVersion;
    FileVersionMajor = kCurrentFileVersion / 100;
    MogulAirInput = 2;
    LiveScoring = false;
    DualJudgeRange = 5;
    BibsPerSex = BibsPerEvent = false;
    BibCheckEvent = -1;
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    MergeMode = false;
    KnownLocations.assign(1, "?");
    KnownOfficialNames.clear();
    LastBibs.fill(-1);
    EventFees.fill(0);
    for (MeetEvent& slot : MeetEvents)
        ResetMeetEvent(slot);
    for (std::string& code : FileEventCodes)
        code.clear();
    CurrentRun = 0;
    EventCount = 0;
    ImportCategories = MeetImportCategories();
}

// Records what the reader asks of the document.
class CRecordingHooks final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override
    {
        Modified.push_back(modified);
        LoadingWhenMarked.push_back(MeetFileLoading);
    }
    void LoadMeetLogos() override { ++LogoLoads; }

    std::vector<bool> Modified;
    std::vector<bool> LoadingWhenMarked;
    int LogoLoads = 0;
};

// A merge mapping that answers from the test.
class CFakeMergeMapper final : public IMergeMapper {
public:
    bool MapMergeEvents() override
    {
        ++Calls;
        SeenCodes.assign(FileEventCodes.begin(), FileEventCodes.end());
        if (Map)
            Map();
        return Accept;
    }

    std::function<void()> Map;
    bool Accept = true;
    int Calls = 0;
    std::vector<std::string> SeenCodes;
};

class MeetFileFixture : public MeetFixture {
protected:
    MeetFileFixture() : m_useClock(m_clock), m_useHooks(m_hooks) { SetFileTestMeetValues(); }
    ~MeetFileFixture() override { ImportCategories = MeetImportCategories(); }

    // Reads the text as a meet file into the meet state.
    static MeetReadResult Read(const std::string& text)
    {
        CArchive archive = CArchive::ForLoading(text);
        return ReadMeetFile(archive);
    }

    // The meet as the writer writes it.
    static std::string Write()
    {
        CArchive archive;
        WriteMeetFile(archive);
        return archive.Bytes();
    }

    // Writes the meet, starts a new meet, reads what was written, and
    // returns the first text.
    static std::string WriteAndReadBack()
    {
        std::string text = Write();
        ClearMeet();
        SetFileTestMeetValues();
        Read(text);
        return text;
    }

    CFixedClock m_clock{2027, 1, 15, 14, 3};
    CRecordingHooks m_hooks;

private:
    CScopedClock m_useClock;
    CScopedMeetFileHooks m_useHooks;
};
