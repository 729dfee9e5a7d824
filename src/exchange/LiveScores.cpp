/*
 * Writes the current event's results as a CSV file into the live folder and posts that file to the
 * configured server, one upload at a time. WriteLiveScoresFile first collects a finished upload,
 * then checks the meet, gets the codes, builds and writes the file and hands its path to
 * UploadLiveScores. One shared LiveFeedState holds the upload object, the mark for a change that
 * came meanwhile, and the counters; LiveFeedCatchUp repeats the write after the upload has ended.
 * That state has no lock, so these functions belong on one thread, and only the finished hook runs
 * on the worker.
 */
#include "exchange/LiveScores.h"

#include "exchange/LiveUpload.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {

namespace fs = std::filesystem;

struct LiveFeedState {
    // Set from the attempt to start until PollLiveUpload collects it, even when the transfer is
    // over or never started; while it is set no second upload begins.
    std::unique_ptr<ILiveUpload> Upload;
    // Only a mark, not the data: the file is built anew from the meet as it then stands, so
    // several changes during one upload end in one write.
    bool Pending = false;
    int Collected = 0;
    int Succeeded = 0;
    LiveUploadFactory Factory;
    std::function<void()> FinishedHook;
};

LiveFeedState& Feed()
{
    static LiveFeedState state;
    return state;
}

std::unique_ptr<ILiveUpload> MakeUpload()
{
    LiveFeedState& f = Feed();
    if (f.Factory)
        return f.Factory();
    // 10 seconds to connect, 30 in all. The hook is copied here, so one set later reaches only
    // uploads made afterwards.
    return std::make_unique<CCurlUpload>(10000, 30000, f.FinishedHook);
}

// A text inside "...": quotes doubled, as CSV readers expect.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// Beside the target and renamed over it, so that a crash never leaves half
// a file for the next upload; not synced to the disk, because it is written
// again on the next change and must never slow score entry. The folder may
// be shared (a setting): the temporary file is made new under a random name,
// never opened through a name another user could have prepared.
bool WriteLiveFile(const std::string& path, const std::string& bytes)
{
    return WriteFileAtomically(path, bytes, nullptr, AtomicWriteOptions{.sync = false});
}

} // namespace

// The setting wins, then XDG_DATA_HOME, then HOME; a variable that is set but empty counts as
// unset. The last resort is relative to the working folder.
std::string LiveScoresFolder()
{
    const std::string set = Settings().Get(kLiveFolder);
    if (!set.empty())
        return set;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return (fs::path(data) / "quorvia").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "quorvia").string();
    return "quorvia";
}

std::string LiveUploadUrl()
{
    const std::string server = Settings().Get(kLiveServer);
    if (server.empty())
        return "";
    std::string scheme = Settings().Get(kLiveScheme);
    if (scheme.empty())
        scheme = "http";
    return scheme + "://" + server + kLiveUploadPath;
}

std::string MakeRaceCode(char letter)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    // March 5 gives 3 x 12 + 5 = 41; a location "Ab" with an empty title adds 65 + 98, so letter C
    // yields "C0204".
    int n = ev.DateMonth * 12 + ev.DateDay;
    // The cast fixes the sign whatever the platform's char is: byte 0xC3 counts as -61, not 195,
    // so accented letters lower the sum.
    for (const std::string* text : {&MeetLocation, &MeetTitle})
        for (char c : *text)
            n += static_cast<std::int8_t>(c);
    return std::string(1, letter) + FormatC("%04d", n);
}

// Both strings are written before the answer is known; they are meant for use only after true.
bool LiveScoresCodes(std::string& codeF, std::string& codeM)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    codeF = ev.EventIdF.empty() ? ev.CodexF : ev.EventIdF;
    codeM = ev.EventIdM.empty() ? ev.CodexM : ev.EventIdM;
    // A code is made up only when both sexes lack one. If just one is missing it stays empty, and
    // the entrants of that sex get no rows.
    if (codeF.empty() && codeM.empty()) {
        if (RulesLetter == 'C' || MeetType == 13)
            codeF = codeM = MakeRaceCode('C');
        else if (MeetType == 19)
            codeF = codeM = MakeRaceCode('E');
        else
            return false;
    }
    if (CurrentKind == KindTraining)
        return false;
    if (!codeF.empty())
        codeF += "-F";
    if (!codeM.empty())
        codeM += "-M";
    return IsEventToday(CurrentEvent);
}

