#pragma once
// Texts of menus and dialogs by number: the resource (a dialog or menu
// number) and the control or command number within it, 0 for a dialog's
// caption. English is built in; the French resource library brings the same
// numbers in French. Kept apart from the string table because command
// numbers and string numbers overlap.

#include <span>
#include <string>

struct UiTextEntry {
    int resource;
    int control;
    const char* text;   // Windows-1252
};

// Resource numbers of the tables.
enum UiResource : int {
    ResMainMenu = 2,        // menus, toolbar tips and status panes of the main frame
    ResAboutDlg = 100,
    ResAutoDlg = 128,
    ResGaugeDlg = 129,
    ResToolbar = 12,        // tool tips of the toolbar, by command number
};

std::span<const UiTextEntry> EnglishUiTexts();

// Puts a second table (French) in front of the English one; entries it
// lacks fall back to English. An empty span goes back to English alone.
void InstallUiTextTable(std::span<const UiTextEntry> table);

// The text; empty when no table has it.
std::string UiText(int resource, int control);
