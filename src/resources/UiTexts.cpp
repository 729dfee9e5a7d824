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