std::string BuildLiveScoresCsv(const std::string& codeF, const std::string& codeM, int& rows)
{
    const int x = CurrentEvent;
    const MeetEvent& ev = MeetEvents[size_t(x)];
    const bool duals = CurrentKind == KindDuals;
    const char* const eol = "\r\n";
    std::string out = FormatC("%d.%d", 2027, 1) + eol;
    out += "date,eventF,eventM,eventType,location,title,eventLabel,rules";
    out += duals ? ",maxRunF,maxRunM" : "";
    out += eol;
    out += FormatC("%d-%d-%d", ev.DateYear, ev.DateMonth, ev.DateDay);
    // The event index follows the code, as in the rows below: "C0204-F" at index 2 becomes
    // "C0204-F-2". A missing code still leaves its empty column.
    for (const std::string* code : {&codeF, &codeM})
        out += code->empty() ? std::string(",") : FormatC(",%s-%d", code->c_str(), x);
    out += "," + std::string(KindNames[CurrentKind >= 0 && CurrentKind < 8 ? CurrentKind : 0]) + "," +
           Quoted(MeetLocation) + "," + Quoted(MeetTitle) + "," + Quoted(ev.Title) + "," +
           std::string(1, RulesLetter);
    if (duals)
        out += FormatC(",%d,%d", ev.DualRoundsF, ev.DualRoundsM);
    out += eol;
    if (duals)
        out += "RaceCode,member,bib,LastName,FirstName,gender,YOB,Group,Club,seed,bye,order,score";
    else
        out += "RaceCode,member,bib,LastName,FirstName,gender,YOB,Group,Club,run1,run2,score";
    if (CurrentKind == KindMoguls)
        out += ",jump1,jump2,time1,time2";
    else if (CurrentKind == KindAerials)
        out += ",jump1,jump2";
    out += eol;

    rows = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        if (!e || e->Bib == 0)
            continue;
        const RunScore& r1 = *e->ScoreAt(x, 0);
        const RunScore& r2 = *e->ScoreAt(x, 1);
        const double p = e->EventResult[size_t(x)];
        // A negative result stands for none here: someone no longer registered keeps a row as long
        // as a result of zero or more exists.
        if (!e->Registered[size_t(x)] && p < 0.0)
            continue;
        const std::string& code = e->Sex == 'M' ? codeM : codeF;
        if (code.empty())
            continue;
        // The name fills two header columns, LastName and FirstName, and goes in unquoted, so the
        // comma between them has to come from the name itself.
        out += FormatC("%s-%d,%s,%d,%s,%c,%d,%s,%s,", code.c_str(), x, e->IdNumber.c_str(), e->Bib,
                       e->Name.c_str(), e->Sex, e->BirthYear, e->Group.c_str(), e->Location.c_str());
        // Jump codes and times count only for a run with a total above zero; otherwise the columns
        // hold an empty text and 0.00, which keeps their number constant.
        auto jump = [](const RunScore& r) { return r.Total > 0.0 ? r.JumpCodes : std::string(); };
        auto time = [](const RunScore& r) { return r.Total > 0.0 ? r.TimeOrJump : 0.0; };
        switch (CurrentKind) {
        case KindMoguls:
            out += FormatC("%.2f,%.2f,%.2f,%s,%s,%.2f,%.2f", r1.Total, r2.Total, p, jump(r1).c_str(),
                           jump(r2).c_str(), time(r1), time(r2));
            break;
        case KindAerials:
            out += FormatC("%.2f,%.2f,%.2f,%s,%s", r1.Total, r2.Total, p, jump(r1).c_str(), jump(r2).c_str());
            break;
        case KindDuals:
            out += FormatC("%d,%d,", e->HeatOrSeed[size_t(x)], e->DualBye[size_t(x)] ? 1 : 0);
            // Only runs with an order number add a pair, so dual rows differ in length and end in
            // a comma: seed 3, no bye and one run of order 2 with 15 points give "3,0,2,15.00,".
            for (int run = 0; run < 9; ++run) {
                const RunScore& s = *e->ScoreAt(x, run);
                if (s.Order != 0)
                    out += FormatC("%d,%.2f,", s.Order, s.Total);
            }
            break;
        default:
            out += FormatC("%.2f,%.2f,%.2f", r1.Total, r2.Total, p);
            break;
        }
        out += eol;
        ++rows;
    }
    return out;
}

