#pragma once
// The start menu and the tip of the day, as start-up calls them. The
// dialogs themselves live in StartDlg and TipDlg.

#include <string>
#include <vector>

// The start menu over the entries (StartMenuEntries): choice 0 new meet,
// 1 open another meet, 2 the entry in chosenText. False when it could not
// be shown (start-up then starts a new meet).
bool RunStartMenu(const std::vector<std::string>& entries, int& choice, std::string& chosenText);

// The tip of the day at start-up, when the "Tip" settings ask for it.
void ShowTipAtStartup();
// Help menu "Tip of the Day...": shown whatever the settings say.
void ShowTipOfTheDay();
