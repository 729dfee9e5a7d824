// The English texts of dialogs and menus, in number order. The French
// resource library has the same numbers (src/resources/fra/). Windows-1252
// with C escapes.

#include "resources/DialogTexts.h"

namespace {

// DlgTextId, MenuTextId and MenuPopupId turn a dialog and control, a command, or a menu and
// position into the single number a StringEntry holds. That keeps repeated control numbers apart:
// control 1 is "OK" in dialog 100 but "&Close" in dialog 121. A hub label follows from its button,
// so button 1117 "&Register" has its label at 1117 + 8000 = 9117, and moving one without the other
// breaks the pair. Spaces at the ends of labels, the & before a letter, the \t before a shortcut
// and the \n inside a caption are all part of the text and must survive an edit.
const StringEntry kEnglish[] = {
    // About box (dialog 100)
    {DlgTextId(100, kDlgCaption), "About Quorvia"},
    {DlgTextId(100, 1), "OK"},
    {DlgTextId(100, 9001), "Memory Available:"},
    {DlgTextId(100, 9002), "Disk Available:"},

    // Hub (form 102): the twelve buttons and the labels beside them (label
    // of a button: 8000 + its number)
    {DlgTextId(102, 1117), "&Register"},
    {DlgTextId(102, 1118), "Run - &Order"},
    {DlgTextId(102, 1119), "&Scores"},
    {DlgTextId(102, 1120), "Pre&view"},
    {DlgTextId(102, 1121), "&Print"},
    {DlgTextId(102, 1122), "&Help!"},
    {DlgTextId(102, 1123), "E&xit"},
    {DlgTextId(102, 1124), "Optio&ns"},
    {DlgTextId(102, 1125), "&Merge"},
    {DlgTextId(102, 1126), "&Export"},
    {DlgTextId(102, 1127), "S&tatus"},
    {DlgTextId(102, 1128), "&AutoReg"},
    {DlgTextId(102, 9117), "Register Entrants "},
    {DlgTextId(102, 9118), " Set/View Runorder "},
    {DlgTextId(102, 9119), "Enter Scores "},
    {DlgTextId(102, 9120), " Print Preview "},
    {DlgTextId(102, 9121), " Final Print "},
    {DlgTextId(102, 9122), " Help with Quorvia "},
    {DlgTextId(102, 9123), " Leave Quorvia "},
    {DlgTextId(102, 9124), " Set Title, Judges, etc. "},
    {DlgTextId(102, 9125), " Combine Meets "},
    {DlgTextId(102, 9126), " Email or Write File "},
    {DlgTextId(102, 9127), " Key Statistics "},
    {DlgTextId(102, 9128), "Names from database "},

    // Tip of the Day (dialog 121)
    {DlgTextId(121, kDlgCaption), "Tip of the Day"},
    {DlgTextId(121, 1), "&Close"},
    {DlgTextId(121, 1001), "&Show Tips on StartUp"},
    {DlgTextId(121, 1002), "&Next Tip"},

    // Starting Menu (dialog 124)
    {DlgTextId(124, kDlgCaption), "Starting Menu"},
    {DlgTextId(124, 1), "OK"},
    {DlgTextId(124, 2), "Cancel"},
    {DlgTextId(124, 1331), "&New"},
    {DlgTextId(124, 1332), "&Open"},
    {DlgTextId(124, 1333), "&Last"},
    {DlgTextId(124, 1334), "&Help!"},
    {DlgTextId(124, 9001), "Open a previously created meet"},
    {DlgTextId(124, 9002), "Open a new meet"},
    {DlgTextId(124, 9003), "Help with Quorvia"},
    {DlgTextId(124, 9004), "Open"},

    // Autosave (dialog 128)
    {DlgTextId(128, kDlgCaption), "Autosave"},
    {DlgTextId(128, 1), "OK"},
    {DlgTextId(128, 2), "Don't save"},
    {DlgTextId(128, 1138), "&Don't show this menu again (save without asking)"},
    {DlgTextId(128, 1141), "Next"},
    {DlgTextId(128, 1809), "AutoArchive (save every file change to a zip)"},
    {DlgTextId(128, 9001), "Save the current data?"},
    {DlgTextId(128, 9002), "&Number of changes before next save          (0 for never)"},
    {DlgTextId(128, 9003), "If you want Quorvia to start asking again, pick Window-AutoSave from the menu line."},

    // Progress window (dialog 129)
    {DlgTextId(129, kDlgCaption), "Quorvia"},

    // Manual Time (dialog 144)
    {DlgTextId(144, kDlgCaption), "Manual Time"},
    {DlgTextId(144, 1), "&OK"},
    {DlgTextId(144, 2), "&Cancel"},
    {DlgTextId(144, 1348), "Next"},
    {DlgTextId(144, 1469), "Recalc\nFactor"},
    {DlgTextId(144, 9001), "Hand &1:"},
    {DlgTextId(144, 9002), "Hand &2:"},
    {DlgTextId(144, 9003), "="},
    {DlgTextId(144, 9004), "Average:"},
    {DlgTextId(144, 9005), "&Factor (hand times low by):"},
    {DlgTextId(144, 9006), "Result:"},
    {DlgTextId(144, 9007), "Entering 1:20.47 and .23 is the same as entering 1:20.47 and 1:20.23."},

    // Manual Factor (dialog 160)
    {DlgTextId(160, kDlgCaption), "Manual Factor"},
    {DlgTextId(160, 1), "OK"},
    {DlgTextId(160, 2), "Cancel"},
    {DlgTextId(160, 1466), "Recalc"},
    {DlgTextId(160, 9001), "Hand1"},
    {DlgTextId(160, 9002), "Hand2"},
    {DlgTextId(160, 9003), "Auto"},
    {DlgTextId(160, 9004), "Diff"},
    {DlgTextId(160, 9005), "="},

    // Menu items, by command
    {MenuTextId(32820), "&Scores"},
    {MenuTextId(32822), "Run-&Order"},
    {MenuTextId(32824), "&Register"},
    {MenuTextId(32825), "&Import"},
    {MenuTextId(32828), "Optio&ns"},
    {MenuTextId(32829), "Advanced &Export"},
    {MenuTextId(32830), "Auto &Save"},
    {MenuTextId(32835), "Calcula&tor"},
    {MenuTextId(32836), "&Merge"},
    {MenuTextId(32837), "Status"},
    {MenuTextId(32838), "Ti&p of the Day..."},
    {MenuTextId(32839), "&AutoReg"},
    {MenuTextId(32840), "Email &Drovna results"},
    {MenuTextId(32844), "&Backup Copy\tCtrl-B"},
    {MenuTextId(57600), "&New\tCtrl+N"},
    {MenuTextId(57601), "&Open...\tCtrl+O"},
    {MenuTextId(57602), "&Close"},
    {MenuTextId(57603), "&Save\tCtrl+S"},
    {MenuTextId(57604), "Save &As..."},
    {MenuTextId(57606), "P&rint Setup..."},
    {MenuTextId(57607), "&Print...\tCtrl+P"},
    {MenuTextId(57609), "Print Pre&view"},
    {MenuTextId(57612), "Email .qvm &file"},
    {MenuTextId(57634), "&Copy\tCtrl+C"},
    {MenuTextId(57635), "Cu&t\tCtrl+X"},
    {MenuTextId(57637), "&Paste\tCtrl+V"},
    {MenuTextId(57643), "&Undo\tCtrl+Z"},
    {MenuTextId(57664), "&About Quorvia..."},
    {MenuTextId(57665), "E&xit"},
    {MenuTextId(57666), "&Help Topics"},
    {MenuTextId(57668), "&Using Help"},
    {MenuTextId(57670), "&Help\tF1"},
    {MenuTextId(59392), "&Toolbar"},
    {MenuTextId(59393), "&Status Bar"},

    // Menu popups: menu 2 (no meet open) and menu 3 (a meet open)
    {MenuPopupId(2, 0), "&File"},
    {MenuPopupId(2, 1), "&View"},
    {MenuPopupId(2, 2), "&Help"},
    {MenuPopupId(3, 0), "&File"},
    {MenuPopupId(3, 1), "&Edit"},
    {MenuPopupId(3, 2), "&View"},
    {MenuPopupId(3, 3), "&Window"},
    {MenuPopupId(3, 4), "&Help"},
    {MenuPopupId(3, 10), "Export/&Email"},
};

} // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. Rows
// come out in source order and nothing here sorts them or checks for a number used twice. Both the
// array and its literals live as long as the program, so a caller may keep the span or a text
// pointer. Much of the wording is also held in src/resources/UiTexts.cpp under a resource and
// control pair, for example "Enter Scores " for 102 and 9119, so a change of wording has to be
// made in both places to keep them alike.
std::span<const StringEntry> EnglishDialogTexts() { return kEnglish; }
