#pragma once
// The program's settings held in memory: the computer settings of the
// "Startup" section (one key, one default, declared here once), the window
// language and the reading assistant's switch. Start-up reads them
// (app/Startup.h) and every layer may read them; no window here.

#include "platform/Settings.h"

#include <cstdint>
#include <string>

extern int UiLanguage;                  // 0 English, 1 French
extern bool AgentOn;                    // the reading assistant speaks scores
// Named in the zip failure message as the address to send a screenshot to.
extern std::string SupportMailbox;

extern int LanguageSetting;             // 0 automatic, 1 English, 2 French
extern std::string ImportFolder;        // "ImpDir"
extern std::string LastImportedMeet;    // "ImpMeet"
extern std::string ExportFolder;        // "ExpDir"
extern std::string ReportFolder;        // "RptDir"
// The Startup setting "DataDir" held in memory: where exports aimed at a
// protected folder go instead.
extern std::string DataFolder;
extern bool SimplePrinting;             // "PrintSimple"
extern bool LogosChanged;               // the logo files are written back at exit
extern bool RandomColors;               // "ColorRandom"
// Colours with red in the low byte, green in the next, blue in the third.
extern std::uint32_t DialogBackColor;   // "ColorDlg"
extern std::uint32_t StartBackColor;    // "ColorInit"
extern std::uint32_t HubBackColor;      // "ColorMain"
extern std::string HelpFilePath;
extern bool MailAvailable;
extern int ScreenWidth;
extern int ScreenHeight;

inline constexpr const char* kStartup = "Startup";
inline constexpr CIntSetting kLanguageSetting{kStartup, "Language", 0};
inline constexpr CTextSetting kImpDir{kStartup, "ImpDir", ""};
inline constexpr CTextSetting kImpMeet{kStartup, "ImpMeet", ""};
inline constexpr CTextSetting kExpDir{kStartup, "ExpDir", ""};
inline constexpr CTextSetting kRptDir{kStartup, "RptDir", ""};
inline constexpr CTextSetting kDataDir{kStartup, "DataDir", ""};
inline constexpr CTextSetting kHomeDir{kStartup, "HomeDir", ""};
inline constexpr CTextSetting kAgent{kStartup, "Agent", ""};
inline constexpr CTextSetting kArchive{kStartup, "Archive", "1"};
inline constexpr CTextSetting kPrintSimple{kStartup, "PrintSimple", "1"};
inline constexpr CIntSetting kNation{kStartup, "Nation", 0};
inline constexpr CTextSetting kLogoLeft{kStartup, "LogoLeft", ""};
inline constexpr CTextSetting kLogoRight{kStartup, "LogoRight", ""};
inline constexpr CTextSetting kLogoBottom{kStartup, "LogoBottom", ""};
inline constexpr CIntSetting kColorRandom{kStartup, "ColorRandom", 0};
inline constexpr CIntSetting kColorDlg{kStartup, "ColorDlg", 0};
inline constexpr CIntSetting kColorInit{kStartup, "ColorInit", 0};
inline constexpr CIntSetting kColorMain{kStartup, "ColorMain", 0};
inline constexpr const char* kRecentFileList = "Recent File List";
inline constexpr int kRecentFilesKept = 4;