// An upload is counted once, because it is dropped right after; one that failed to start counts as
// collected but not as succeeded.
bool PollLiveUpload()
{
    LiveFeedState& f = Feed();
    if (!f.Upload)
        return true;
    if (f.Upload->InProgress())
        return false;
    ++f.Collected;
    if (f.Upload->Succeeded())
        ++f.Succeeded;
    // Destroying a CCurlUpload joins its worker, which may still be inside the finished hook. A
    // hook that waited for this thread would therefore block both.
    f.Upload.reset();
    return true;
}

bool UploadLiveScores(const std::string& path)
{
    LiveFeedState& f = Feed();
    if (f.Upload)
        return false;
    const std::string url = LiveUploadUrl();
    if (url.empty())
        return false;
    // The file is read whole into memory and moved to the upload, so a later rewrite of the file
    // cannot change what is being sent.
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    f.Upload = MakeUpload();
    // A start that failed leaves the object to the next poll, as one that
    // failed on the way.
    return f.Upload && f.Upload->Begin(url, "SCORES", kLiveFileName, std::move(bytes));
}

bool WriteLiveScoresFile()
{
    LiveFeedState& f = Feed();
    // Polling first also frees the slot that UploadLiveScores needs empty at the end. Waiting is
    // no failure, hence true.
    if (!PollLiveUpload()) {
        f.Pending = true;
        return true;
    }
    // Cleared before the checks, so a waiting change is also dropped when the feed turns out to
    // have nothing to write.
    f.Pending = false;
    if (!LiveScoring || EntrantCount < 1 || CurrentEvent < 0 || CurrentEvent >= EventCount || CurrentRun < 0)
        return true;
    std::string codeF, codeM;
    if (!LiveScoresCodes(codeF, codeM))
        return true;
    const fs::path folder(LiveScoresFolder());
    std::error_code ec;
    fs::create_directories(folder, ec);     // a failure shows as the write's
    int rows = 0;
    const std::string csv = BuildLiveScoresCsv(codeF, codeM, rows);
    const std::string path = (folder / kLiveFileName).string();
    if (!WriteLiveFile(path, csv))
        return false;
    // A file without entrant rows still replaces the old one on disk but is not sent. The upload's
    // own result is ignored, since the return value speaks only of the file.
    if (rows > 0)
        UploadLiveScores(path);
    return true;
}

bool LiveFeedCatchUp()
{
    LiveFeedState& f = Feed();
    // The mark is tested first: with no change waiting, a finished upload stays uncollected until
    // the next poll.
    if (!f.Pending || !PollLiveUpload())
        return false;
    WriteLiveScoresFile();
    return true;
}

bool LiveFeedPending() { return Feed().Pending; }
int LiveUploadsCollected() { return Feed().Collected; }
int LiveUploadsSucceeded() { return Feed().Succeeded; }

void SetLiveUploadFactory(LiveUploadFactory factory) { Feed().Factory = std::move(factory); }
void SetLiveUploadFinishedHook(std::function<void()> hook) { Feed().FinishedHook = std::move(hook); }

// The factory and the hook stay set. The dropped upload is not counted, and a CCurlUpload is
// aborted and joined before this returns.
void ResetLiveFeed()
{
    LiveFeedState& f = Feed();
    f.Upload.reset();
    f.Pending = false;
    f.Collected = 0;
    f.Succeeded = 0;
}
