/*
 * Turns a resource number and a control number into the text to show for a menu item, toolbar tip,
 * dialog caption or control. The English rows are written in groups that are easy to read, not in
 * search order, so CTable takes a copy and sorts it by both numbers before searching. UiText asks
 * the installed table first and English second, row by row, so a partial translation gives a mix
 * of both languages. The installed table is shared by the whole program and starts empty. Texts
 * are handed out as copies, so a table has to be installed before the texts are fetched; those
 * already fetched keep their language.
 */
#include "resources/UiTexts.h"

#include <algorithm>
#include <vector>

namespace {

// Menus (resource 2, by command number), the dialogs of the shell and the
// program's own texts, in English.
const UiTextEntry kEnglish[] = {
    // Main frame: menus
    {ResMainMenu, 1, "&File"},
    {ResMainMenu, 2, "&Edit"},
    {ResMainMenu, 3, "&View"},
    {ResMainMenu, 4, "&Meet"},
    {ResMainMenu, 5, "&Window"},
    {ResMainMenu, 6, "&Help"},
    {ResMainMenu, 7, "Recent &Files"},
    {ResMainMenu, 8, "Export/&Email"},
    {ResMainMenu, 32820, "&Scores"},
    {ResMainMenu, 32822, "Run-&Order"},
    {ResMainMenu, 32824, "&Register"},
    {ResMainMenu, 32828, "Optio&ns"},
    {ResMainMenu, 32830, "Auto &Save"},
    {ResMainMenu, 32834, "&Quick Save\tCtrl+Q"},
    {ResMainMenu, 32835, "Calcula&tor"},
    {ResMainMenu, 32837, "Status"},
    {ResMainMenu, 32838, "Ti&p of the Day..."},
    {ResMainMenu, 32839, "&AutoReg"},
    {ResMainMenu, 32825, "&Import"},
    {ResMainMenu, 32829, "Advanced &Export"},
    {ResMainMenu, 32836, "&Merge"},
    {ResMainMenu, 32840, "Email &Drovna results"},
    {ResMainMenu, 32844, "&Backup Copy\tCtrl+B"},
    {ResMainMenu, 57600, "&New\tCtrl+N"},
    {ResMainMenu, 57601, "&Open...\tCtrl+O"},
    {ResMainMenu, 57602, "&Close"},
    {ResMainMenu, 57603, "&Save\tCtrl+S"},
    {ResMainMenu, 57604, "Save &As..."},
    {ResMainMenu, 57607, "&Print...\tCtrl+P"},
    {ResMainMenu, 57609, "Print Pre&view"},
    {ResMainMenu, 57612, "Email .qvm &file"},
    {ResMainMenu, 57634, "&Copy\tCtrl+C"},
    {ResMainMenu, 57635, "Cu&t\tCtrl+X"},
    {ResMainMenu, 57637, "&Paste\tCtrl+V"},
    {ResMainMenu, 57643, "&Undo\tCtrl+Z"},
    {ResMainMenu, 57664, "&About Quorvia..."},
    {ResMainMenu, 57665, "E&xit"},
    {ResMainMenu, 57670, "&Help Topics\tF1"},
    {ResMainMenu, 59392, "&Toolbar"},
    {ResMainMenu, 59393, "&Status Bar"},
    // Toolbar tips
    {ResToolbar, 57600, "New"},
    {ResToolbar, 57601, "Open"},
    {ResToolbar, 57603, "Save"},
    {ResToolbar, 57635, "Cut"},
    {ResToolbar, 57634, "Copy"},
    {ResToolbar, 57637, "Paste"},
    {ResToolbar, 57607, "Print"},
    {ResToolbar, 57609, "Print Preview"},
    {ResToolbar, 32824, "Register"},
    {ResToolbar, 32822, "Run-Order"},
    {ResToolbar, 32820, "Scores"},
    {ResToolbar, 32828, "Options"},
    {ResToolbar, 57664, "About"},
    {ResToolbar, 57669, "Help"},

    // About box
    {ResAboutDlg, 0, "About Quorvia"},
    {ResAboutDlg, 1, "OK"},
    {ResAboutDlg, 1556, "Memory Available:"},
    {ResAboutDlg, 1559, "Disk Available:"},

    // Auto save
    {ResAutoDlg, 0, "Autosave"},
    {ResAutoDlg, 1, "OK"},
    {ResAutoDlg, 2, "Don't save"},
    {ResAutoDlg, 1141, "Next"},
    {ResAutoDlg, 1138, "&Don't show this menu again (save without asking)"},
    {ResAutoDlg, 1139, "Save the current data?"},
    {ResAutoDlg, 1140, "&Number of changes before next save          (0 for never)"},
    {ResAutoDlg, 1142, "If you want Quorvia to start asking again, pick Window-AutoSave from the menu line."},
    {ResAutoDlg, 1809, "AutoArchive (save every file change to a zip)"},

    // Progress window
    {ResGaugeDlg, 0, "Quorvia"},

    // Scores (dialog 116); static texts from 9001
    {116, 0, "Scores"},
    {116, 1, "&Close"},
    {116, 2, "Cancel"},
    {116, 1048, "Fast &View"},
    {116, 1049, "Fast &Print"},
    {116, 1050, "Re&gister"},
    {116, 1052, "&Leaders"},
    {116, 1115, "&Undo"},
    {116, 1137, "&Change"},
    {116, 1203, "Calcula&tor"},
    {116, 1611, "v (pull down) v"},
    {116, 1634, "&Options"},
    {116, 1710, "&Say"},
    {116, 1804, "Female"},
    {116, 1805, "Male"},
    {116, 1866, "-Voice\nJudges 0-5"},
    {116, 9001, "&Find Bib:"},
    {116, 9002, "(Type bib and hit Enter)"},
    {116, 9003, "&Data:        (double click on entrant)"},
    {116, 9004, "&Event"},
    {116, 9005, "Sort &by:"},

    // Leader Board (dialog 142); static texts from 9001
    {142, 0, "Leader Board"},
    {142, 1, "&Close"},
    {142, 1300, "&Sex"},
    {142, 1301, "&Watch"},
    {142, 9001, "# Left:"},

    // Status (dialog 157)
    {157, 0, "Status"},
    {157, 1, "Close"},

    // Hub (form 102): the twelve buttons; the label beside a button is
    // 8000 + its number
    {102, 1117, "&Register"},
    {102, 1118, "Run - &Order"},
    {102, 1119, "&Scores"},
    {102, 1120, "Pre&view"},
    {102, 1121, "&Print"},
    {102, 1122, "&Help!"},
    {102, 1123, "E&xit"},
    {102, 1124, "Optio&ns"},
    {102, 1125, "&Merge"},
    {102, 1126, "&Export"},
    {102, 1127, "S&tatus"},
    {102, 1128, "&AutoReg"},
    {102, 9117, "Register Entrants "},
    {102, 9118, " Set/View Runorder "},
    {102, 9119, "Enter Scores "},
    {102, 9120, " Print Preview "},
    {102, 9121, " Final Print "},
    {102, 9122, " Help with Quorvia "},
    {102, 9123, " Leave Quorvia "},
    {102, 9124, " Set Title, Judges, etc. "},
    {102, 9125, " Combine Meets "},
    {102, 9126, " Email or Write File "},
    {102, 9127, " Key Statistics "},
    {102, 9128, "Names from database "},

    // Enter One Person (dialog 111); static texts from 9001
    {111, 0, "Enter One Person"},
    {111, 1, "OK"},
    {111, 2, "Cancel"},
    {111, 1066, "Next"},
    {111, 1425, "Advanced"},
    {111, 1581, "Fill from database"},
    {111, 1776, "Bibs:"},
    {111, 1777, "B&ib (0 for none)"},
    {111, 1789, "Bibs:"},
    {111, 1815, "FIS #:"},
    {111, 1822, "Nation:"},
    {111, 1848, "- Mo Born:"},
    {111, 9001, "&Name (LAST,First):"},
    {111, 9002, "&ID # (Drovna):"},
    {111, 9003, "&Sex (M/F/?):"},
    {111, 9004, "&Year Born:"},
    {111, 9005, "&Location:"},
    {111, 9006, "Registered in"},
    {111, 9007, "Similar names:"},

    // Entrants (dialog 113); static texts from 9001
    {113, 0, "Entrants"},
    {113, 1, "Cl&ose"},
    {113, 2, "Cancel"},
    {113, 1037, "&Change"},
    {113, 1038, "&New"},
    {113, 1040, "&Delete"},
    {113, 1042, " Change       &All"},
    {113, 1045, "Find\nNext"},
    {113, 1048, "&Undo"},
    {113, 1780, "BIbs for:"},
    {113, 1981, "Single-Click \n(Spreadsheet Mode)"},
    {113, 1982, "Normal\n(Form Mode)"},
    {113, 9001, "&Find (type name or bib, then Enter):"},
    {113, 9002, "&Table (double click)"},

    // Tip of the Day (dialog 121)
    {121, 0, "Tip of the Day"},
    {121, 1, "&Close"},
    {121, 1001, "&Show Tips on StartUp"},
    {121, 1002, "&Next Tip"},

    // Starting Menu (dialog 124); static texts from 9001
    {124, 0, "Starting Menu"},
    {124, 1331, "&New"},
    {124, 1332, "&Open"},
    {124, 1333, "&Last"},
    {124, 1334, "&Help!"},
    {124, 9001, "Open a previously created meet"},
    {124, 9002, "Open a new meet"},
    {124, 9003, "Help with Quorvia"},
    {124, 9004, "Open"},

    // Manual Time (dialog 144); static texts from 9001
    {144, 0, "Manual Time"},
    {144, 1, "&OK"},
    {144, 2, "&Cancel"},
    {144, 1348, "Next"},
    {144, 1469, "Recalc\nFactor"},
    {144, 9001, "Hand &1:"},
    {144, 9002, "Hand &2:"},
    {144, 9003, "="},
    {144, 9004, "Average:"},
    {144, 9005, "&Factor (hand times low by):"},
    {144, 9006, "Result:"},
    {144, 9007, "Entering 1:20.47 and .23 is the same as entering 1:20.47 and 1:20.23."},

    // Cost & Alt (dialog 156); static texts from 9001
    {156, 0, "Cost & Alt"},
    {156, 1, "OK"},
    {156, 2, "Cancel"},
    {156, 1321, "Total &Cost"},
    {156, 1322, "Total &Paid"},
    {156, 9001, "&Alternate Number"},
    {156, 9002, "Heat or Seed"},

    // Manual Factor (dialog 160); static texts from 9001
    {160, 0, "Manual Factor"},
    {160, 1, "OK"},
    {160, 2, "Cancel"},
    {160, 1466, "Recalc"},
    {160, 9001, "Hand1"},
    {160, 9002, "Hand2"},
    {160, 9003, "Auto"},
    {160, 9004, "Diff"},
    {160, 9005, "="},

    // Change Everyone (dialog 183); static texts from 9001
    {183, 0, "Change Everyone"},
    {183, 1, "OK"},
    {183, 2, "Close"},
    {183, 1562, "GO"},
    {183, 1563, "GO"},
    {183, 1564, "GO"},
    {183, 1781, "Copy bibs from one event to another (over-writes original)"},
    {183, 1782, "Old event"},
    {183, 1783, "New event"},
    {183, 1784, "------>"},
    {183, 9001, "Change all occurences of one location (mountain) name to another:"},
    {183, 9002, "Old location"},
    {183, 9003, "------>"},
    {183, 9004, "New location"},
    {183, 9005, "Merge event registration from one event into another (registration based on both events):"},
    {183, 9006, "Old event"},
    {183, 9007, "New event"},

    // Autoreg (dialog 185); static texts from 9001
    {185, 0, "Autoreg with Drovna names & drovna#"},
    {185, 1, "&OK"},
    {185, 2, "Cancel"},
    {185, 1578, "National (people.txt) data"},
    {185, 1579, "Replaces internal data"},
    {185, 1583, "&Mark fixes"},
    {185, 1584, "Mark all entries requiring fixes"},
    {185, 1595, "Flag"},
    {185, 1759, "Find &Next"},
    {185, 9001, "Find next marked fix"},
    {185, 9002, "Find &Name:"},

    // Cell editor of the register list (dialog 192)
    {192, 1, "O"},
    {192, 2, "C"},

    // Event options sheet: buttons of the sheet, then its pages. Static texts
    // without a control number of their own from 9001.
    {104, 0, "Event: Info"},
    {104, 1, "OK"},
    {104, 2, "Cancel"},
    {104, 1029, "3"},
    {104, 1030, "4"},
    {104, 1031, "5"},
    {104, 1032, "6"},
    {104, 1071, "7"},
    {104, 1086, "2"},
    {104, 1793, "&Features per run:"},
    {104, 1829, "Split judge"},
    {104, 1856, "Greatest run wins"},
    {104, 1857, "Second run wins (semi/final)"},
    {104, 1858, "Last run wins (FIS Phases)"},
    {104, 1859, "Total of best 2 jumps"},
    {104, 1867, "Change Event Type"},
    {104, 1988, "0 - No runnoft"},
    {104, 1989, "4 - Runoff to 4th place"},
    {104, 1993, "8 - Runoff to 8th place"},
    {104, 2145, "Female"},
    {104, 2146, "Male"},
    {104, 2147, "Dual runoffs"},
    {104, 2148, "Run rule"},
    {104, 2168, "(2+2)"},
    {104, 2170, "4"},
    {104, 9001, "Event &name:"},
    {104, 9002, "Number of judges"},
    {104, 9003, "&Qualifying event:"},

    {106, 0, "Event: Advanced"},
    {106, 1974, "Female to &Watch"},
    {106, 1975, "Male to Watch"},
    {106, 1976, "Female Event &Rank"},
    {106, 1977, "Male Event Rank"},
    {106, 1978, "Advanced Meet Options"},
    {106, 9001, "Score to Watch for Event"},
    {106, 9002, "Combined Weighting for Event"},

    {123, 0, "Event:  Date + ID"},
    {123, 1819, "FIS Codex:"},
    {123, 1849, "&Event IDs-----( Annnn )---------( Annnn )"},
    {123, 1850, "Drovna:"},
    {123, 1851, "Male"},
    {123, 1852, "Female"},
    {123, 9001, "Event &date:"},

    {132, 0, "Event:  Officials"},
    {132, 1754, "Copy officials (except judges) to other events where name is blank"},
    {132, 1816, "FIS TD Numb"},
    {132, 1817, "TD Nation"},
    {132, 1823, "Enter officials as \"LAST, First [Nation] {Drovna#}\""},
    {132, 1824, "Example: FROSTLAND, Ada [USA] {1000123}"},
    {132, 9001, "Judge &1"},
    {132, 9002, "Judge &2"},
    {132, 9003, "Judge &3"},
    {132, 9004, "Judge &4"},
    {132, 9005, "Judge &5"},
    {132, 9006, "Judge &6"},
    {132, 9007, "Judge &7"},
    {132, 9008, "&Head Judge"},
    {132, 9009, "&Chief of Comp"},
    {132, 9010, "&Tech Del"},
    {132, 9011, "Chief &Scoring"},
    {132, 9012, "Chief C&ourse"},
    {132, 9013, "&Start"},
    {132, 9014, "Ti&ming"},
    {132, 9015, "Cmp S&ecretary"},
    {132, 9016, "1) Start typing a last name.\n2) Use down arrows.\n3) Hit Tab"},

    // Add an Event (dialog 162)
    {162, 0, "Add an Event"},
    {162, 1, "OK"},
    {162, 2, "Cancel"},
    {162, 1475, "&Aerials, with DD (A)"},
    {162, 1477, "&Moguls (M)"},
    {162, 1478, "&Dual Moguls (D)"},
    {162, 1479, "&TableTop / Hybrid / CanadaBigAir"},
    {162, 1480, "Halfpipe (H)"},
    {162, 1481, "Big Air - US (B)"},
    {162, 1482, "Other (O)"},
    {162, 1483, "&Knockout / Dual Aerials  (K)"},
    {162, 1484, "Slopestyle (S)"},
    {162, 1869, "Which event?"},
    {162, 2171, "Training (T)"},
    {162, 9001, "Event?"},
    {162, 9002, "Rule type:"},

    {205, 0, "Event:  Stats"},
    {205, 1756, "Copy specs to other similar events where field is blank (one-time only)"},
    {205, 1830, "Pacesetter's times"},
    {205, 2127, "Override"},
    {205, 2128, "Skier- based"},
    {205, 2134, "Calculate"},
    {205, 2135, "Calculate"},
    {205, 9001, "&Female:"},
    {205, 9002, "&Male:"},

    {222, 0, "Event: DIY Stats"},
    {222, 9001, "(1) Click cell, (2) Enter text, (3) Hit TAB"},
    {222, 9002, "Potential names: 'Male Forerunner #2', 'Start Time', 'Temperature', etc."},

    // Meet options sheet: buttons of the sheet, then its four pages. Static
    // texts without a control number of their own from 9001.
    {103, 0, "Meet:  Options"},
    {103, 1, "OK"},
    {103, 2, "Cancel"},
    {103, 1000, "&Divisonal Meets (Drovna rules)"},
    {103, 1001, "&JN (Drovna rules)"},
    {103, 1002, "KMV &B (KMV rules)"},
    {103, 1003, "Drovna &Championship (FIS rules)"},
    {103, 1004, "&NorAm (FIS rules)"},
    {103, 1005, "&World Cup (FIS rules)"},
    {103, 1006, "Drovna &Selection (FIS rules)"},
    {103, 1007, "&Qualifiers (Drovna rules)"},
    {103, 1008, "&Sarvel Devo (Sarvel rules)"},
    {103, 1009, "Skateboard"},
    {103, 1010, "&Canada  (Canada rules)"},
    {103, 1011, "Canada Jr Nat (Canada rules)"},
    {103, 1012, "Canada  Bumps&&Jumps (Canada rules)"},
    {103, 1013, "Canada FIS Series (FIS rules)"},
    {103, 1014, "Kestavo Tour (Drovna rules)"},
    {103, 1015, "Canada Games (Canada rules)"},
    {103, 1016, "Australia (Canada rules)"},
    {103, 1017, "Australia Cont. Cup (FIS rules)"},
    {103, 1020, "Europe (FIS rules)"},
    {103, 1091, "&Divisonal Champs (Drovna rules)"},
    {103, 9001, "Meet &Title:"},
    {103, 9002, "Meet &Location:"},
    {103, 9003, "Type of Meet"},
    {103, 9004, "Meet"},

    {107, 0, "Meet: Adv"},
    {107, 1652, "On"},
    {107, 1653, "On"},
    {107, 1654, "Same for Male/Female"},
    {107, 1655, "Range: 0-1"},
    {107, 1656, "Range: 0-5"},
    {107, 1657, "Diff for each event"},
    {107, 1661, "Old dual single entry"},
    {107, 1663, "Suppress printing/sending non-FIS  skiers"},
    {107, 1711, "Change"},
    {107, 1786, "Bkgnd"},
    {107, 1787, "Startup"},
    {107, 1788, "Forms"},
    {107, 1789, "All standard"},
    {107, 1791, "Random"},
    {107, 1810, "AutoArchive (zip copies)"},
    {107, 9001, "COMPUTER OPTIONS"},
    {107, 9002, "MEET OPTIONS"},
    {107, 9003, "International"},
    {107, 9004, "Language"},
    {107, 9005, "Nation"},
    {107, 9006, "Reading assistant"},
    {107, 9007, "Screen colors"},
    {107, 9008, "Misc"},
    {107, 9009, "Bibs #s"},
    {107, 9010, "Automatic"},
    {107, 9011, "English"},
    {107, 9012, "French"},
    {107, 9013, "United States"},
    {107, 9014, "Canada"},
    {107, 9015, "Dual judge's range"},
    {107, 9016, "Changes before save (0 for never)"},
    {107, 9017, "LiveScoring"},

    {133, 0, "MEET:  Cost"},
    {133, 1434, "Update present skiers"},
    {133, 9001, "1 event"},
    {133, 9002, "2 events"},
    {133, 9003, "3 events"},
    {133, 9004, "4 events"},
    {133, 9005, "5 events"},
    {133, 9006, "6 events"},
    {133, 9007, "7 events"},
    {133, 9008, "&Costs in $"},

    {203, 0, "Meet:  Logo"},
    {203, 1727, "Browse"},
    {203, 1730, "Browse"},
    {203, 1731, "Browse"},
    {203, 1732, "Logos appear on output"},
    {203, 1733, "Left top"},
    {203, 1734, "Right top"},
    {203, 1735, "Bottom"},
    {203, 9001, "Left top"},
    {203, 9002, "RIght top"},
    {203, 9003, "Bottom"},
    {203, 9004, "%"},
    {203, 9005, "Page Layout"},
    {203, 9006, "The bottom logo is 5.1 by 0.5 inches."},
    {203, 9007, "Logo file"},
    {203, 9008, "Size"},

    // Options - Select Event (dialog 155)
    {155, 0, "Options - Select Event"},
    {155, 1, "Close"},
    {155, 2, "Cancel"},
    {155, 1340, "&Meet"},
    {155, 1476, "Add Event"},
    {155, 9001, "Options for which event?"},
    {155, 9002, "Language"},
    {155, 9003, "Automatic"},
    {155, 9004, "English"},
    {155, 9005, "French"},

    // Select Events to Fill with Bibs (dialog 208)
    {208, 0, "Select Events to Fill with Bibs"},
    {208, 1, "OK"},
    {208, 2, "Cancel"},
    {208, 9001, "Check events you'd like to receive copies of the current bib numbers."},
    {208, 9002, "W A R N I N G: If you don't copy the current bib numbers, they will be lost ! !"},
    {208, 9003, "To copy more events later, use Register and then ChangeAll"},

    // Scores: the score entry of one run (dialog 118)
    {118, 0, "Scores"},
    {118, 1, "&OK"},
    {118, 2, "&Cancel"},
    {118, 1022, "&DNS"},
    {118, 1028, "DNF (RNS)"},
    {118, 1056, "&Time"},
    {118, 1065, "Jump(s)"},
    {118, 1067, "Next"},
    {118, 1100, "C&orrect"},
    {118, 1101, "&Run Status"},
    {118, 1103, "DS&Q"},
    {118, 1104, "&Not Here"},
    {118, 1185, "&Manual"},
    {118, 1308, "Turns and Line"},
    {118, 1309, "Air"},
    {118, 1341, "Calcula&tor"},
    {118, 1653, "Clear"},
    {118, 1657, "Sums:"},
    {118, 1663, "+"},
    {118, 1664, "="},
    {118, 1768, "Notes:\n34 is converted to 3.4\nFormulas like 3.4+5.2-.6 are accepted"},
    {118, 2001, "Red"},
    {118, 2002, "Course:"},
    {118, 2003, "Blue"},

    // Scores for Dual Moguls (dialog 219); static texts from 9001
    {219, 0, "Scores for Dual Moguls"},
    {219, 1, "&OK"},
    {219, 2, "Cancel"},
    {219, 1066, "Next"},
    {219, 1653, "Clear"},
    {219, 1907, "Quorvia automatically fills in other competitor"},
    {219, 1908, "Judge 1"},
    {219, 1909, "Judge 2"},
    {219, 1910, "Judge 3"},
    {219, 1911, "Judge 4"},
    {219, 1912, "Judge 5"},
    {219, 1913, "Judge 6"},
    {219, 1919, "Judge 7"},
    {219, 1990, "Round - OK"},
    {219, 1991, "DNS"},
    {219, 1992, "DNF"},
    {219, 1993, "Event   - DSQ"},
    {219, 1994, "Not here"},
    {219, 1995, "Round - OK"},
    {219, 1996, "DNS"},
    {219, 1997, "DNF"},
    {219, 1998, "Event   - DSQ"},
    {219, 1999, "Not here"},
    {219, 2000, "Blue Course"},
    {219, 2001, "Blue Course"},
    {219, 2002, "Red Course"},
    {219, 2003, "Red Course"},
    {219, 9001, "Sum"},
    {219, 9002, "Totals:"},

    // Select Events to Include (dialog 232), the federation export's picker
    {232, 0, "Select Events to Include"},
    {232, 1, "OK"},
    {232, 2, "Cancel"},
    {232, 9001, "Events?"},
    {232, 9002, "Female"},
    {232, 9003, "Male"},

    // Map Merge File (dialog 172)
    {172, 0, "Map Merge File"},
    {172, 1, "OK"},
    {172, 2, "Cancel"},
    {172, 9001, "Incoming events from"},
    {172, 9002, "Where to put them in"},

    // Import / Export (dialog 134)
    {134, 0, "Import / Export"},
    {134, 1, "&Start"},
    {134, 2, "&Cancel"},
    {134, 1948, "Format"},
    {134, 1325, "Quorvia   (read part of another meet)"},
    {134, 1327, "Excel       (spereadsheet from Drovna)"},
    {134, 1328, "Report     (printout to file)"},
    {134, 1329, "Transmit (build file for Drovna or FIS)"},
    {134, 1331, "TD            (build TD report)"},
    {134, 1991, "Text"},
    {134, 1992, "Webpage"},
    {134, 1993, "Excel"},
    {134, 1162, "&Browse"},
    {134, 1159, "Names"},
    {134, 1163, "incl. Bibs"},
    {134, 1165, "incl. Event Registration"},
    {134, 1167, "Scores"},
    {134, 1168, "Event Options"},
    {134, 1160, "Meet Options"},
    {134, 1166, "Results"},
    {134, 1501, "(Includes some or all of the scores.  You will be given a choice of which events)"},
    {134, 2088, "Default event"},
    {134, 2089, "Default sex"},
    {134, 2128, "Duplicate files outside ZIP"},
    {134, 9001, "&Directory:"},
    {134, 9002, "&Meet:"},
    {134, 9003, "Select Categories"},
};

// A lookup index over UiTextEntry rows. Find relies on m_entries being sorted by Less, and Reset
// is the one method that changes the rows and restores that order. Code that adds rows in another
// way must sort again, or the binary search will miss rows that are present.
class CTable {
public:
    // Replaces the whole content and does not merge with what was there. An empty span leaves an
    // empty table, in which every Find misses. Pointers that Find returned earlier are no longer
    // valid after this call.
    void Reset(std::span<const UiTextEntry> table)
    {
        // The rows are copied, so the span itself may go away afterwards. Each row still points at
        // the caller's characters, though, and for a table that comes from a loaded library these
        // must stay in memory as long as the table is in use.
        m_entries.assign(table.begin(), table.end());
        // Sorting here frees the source from any order: the rows of dialog 134 begin with control
        // 1948 ahead of 1325, and dialog 118 stands after 208. The stable sort keeps rows with the
        // same resource and control in source order, so if a pair is given twice, the first one
        // written is the one Find returns.
        std::stable_sort(m_entries.begin(), m_entries.end(), Less);
    }
    // Binary search for one exact pair. The result points into m_entries and is good only until
    // the next Reset, which is why UiText copies the text at once and does not pass the pointer
    // on.
    const UiTextEntry* Find(int resource, int control) const
    {
        // A probe row, needed because lower_bound is given Less, which compares two whole entries.
        // The null text is harmless, as Less looks at the two numbers alone.
        UiTextEntry key{resource, control, nullptr};
        // Gives the first row that is not below the key, which is either the wanted row or the
        // place where it would stand. The comparison has to be the same one Reset sorted with.
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, Less);
        // The end test must come first, because an empty table or a key above all rows leaves
        // nothing to dereference. Both numbers are then checked, since a near miss also yields a
        // row: for 134 and 1326 the search stops at 134 and 1327, whose control differs. For 192
        // and 3 it runs past the last row of dialog 192 to a higher resource.
        if (it != m_entries.end() && it->resource == resource && it->control == control)
            return &*it;
        // Null tells UiText to try the next table. It means that the row is absent, not that its
        // text is blank.
        return nullptr;
    }
private:
    // Static, so it can be handed to the sort and the search as a plain function without an
    // object. Reset and Find share it so that their idea of the order cannot drift apart.
    static bool Less(const UiTextEntry& a, const UiTextEntry& b)
    {
        // The resource decides first and the control only breaks a tie, which keeps the rows of
        // one dialog together. So 116 with 9001 comes before 142 with 0, and within 134 control
        // 1325 comes before 1948. Two equal pairs give false both ways round, as the standard
        // algorithms require; a <= here would break that.
        return a.resource != b.resource ? a.resource < b.resource : a.control < b.control;
    }
    // Sorted by resource, then control, from the end of one Reset to the start of the next. It
    // holds the rows, not the characters they point at.
    std::vector<UiTextEntry> m_entries;
};

