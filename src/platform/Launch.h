#pragma once
// Starting other programs: opening help and documents with the desktop's
// own viewer, mailing a file through xdg-email, and the updater. Programs
// are always started with an argument vector, never through a shell, and
// never waited for.

#include <string>
#include <string_view>
#include <vector>

// An argument for a desktop program: the desktop reads UTF-8. A text of the
// core (Windows-1252) is converted; one that is UTF-8 already (a path the
// system gave) passes unchanged. Callers convert what they know to be the
// core's text themselves (Cp1252ToUtf8); the launchers pass every argument
// through this as well, so that no other bytes ever reach a program.
std::string DesktopArgument(std::string_view text);

// The program's full path: as given when it holds a '/', else the first
// match on PATH; empty when there is none.
std::string FindProgramOnPath(const std::string& name);

// Starts the program of argv[0] (looked up on PATH) with the arguments (as
// DesktopArgument gives them) and does not wait for it; the started program is not left behind as a zombie.
// False when it could not be started.
bool StartDetached(const std::vector<std::string>& argv);

// As StartDetached, but the program is watched for up to `watchMs`
// milliseconds: false too when it ends with an error within that time.
bool StartWatched(const std::vector<std::string>& argv, int watchMs);

// Opens a file or address with the desktop's viewer (xdg-open). False when
// there is no viewer or it could not be started; nothing is shown.
bool OpenWithDesktop(const std::string& pathOrUrl);

// Opens the program's guide with the desktop's viewer, at `address` when
// given (the file's address with a section). A missing file, or no viewer
// (no web browser) for it, is told to the operator (strings 394, 395 with
// the file's path); false then.
bool OpenHelpFile(const std::string& path, const std::string& address = {});

// The program used for mail; "xdg-email" unless changed (tests).
void SetMailProgram(const std::string& program);
// True when the mail program is there.
bool MailProgramAvailable();
// A new message in the desktop's mail program with the file attached:
// xdg-email --subject <subject> --attach <path>.
bool SendFileByMail(const std::string& path, const std::string& subject);

// The updater: the program named by the "Startup" setting "Updater" with the
// address of the update list ("/qv/updates/update.txt" on the server named
// by "UpdateServer"). Nothing when no updater is configured; never waits,
// never reports.
void StartUpdater();
