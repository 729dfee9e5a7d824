#pragma once
// The results e-mail: the federation's zip built in a private temporary
// folder and handed to the desktop's mail program as the attachment of a
// new message to the results mailboxes, which the operator then sends.

#include "platform/Settings.h"

#include <string>
#include <vector>

struct IResultsExportHost;

// "To" (several mailboxes separated by ", ") and "Cc".
inline constexpr CTextSetting kResultsMailbox{"Startup", "ResultsMailbox", ""};
inline constexpr CTextSetting kCopyMailbox{"Startup", "CopyMailbox", ""};

// Starts the mail program with an argument vector (never a shell: the
// subject holds the meet's title) and returns its exit code; -1 when it
// could not be started.
struct IMailLauncher {
    virtual ~IMailLauncher() = default;
    virtual int Run(const std::vector<std::string>& argv) = 0;
};

// xdg-email (or the program given), waited for a few seconds: it normally
// returns once the mail program shows the message.
class CXdgEmailLauncher final : public IMailLauncher {
public:
    explicit CXdgEmailLauncher(std::string program = "xdg-email") : m_program(std::move(program)) {}
    int Run(const std::vector<std::string>& argv) override;
private:
    std::string m_program;
};

std::vector<std::string> SplitMailboxes(const std::string& text);
// The attachment's name without its last four characters, " - ", the title
// (the meet's title converted to UTF-8 by the caller: the subject goes to a
// desktop program).
std::string ResultsMailSubject(const std::string& attachmentName, const std::string& meetTitle);
// xdg-email --subject S [--cc C] --attach PATH TO...
std::vector<std::string> ResultsMailArguments(const std::string& subject, const std::string& to,
                                             const std::string& cc, const std::string& attachment);
// The string shown for the mail program's exit code, 0 for none: success
// and the operator's own cancel say nothing.
int ResultsMailMessage(int exitCode);

// The whole command. False when nothing was handed to the mail program.
bool SendResultsMail(IResultsExportHost& host, IMailLauncher& launcher);
// The temporary folder of the last send, removed at the next send and by
// this call (at exit).
void RemoveResultsMailFolder();