// The table that goes in front of English. While it is empty, as it is at start-up, each lookup
// falls through to English. It is separate from the g_second in src/resources/Strings.cpp, which
// has internal linkage too, so a change of language takes both InstallUiTextTable and
// InstallStringTable. No lock guards it, so an install must not overlap with a UiText call on
// another thread.
CTable g_second;

// Hands out the one shared English index by const reference, so lookups do not copy it and cannot
// change it.
const CTable& English()
{
    // A local static is built at the first call, and the language makes other threads wait until
    // that is done. Building it on demand also means that a lookup made while another file's
    // globals are being set up does not depend on the order in which files are initialised. Later
    // calls skip the lambda, so the sort is paid for once.
    static const CTable table = [] {
        CTable t;
        // Goes through the same Reset as an installed table, so both follow the same rules for
        // order and repeated pairs.
        t.Reset(EnglishUiTexts());
        return t;
    }();
    return table;
}

} // namespace

// Gives the rows as written above, which is not the order Find needs: among the toolbar tips,
// 57635 stands before 57634. Code that wants to search them should go through UiText or sort its
// own copy. The array is static, so the span and its texts stay valid for the whole run, and the
// length follows the array when rows are added.
std::span<const UiTextEntry> EnglishUiTexts() { return kEnglish; }

