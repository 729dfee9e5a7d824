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
};

class CTable {
public:
    void Reset(std::span<const UiTextEntry> table)
    {
        m_entries.assign(table.begin(), table.end());
        std::stable_sort(m_entries.begin(), m_entries.end(), Less);
    }
    const UiTextEntry* Find(int resource, int control) const
    {
        UiTextEntry key{resource, control, nullptr};
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, Less);
        if (it != m_entries.end() && it->resource == resource && it->control == control)
            return &*it;
        return nullptr;
    }
private:
    static bool Less(const UiTextEntry& a, const UiTextEntry& b)
    {
        return a.resource != b.resource ? a.resource < b.resource : a.control < b.control;
    }
    std::vector<UiTextEntry> m_entries;
};

CTable g_second;

const CTable& English()
{
    static const CTable table = [] {
        CTable t;
        t.Reset(EnglishUiTexts());
        return t;
    }();
    return table;
}

} // namespace

std::span<const UiTextEntry> EnglishUiTexts() { return kEnglish; }

void InstallUiTextTable(std::span<const UiTextEntry> table) { g_second.Reset(table); }

std::string UiText(int resource, int control)
{
    if (const UiTextEntry* e = g_second.Find(resource, control))
        return e->text;
    if (const UiTextEntry* e = English().Find(resource, control))
        return e->text;
    return {};
}
