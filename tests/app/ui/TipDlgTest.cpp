/*
 * Checks the tip dialog against a small tips file written for each test and a settings store held
 * in memory. Each dialog takes the store and the file's path, shows a tip, and leaves its place in
 * the store, so a second dialog on the same store shows where reading goes on. The last test goes
 * through the start-up function instead, which finds the file and the store by way of globals.
 */
#include "app/ui/TipDlg.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include "platform/ui/TextWx.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

template <class T>
T* Control(wxWindow& top, int id)
{
    // An id that is missing and a control of another type both give null here.
    T* control = dynamic_cast<T*>(top.FindWindow(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// Presses a button of a dialog shown without its modal loop; true when the
// press closed it (wx's own OK and Cancel hide such a dialog).
bool PressCloses(wxDialog& dlg, int id)
{
    // A dialog never shown would count as closed, whatever the button did.
    if (!dlg.IsShown())
        dlg.Show();
    PressButton(dlg, id);
    return !dlg.IsShown();
}

class TipDlgTest : public ::testing::Test {
protected:
    TipDlgTest()
    {
        EnsureWxApp();
        m_dir = fs::temp_directory_path() / ("qv_tipdlg_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_path = (m_dir / "tips.txt").string();
        // Byte offsets matter, hence binary mode. The comment line and the blank line are no tips,
        // and the second tip ends in CR LF, which must not show.
        std::ofstream(m_path, std::ios::binary) << "; tips\nFirst tip\n\nSecond tip\r\n";
    }
    ~TipDlgTest() override { fs::remove_all(m_dir); }

    static std::string Shown(CTipDlg& dlg)
    {
        return FromWx(Control<wxStaticText>(dlg, CTipDlg::IDC_TIPSTRING)->GetLabel());
    }

    fs::path m_dir;
    std::string m_path;
    CMemorySettings m_store;
};

} // namespace

TEST_F(TipDlgTest, ShowsTheNextTipAndKeepsItsPlace)
{
    {
        CTipDlg dlg(nullptr, m_store, m_path);
        EXPECT_EQ(Shown(dlg), "First tip");
        EXPECT_TRUE(Control<wxCheckBox>(dlg, CTipDlg::IDC_STARTUP)->GetValue());
        PressButton(dlg, CTipDlg::IDC_NEXTTIP);
        EXPECT_EQ(Shown(dlg), "Second tip");
        EXPECT_TRUE(PressCloses(dlg, wxID_OK));
    }
    // The stored flag is the reverse of the box: 0 when ticked, 1 when cleared.
    EXPECT_EQ(m_store.Get(kTipStartUp), 0);
    // 7 bytes of comment, 10 of first tip, 1 blank and 12 of second tip make 30.
    EXPECT_EQ(m_store.Get(kTipFilePos), 30) << "the end of the file";
    CTipDlg again(nullptr, m_store, m_path);
    EXPECT_EQ(Shown(again), "First tip") << "after the last tip the file starts over";
}

TEST_F(TipDlgTest, ClearingTheBoxStopsTipsAtStartUp)
{
    {
        CTipDlg dlg(nullptr, m_store, m_path);
        Control<wxCheckBox>(dlg, CTipDlg::IDC_STARTUP)->SetValue(false);
        EXPECT_TRUE(PressCloses(dlg, wxID_OK));
    }
    EXPECT_EQ(m_store.Get(kTipStartUp), 1);

    CTipDlg next(nullptr, m_store, m_path);
    EXPECT_FALSE(next.ShowAtStartup());
    EXPECT_FALSE(Control<wxCheckBox>(next, CTipDlg::IDC_STARTUP)->GetValue());
    EXPECT_EQ(Shown(next), "Second tip") << "the Help menu still shows the tips";
}

TEST_F(TipDlgTest, MissingFileSaysSoAndHasNoNextTip)
{
    CTipDlg dlg(nullptr, m_store, (m_dir / "none.txt").string());
    EXPECT_EQ(Shown(dlg), "Tips file does not exist in the prescribed directory");
    EXPECT_FALSE(dlg.FindWindow(CTipDlg::IDC_NEXTTIP)->IsEnabled());
}

// Every start moves on by one tip, also when the tip is not to be shown.
TEST_F(TipDlgTest, StartUpReadsATipEvenWhenNotShown)
{
    std::string home = HomeFolder;
    HomeFolder = m_dir.string() + "/";
    // ShowTipAtStartup takes no store, so m_store is put in place for it.
    CScopedSettings use(m_store);
    m_store.Set(kTipStartUp, 1);
    ShowTipAtStartup();
    EXPECT_GT(m_store.Get(kTipFilePos), 0);
    {
        CTipDlg dlg(nullptr, m_store, TipsFilePath());
        EXPECT_EQ(Shown(dlg), "Second tip");
    }
    // HomeFolder is a global and must not keep pointing at the removed folder.
    HomeFolder = home;
}
