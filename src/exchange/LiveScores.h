#pragma once
// The live-scoring feed: after every change of the meet, the current
// event's results as a small CSV file, uploaded in the background to the
// live-scoring server. Nothing of it is ever shown to the operator.

#include "platform/Settings.h"

#include <functional>
#include <memory>
#include <string>

struct ILiveUpload;

// The server: host with an optional ":port", and its scheme.
inline constexpr CTextSetting kLiveServer{"Startup", "LiveServer", ""};
inline constexpr CTextSetting kLiveScheme{"Startup", "LiveScheme", "http"};
// The folder of the live file; empty: "quorvia" in the user's data folder.
inline constexpr CTextSetting kLiveFolder{"Startup", "LiveFolder", ""};

// The name the server expects, as the file and as the form part's file name.
inline constexpr const char* kLiveFileName = "DIZezuza.csv";
inline constexpr const char* kLiveUploadPath = "/livescoring/upload.php";

std::string LiveScoresFolder();
// scheme://server/livescoring/upload.php; empty when no server is set.
std::string LiveUploadUrl();

// Letter and "%04d" of the current event's month x 12 + day plus the
// signed bytes of the meet's location and title.
std::string MakeRaceCode(char letter);

// The event codes of the current event with "-F"/"-M" behind them, empty
// for a sex without a code. False when the feed has nothing to write (no
// codes, a training event, not dated today).
bool LiveScoresCodes(std::string& codeF, std::string& codeM);

// The whole file for the current event; rows receives the entrant rows.
std::string BuildLiveScoresCsv(const std::string& codeF, const std::string& codeM, int& rows);

// The change hook's step: collects a finished upload, then writes the file
// and starts its upload. A change while an upload runs is kept and written
// by LiveFeedCatchUp once that upload is over. False only when the file
// could not be written.
bool WriteLiveScoresFile();
// True when no upload is pending any more (none, or a finished one
// collected now).
bool PollLiveUpload();
// Starts the upload of the file; false while one exists or when it could
// not start.
bool UploadLiveScores(const std::string& path);
// On the user-interface thread after an upload ended: writes and uploads a
// change that came while it ran. True when it wrote.
bool LiveFeedCatchUp();
// A change is waiting for the running upload.
bool LiveFeedPending();
// Uploads collected so far, and of them those that succeeded.
int LiveUploadsCollected();
int LiveUploadsSucceeded();

// How uploads are made (tests put their own), and what runs on the worker
// thread when one ends (the program wakes its user-interface thread).
using LiveUploadFactory = std::function<std::unique_ptr<ILiveUpload>()>;
void SetLiveUploadFactory(LiveUploadFactory factory);
void SetLiveUploadFinishedHook(std::function<void()> hook);
// Ends the running upload at once and drops it (end of program, tests).
void ResetLiveFeed();