// Each call replaces the table installed before it, so two partial tables cannot be stacked by
// calling it twice. An empty span removes the second table and leaves English alone. Windows that
// have already taken their texts do not change by themselves; they have to ask UiText again.
void InstallUiTextTable(std::span<const UiTextEntry> table) { g_second.Reset(table); }

// The text comes back just as the row has it. The & in front of a letter, the doubled && in
// "Bumps&&Jumps", the tab before a shortcut and the line breaks are left for the caller to deal
// with. With no second table installed, 157 and 1 gives "Close", while 134 and 1326, which has no
// row, gives an empty string.
std::string UiText(int resource, int control)
{
    // A row found here wins even if its text is "", because the pointer is tested and not the
    // characters. To let English show through, a translation must leave the row out, not leave it
    // blank. The text pointer itself must not be null, since a std::string is built from it.
    if (const UiTextEntry* e = g_second.Find(resource, control))
        return e->text;
    // Reached for each row the second table lacks, so a new English row shows up in English until
    // its translation is added. The first call to get this far also builds the English index.
    if (const UiTextEntry* e = English().Find(resource, control))
        return e->text;
    // An unknown pair is no error: the caller gets an empty string, the same result as for a row
    // whose text is blank. A mistyped number therefore shows as a control without text.
    return {};
}
