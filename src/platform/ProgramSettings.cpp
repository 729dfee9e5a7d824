/*
 * Defines the storage of the settings shared across the program, with the values they hold until
 * other code assigns them.
 */
#include "platform/ProgramSettings.h"

int UiLanguage = 0;
bool AgentOn = false;
std::string SupportMailbox = "your support contact";
std::string DataFolder;
int LanguageSetting = 0;
std::string ImportFolder;
std::string LastImportedMeet;
std::string ExportFolder;
std::string ReportFolder;
bool SimplePrinting = true;
bool LogosChanged = false;
bool RandomColors = false;
// Red 120, green 250, blue 250.
std::uint32_t DialogBackColor = 0xFAFA78;
std::uint32_t StartBackColor = 0xFF3232;
std::uint32_t HubBackColor = 0xC8C896;
std::string HelpFilePath;
bool MailAvailable = false;
int ScreenWidth = 0;
int ScreenHeight = 0;
