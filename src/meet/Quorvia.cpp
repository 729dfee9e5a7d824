#include "meet/Quorvia.h"

#include "platform/Operator.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// The meet state, with the values it has when the program starts.

std::array<MeetEvent, kMaxEvents> MeetEvents;
int EventCount = 0;
std::array<std::unique_ptr<Entrant>, kMaxEntrants> EntrantTable;
int EntrantCount = 0;
std::array<Entrant*, kMaxEntrants> SavedEntrantOrder{};

int CurrentEvent = 0;
MeetEvent* CurrentMeetEvent = &MeetEvents[0];
int CurrentKind = 0;
int CurrentRun = 0;

int JudgeCount = 0;
int JudgeGroup1 = 0;
int JudgeGroup2 = 0;
bool SplitJudging = false;

int UiLanguage = 0;
int ReportLanguage = 0;

std::string MeetTitle;
std::string MeetLocation;
int MeetType = 0;
char RulesLetter = RulesLetters[0];
bool SkateboardRules = false;
int DualRandomMode = 0;
int LocationSource = 0;
int CountryVariant = 0;
int ScoreEvent = 0;
int ScoreRun = 0;
bool ShowLogos = false;
std::string LogoLeftFile;
std::string LogoRightFile;
std::string LogoBottomFile;
int LogoScaleLeft = 0;
int LogoScaleRight = 0;
int LogoScaleBottom = 0;
bool BibsPerSex = false;
bool BibsPerEvent = false;
double HandTimeFactor = 0.0;
int MeetRand = 0;
int MogulAirInput = 0;
int DualJudgeRange = 0;
bool LiveScoring = false;
bool ArchiveOnSave = false;
bool AgentOn = false;
int ChangesBeforeSave = 0;
bool OldDualSingleEntry = false;
std::array<int, 5> LastBibs{-1, -1, -1, -1, -1};
std::array<int, kMaxEvents> EventFees{};
bool AlternatesEntered = false;
int NextMergeBib = 0;
int BibCheckEvent = -1;

const char* const* AgeClassCodes = nullptr;
int AgeClassCount = 0;

int FileVersion = 0;
int FileVersionMajor = 0;
bool MergeMode = false;
std::array<int, kMaxEvents> MergeEventMap{-1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1};
std::array<std::string, kMaxEvents> FileEventCodes;
std::array<std::string, kMaxEvents> FileEventNames;
CArchive* CurrentArchive = nullptr;
int MeetFileBytesRead = 0;
std::string JumpCheckSkierName;

std::string HomeFolder = QV_DATA_DIR "/";
std::vector<std::string> KnownLocations;
std::vector<std::string> KnownOfficialNames;

std::array<std::string, kMaxReportLines> ReportLines;
int ReportLineCount = 0;

std::array<double, kMaxEvents> PlacePointsTable{};

// ---------------------------------------------------------------------------

void CheckFailed(const std::string& what, const std::string& source, int line)
{
    const std::string text =
        "CHECK failed in " + source + " line " + std::to_string(line) + " for " + what;
    if (AskText(text, Buttons::AbortRetryIgnore, PromptIcon::Error) == Answer::Abort)
        ProgramExit().Exit(3);
    throw CheckAbandoned(text);
}
