#pragma once
// Texts of dialogs and menus by number, in the language chosen at start-up.
// English is built in; the French resource library brings a second table
// under the same numbers, as it brings the French string table.
//
// A dialog takes its caption and the texts of its controls from here when it
// is built (never in a static initialiser: French is loaded later), so every
// dialog exists in both languages without a second layout.

#include "resources/Strings.h"

#include <span>
#include <string>

// Numbers of dialog texts: the dialog's resource number times 10000 plus the
// control number; control 0 is the dialog's caption. Texts without a control
// of their own (static labels, notes) take numbers from 9000 up.
constexpr int DlgTextId(int dialog, int control) { return dialog * 10000 + control; }
inline constexpr int kDlgCaption = 0;

// Numbers of menu texts: an item by its command number, the same in every
// menu; a popup by its menu resource and position.
constexpr int MenuTextId(int command) { return 10000000 + command; }
constexpr int MenuPopupId(int menu, int position) { return 11000000 + menu * 100 + position; }

// The English table, sorted by number.
std::span<const StringEntry> EnglishDialogTexts();

// Puts a second table (French) in front of the English one; texts it lacks
// fall back to English. An empty span goes back to English alone.
void InstallDialogTextTable(std::span<const StringEntry> table);

// The text of a number; empty when no table has it.
std::string DialogText(int id);
inline std::string DlgText(int dialog, int control) { return DialogText(DlgTextId(dialog, control)); }
inline std::string MenuText(int command) { return DialogText(MenuTextId(command)); }
bool HasDialogText(int id);
