// The meet file as a whole: its layout, the section loop of the reader with
// its complaints, the "[entrant]" section's dispatch, the fix-ups after a
// read, and the writer with its archive copy and atomic save.

#include "document/MeetFile.h"

#include "document/MeetArchive.h"
#include "document/MeetFileLines.h"
#include "document/MeetFileText.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/Progress.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

MeetImportCategories ImportCategories;
bool MeetFileLoading = false;
MeetReadResult MeetFileReadEnd = MeetReadResult::Read;

void MeetImportCategories::TakeEverything()
{
    ImportMeetOptions = ImportEventOptions = ImportScores = 1;
    ImportNames = ImportBibs = ImportRegistration = 1;
}

namespace {

IMergeMapper* g_mergeMapper = nullptr;

// Codes of event sections left out because the meet already had 15 events:
// their entrant lines are skipped as quietly as the sections were.
std::vector<std::string> g_skippedCodes;

constexpr const char* kSource = "S:\\Quorvdoc";

// English and French, by UiLanguage: path.
const char* const kReadOnly[2] = {
    "The meet file %s is read-only.",
    "Le fichier de comp\xE9""tition %s est en lecture seule.",
};

// English and French, by UiLanguage: path, reason.
const char* const kCannotOpen[2] = {
    "The meet file %s cannot be opened:\n%s",
    "Le fichier de comp\xE9""tition %s ne peut pas \xEA""tre ouvert :\n%s",
};

// The path of the file being read, for the messages ("" when read from memory).
std::string g_readPath;

// The account of a damaged file, one message for the whole reading.
std::string DamageLine(const MeetFileDamage& d)
{
    const int fr = UiLanguage == 1 ? 1 : 0;
    switch (d.Fault) {
    case MeetFileFault::BadValue:
        return FormatC(fr ? "ligne %i, %s%s : pas un nombre, ou hors limites"
                          : "line %i, %s%s: not a number, or out of range",
                       d.Line, d.Key.c_str(), d.Value.c_str());
    case MeetFileFault::ControlChars:
        return FormatC(fr ? "ligne %i, %s : caract\xE8res de contr\xF4le (lus comme des blancs)"
                          : "line %i, %s: control characters (read as blanks)",
                       d.Line, d.Key.c_str());
    case MeetFileFault::NulBytes:
        return FormatC(fr ? "ligne %i : octets nuls" : "line %i: NUL bytes", d.Line);
    case MeetFileFault::EndMarker:
        return FormatC(fr ? "ligne %i : les donn\xE9""es s'arr\xEA""tent ici (Ctrl-Z), la suite n'a pas \xE9""t\xE9 lue"
                          : "line %i: the data ends here (Ctrl-Z); what follows was not read",
                       d.Line);
    }
    return {};
}

void ReportMeetFileDamage(bool merging)
{
    const int fr = UiLanguage == 1 ? 1 : 0;
    const std::string file = g_readPath.empty() ? std::string() : " " + g_readPath;
    std::string text;
    if (merging)
        text = FormatC(fr ? "Le fichier de comp\xE9""tition%s est endommag\xE9 ; ce qui suit n'a pas \xE9""t\xE9 pris :"
                          : "The meet file%s is damaged; what follows was not taken from it:",
                       file.c_str());
    else
        text = FormatC(fr ? "Le fichier de comp\xE9""tition%s est endommag\xE9 :" : "The meet file%s is damaged:",
                       file.c_str());
    for (const MeetFileDamage& d : MeetFileDamages)
        text += "\n    " + DamageLine(d);
    const int more = MeetFileDamageCount - int(MeetFileDamages.size());
    if (more > 0)
        text += "\n    " + FormatC(fr ? "... et %i de plus" : "... and %i more", more);
    if (!merging)
        text += fr ? "\nLa comp\xE9tition s'ouvre sans nom de fichier : Enregistrer demandera un nom, "
                     "et le fichier endommag\xE9 reste tel quel."
                   : "\nThe meet opens without a file name: Save asks for one, and the damaged file "
                     "stays as it is.";
    AskText(text, Buttons::Ok, PromptIcon::Warning);
}

// Whether the bytes from pos on hold anything but blanks, line ends, NUL
// and Ctrl-Z bytes.
bool HoldsData(const std::string& bytes, std::size_t pos)
{
    static const std::string kEmpty("\0\x1A\r\n \t", 6);
    return pos < bytes.size() && bytes.find_first_not_of(kEmpty, pos) != std::string::npos;
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

bool IsEndOfData(const std::string& key)
{
    return key.empty() || key[0] == kMeetFileEnd;
}

void MarkModified(bool modified)
{
    if (IMeetFileHooks* hooks = InstalledMeetFileHooks())
        hooks->SetModifiedFlag(modified);
}

// "%Y %m %d %a %H %M" of the save time, in English whatever the desktop.
std::string SaveTimeText()
{
    static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::tm now = Clock().Now();
    if (now.tm_wday < 0 || now.tm_wday > 6)
        return {};
    return FormatC("%04d %02d %02d %s %02d %02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                   kDays[now.tm_wday], now.tm_hour, now.tm_min);
}

// Marks the reading for the change hook and puts MergeMode back after a
// plain open, whatever ends the reading.
class CReadingScope {
public:
    CReadingScope() : m_merging(MergeMode), m_wasLoading(MeetFileLoading)
    {
        MeetFileLoading = true;
    }
    ~CReadingScope()
    {
        MeetFileLoading = m_wasLoading;
        if (!m_merging)
            MergeMode = false;
        CurrentArchive = nullptr;
    }
    CReadingScope(const CReadingScope&) = delete;
    CReadingScope& operator=(const CReadingScope&) = delete;
    bool Merging() const { return m_merging; }
private:
    bool m_merging;
    bool m_wasLoading;
};

void SelectNotedEvent(int event, int run)
{
    if (EventCount >= 1 && (event < 0 || event >= EventCount))
        CheckFailed("Event out of bounds", kSource, 764);
    if (event >= 0 && event < kMaxEvents) {
        CurrentEvent = event;
        CurrentMeetEvent = &MeetEvents[size_t(event)];
        CurrentKind = CurrentMeetEvent->Kind;
        if (BibsPerEvent)
            UseEventBibs(event);
    }
    CurrentRun = run;
}

void WriteEntrantSection()
{
    WriteMeetFileLine(*CurrentArchive, "[entrant]");
    // Keys and lines are put together in buffers that keep their storage:
    // a full meet writes some twenty thousand of them.
    std::string key;
    std::string line;
    for (int i = 0; i < EntrantCount; ++i) {
        ShowStepProgress(i, EntrantCount, "Saving");
        Entrant& entrant = *EntrantTable[size_t(i)];
        line.clear();
        AppendEntrantLine(line, entrant);
        WriteKeyValue("Name", line);
        for (int e = 0; e < EventCount; ++e)
            WriteEntrantEventKeys(entrant, e);
        for (int e = 0; e < EventCount; ++e) {
            int runs = std::min(EventRunLimit(e), entrant.HighestRunInEvent[size_t(e)] + 1);
            // Selecting an event sets every working bib when bibs differ by
            // event, and the lines written after it show those bibs.
            if (runs <= 0 && !BibsPerEvent)
                continue;
            SetCurrentEvent(e, kSource, 998);
            const std::string& code = MeetEvents[size_t(e)].KindCode;
            for (int r = 0; r < runs; ++r) {
                CurrentRun = r;
                line.clear();
                if (!AppendScoreLine(line, entrant))
                    continue;
                key = code;
                AppendFieldInt(key, r + 1, true);
                WriteKeyValue(key, line);
            }
        }
    }
}

// The event of a section line "[event<code>]" that is not in the meet yet:
// added when its letter names a kind; -1 when the section is to be read and
// ignored; -2 when the line is not a section this reader knows.
int EventForNewSection(const std::string& code)
{
    if (MergeMode)
        return -1;
    if (EventCount >= kMaxEvents) {
        // A sixteenth event cannot be held: leave its section and its
        // entrants' lines out and read the rest of the meet.
        AskIdf(199, Buttons::Ok, kMaxEvents);
        MeetFileSkipped = true;
        g_skippedCodes.push_back(code);
        return -1;
    }
    int kind = code.empty() ? -1 : EventKindFromLetter(code[0], -1);
    if (kind < 0)
        return -2;
    AddEventOfKind(kind);
    return EventCount - 1;
}

void AfterReading()
{
    if (FileVersion < 10554) {
        int method = RulesLetter == 'B' || RulesLetter == 'R' ? 2 : 0;
        for (MeetEvent& event : MeetEvents)
            for (int run = 0; run < kRunsPerEvent; ++run)
                SetRunOrderMethod(event, run, method);
    }
    MakeEventCodes();
    for (int e = 0; e < EventCount; ++e)
        if (MeetEvents[size_t(e)].Kind == KindMoguls)
            MeetEvents[size_t(e)].SplitEvent = true;
    RecalcAllEvents();
}

// Temporary files of the meet and of its archive left in the meet's folder
// by a save that was killed in the middle; each can be as large as the
// archive. Only this program's own, and only old ones: the user's files
// beside the meet (cup.zip.backup) are never touched.
void RemoveLeftoverSaveFiles(const std::string& path)
{
    RemoveLeftoverTemporaries(FolderOfPath(path));
}

// The folder of the meet file being read ("" when read from memory).
std::string g_readFolder;

// A meet file names its logos by the path they had on the computer it was
// made on. Moved to another computer (or the program to another folder) the
// meet showed no logos, though the same files lay beside it or in the
// program folder. A named file that is missing is looked for by its name
// there; a file that exists, or one found nowhere, stays as it was. A meet
// read from memory has no folder, and its logos stay as named.
void FindMovedLogoFiles()
{
    namespace fs = std::filesystem;
    if (g_readFolder.empty())
        return;
    for (std::string* file : {&LogoLeftFile, &LogoRightFile, &LogoBottomFile}) {
        std::error_code ec;
        if (file->empty() || fs::exists(*file, ec))
            continue;
        const std::size_t slash = file->find_last_of("/\\");
        const std::string name = slash == std::string::npos ? *file : file->substr(slash + 1);
        if (name.empty() || name == "." || name == "..")
            continue;
        for (const std::string& folder : {g_readFolder, HomeFolder}) {
            if (folder.empty())
                continue;
            const fs::path candidate = fs::path(folder) / name;
            if (fs::is_regular_file(candidate, ec)) {
                *file = candidate.string();
                break;
            }
        }
    }
}

} // namespace

IMergeMapper* InstalledMergeMapper() { return g_mergeMapper; }
void InstallMergeMapper(IMergeMapper* mapper) { g_mergeMapper = mapper; }

Answer AskIdWithText(int id, const std::string& text, Buttons buttons)
{
    Prompt p;
    p.id = id;
    p.text = LoadResString(id) + text;
    p.buttons = buttons;
    return Prompter().Ask(p);
}

std::string ReplaceFileExtension(const std::string& path, const std::string& extension)
{
    std::filesystem::path p(path);
    p.replace_extension(extension);
    return p.string();
}

int EventKindFromLetter(char letter, int defaultKind)
{
    switch (letter) {
    case 'A': case 'a': return KindAerials;
    case 'S': case 's': return KindAcroSki;
    case 'M': case 'm': return KindMoguls;
    case 'D': case 'd': return KindDuals;
    case 'H': case 'h': return KindHalfpipe;
    case 'B': case 'b': return KindFeatures;
    case 'T': case 't': return KindTraining;
    default: return defaultKind;
    }
}

int FindEventByName(std::string_view code)
{
    std::string upper = UpperAscii(code);
    if (MergeMode) {
        for (int i = 0; i < kMaxEvents; ++i) {
            if (FileEventCodes[size_t(i)] == upper) {
                int target = MergeEventMap[size_t(i)];
                return target >= 0 && target < EventCount ? target : -1;
            }
        }
        return -1;
    }
    for (int e = 0; e < EventCount; ++e)
        if (MeetEvents[size_t(e)].KindCode == upper)
            return e;
    return -1;
}

bool CheckFileVersion(std::string_view text)
{
    if (text.size() >= 4 && text[0] >= '0' && text[0] <= '9') {
        long long v = 0;
        for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            v = v * 10 + (text[i] - '0');
            if (v > 1000000000LL)
                v = 1000000000LL;    // far out of range already; no overflow
        }
        if (v > 190000)
            v -= 190000;
        FileVersion = int(v);
        FileVersionMajor = int(v / 100);
        if (FileVersionMajor >= 90 && FileVersionMajor <= 2027)
            return true;
    }
    AskId(29);
    return false;
}

std::string ReadEntrantSection(int steps)
{
    KeyValueLine line(-1);
    Entrant* current = nullptr;
    std::string loading = LoadResString(325);
    // Every line is read: a full meet has far more lines than any fixed cap,
    // and a cap would silently drop the rest of it.
    for (;;) {
        ShowStepProgress(int(MeetFileBytesRead / 10), steps, loading);
        ParseKeyValueLine(line, false);
        const std::string& key = line.Key;
        if (key == "n=")
            continue;
        if (IsEndOfData(key))
            return {};
        if (key[0] == '[')
            return key;
        if (key == "name=") {
            if (ImportCategories.ImportNames)
                current = ReadEntrantLine(line.Value, ImportCategories.ImportBibs != 0,
                                          ImportCategories.ImportRegistration != 0, true);
            // The table is full: the reading ends here, as the message said.
            if (MeetFileReadEnd != MeetReadResult::Read)
                return {};
            continue;
        }
        std::string code = key.substr(0, key.size() - (key.back() == '=' ? 1 : 0));
        int event = FindEventByName(code);
        int run = line.Index - 1;
        if (event >= 0 && run >= 0) {
            if (ImportCategories.ImportScores) {
                SetCurrentEvent(event, kSource, 1892);
                CurrentRun = run;
                ReadScoreLine(current, line.Value);
            }
            continue;
        }
        std::string::size_type slash = code.find('/');
        std::string eventCode;
        if (slash != std::string::npos) {
            std::string word = code.substr(0, slash + 1);
            eventCode = code.substr(slash + 1);
            if (line.Index >= 2)
                eventCode += char('0' + line.Index);
            event = FindEventByName(eventCode);
            if (event >= 0) {
                ReadEntrantEventKeys(current, event, word, line.Value, ImportCategories.ImportBibs != 0);
                continue;
            }
        } else {
            eventCode = code;
        }
        if (MergeMode)
            continue;
        std::string upper = UpperAscii(eventCode);
        if (std::find(g_skippedCodes.begin(), g_skippedCodes.end(), upper) != g_skippedCodes.end())
            continue;
        AskIdWithText(326, key, Buttons::Ok);
        MeetFileSkipped = true;
    }
}

MeetReadResult ReadMeetFile(CArchive& archive)
{
    CReadingScope reading;
    CurrentArchive = &archive;
    MeetFileReadEnd = MeetReadResult::Read;
    MeetFileBytesRead = 0;
    g_skippedCodes.clear();
    MeetFileSkipped = false;
    ClearMeetFileDamage();
    BeginEntrantReading();
    if (reading.Merging()) {
        // A merge maps only what this file's own meet section names; the
        // mapping of an earlier merge must not steer this one.
        FileEventCodes.fill(std::string());
        MergeEventMap.fill(-1);
    }
    int steps = int(std::min<std::size_t>(archive.Size() / 10, 1000000000));

    // A byte-order mark put in front by an editor that saved the file as
    // UTF-8 is no data of the meet.
    if (archive.Bytes().compare(0, 3, "\xEF\xBB\xBF") == 0)
        for (int i = 0; i < 3; ++i)
            archive.ReadByte();

    // An empty file, a lone line end or a file of NUL bytes (a disk that
    // never wrote it) is no meet: opened as one under its own name, the
    // next save would put an empty meet over whatever it was.
    std::string line;
    if (HoldsData(archive.Bytes(), archive.Position())) {
        // Blank lines before the data are passed over like those inside it.
        line = ReadMeetFileDataLine(archive);
    } else {
        AskId(319);
        MeetFileReadEnd = MeetReadResult::Stopped;
    }

    if (!line.empty() && line[0] != '[' && line[0] != kMeetFileEnd) {
        if (AskId(318, Buttons::OkCancel) == Answer::Ok) {
            // What a save writes now differs from the file on disk.
            MeetFileSkipped = true;
            MarkModified(true);
            for (;;) {
                line = ReadMeetFileLine(archive);
                if (line == "[param]")
                    break;
                if (line.empty() ? archive.AtEnd() : line[0] == kMeetFileEnd) {
                    AskId(319);
                    line.clear();
                    MeetFileReadEnd = MeetReadResult::Stopped;
                    break;
                }
            }
        }
    }

    for (;;) {
        if (line == "[param]") {
            line = ReadParamSection();
            if (MeetFileReadEnd == MeetReadResult::Failed)
                return MeetReadResult::Failed;
            if (MergeMode) {
                if (BibsPerEvent && !ImportCategories.IncomingBibsPerEvent)
                    AskId(320);
                if (!BibsPerEvent && ImportCategories.IncomingBibsPerEvent)
                    AskId(321);
            }
            FindMovedLogoFiles();
            if (IMeetFileHooks* hooks = InstalledMeetFileHooks())
                hooks->LoadMeetLogos();
            continue;
        }
        if (line == "[entrant]") {
            line = ReadEntrantSection(steps);
            JumpCheckSkierName.clear();
            continue;
        }
        if (line.empty() || line[0] == kMeetFileEnd)
            break;
        if (line.size() > 6 && line.compare(0, 6, "[event") == 0) {
            std::string code = UpperAscii(std::string_view(line).substr(6, line.size() - 7));
            int event = FindEventByName(code);
            if (event < 0)
                event = EventForNewSection(code);
            if (event >= -1) {
                line = ReadEventSection(event);
                continue;
            }
        }
        if (AskIdWithText(323, line, Buttons::OkCancel) != Answer::Ok) {
            MeetFileReadEnd = MeetReadResult::Stopped;
            break;
        }
        MeetFileSkipped = true;
        line = ReadMeetFileDataLine(archive);
    }

    FinishEntrantReading();
    if (MeetFileDamageCount > 0) {
        ReportMeetFileDamage(reading.Merging());
        MeetFileSkipped = true;
    }
    AfterReading();
    ShowStepProgress(steps - 1, steps, LoadResString(325));
    MeetReadResult result = MeetFileReadEnd;
    // Whatever was left out is lost if the meet is saved over its file.
    if (result == MeetReadResult::Read && MeetFileSkipped)
        result = MeetReadResult::Stopped;
    if (!reading.Merging()) {
        // The file's own layout mattered only while it was read; lines read
        // later from text (imports) are in today's layout.
        FileVersion = kCurrentFileVersion;
        FileVersionMajor = kCurrentFileVersion / 100;
    }
    return result;
}

void WriteMeetFile(CArchive& archive)
{
    int notedEvent = CurrentEvent;
    int notedRun = CurrentRun;
    CurrentArchive = &archive;
    // A full meet is about 1.1 KB an entrant: one buffer holds it all.
    archive.Reserve(archive.Size() + 4096 + std::size_t(std::max(EventCount, 0)) * 2048
                    + std::size_t(std::max(EntrantCount, 0)) * 1280);
    WriteParamSection(SaveTimeText());
    for (int e = 0; e < EventCount; ++e)
        WriteEventSection(e);
    WriteEntrantSection();
    CurrentArchive = nullptr;
    SelectNotedEvent(notedEvent, notedRun);
}

MeetReadResult LoadMeetFile(const std::string& path)
{
    CArchive archive;
    std::string why;
    if (!CArchive::LoadFile(path, archive, &why, kMaxMeetFileBytes)) {
        const char* format = kCannotOpen[UiLanguage == 1 ? 1 : 0];
        AskText(FormatC(format, path.c_str(), why.c_str()), Buttons::Ok, PromptIcon::Error);
        return MeetReadResult::Failed;
    }
    // What a save killed in the middle left beside the meet goes now.
    RemoveLeftoverSaveFiles(ResolveFileLinks(path));
    MarkModified(true);
    struct FolderScope {
        explicit FolderScope(const std::string& path)
        {
            g_readFolder = std::filesystem::path(path).parent_path().string();
            g_readPath = path;
        }
        ~FolderScope()
        {
            g_readFolder.clear();
            g_readPath.clear();
        }
    } folder(path);
    MeetReadResult result = ReadMeetFile(archive);
    if (result == MeetReadResult::Read)
        MarkModified(false);
    return result;
}

bool SaveMeetFile(const std::string& path, std::string* error)
{
    // Through a symbolic link the file it names is saved, with its archive
    // beside it.
    const std::string target = ResolveFileLinks(path);
    // The rename of an atomic save would put the meet in place of a file
    // the user made read-only, if the folder lets it.
    if (IsReadOnlyFile(target)) {
        if (error)
            *error = ReadOnlyFileText(path);
        return false;
    }
    RemoveLeftoverSaveFiles(target);
    const std::string zipPath = ReplaceFileExtension(target, "zip");
    std::string archiveFailure;
    if (ArchiveOnSave)
        ArchiveMeetFile(target, zipPath, &archiveFailure);
    CArchive archive;
    WriteMeetFile(archive);
    std::string why;
    if (!archive.SaveToFile(target, &why)) {
        // One account of what happened: the save failed, and the archive
        // (on the same full disk, most likely) did not take the old copy.
        if (!archiveFailure.empty())
            why += "\n" + ArchiveFailedText(zipPath, archiveFailure, false);
        if (error)
            *error = why;
        return false;
    }
    if (!archiveFailure.empty())
        AskText(ArchiveFailedText(zipPath, archiveFailure, true), Buttons::Ok, PromptIcon::Warning);
    return true;
}

std::string ReadOnlyFileText(const std::string& path)
{
    return FormatC(kReadOnly[UiLanguage == 1 ? 1 : 0], path.c_str());
}
