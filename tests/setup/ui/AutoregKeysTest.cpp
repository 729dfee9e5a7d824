// Automatic registration from the keyboard, as an operator opens it from the
// hub to find one person: the list comes up over the main window with the
// keyboard in Find Name, the name typed there selects its row, Enter flags
// it, and Esc gives the whole dialog up without a change.

#include "setup/ui/Autoreg.h"

#include "meet/Quorvia.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "setup/MemberList.h"
#include "setup/ui/RegisterUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class AutoregKeysTest : public MeetFixture {
protected:
    AutoregKeysTest()
    {
        EnsureWxApp();
        ResetMemberLists();
        m_savedHome = HomeFolder;
        HomeFolder = std::string(QV_TEST_DATA) + "/members/";
        AutoRegFilter = 0;
        m_frame = OpenWorkWindow();
    }
    ~AutoregKeysTest() override
    {
        CloseWorkWindow(m_frame);
        PumpEvents();
        HomeFolder = m_savedHome;
        ResetMemberLists();
        AutoRegFilter = 0;
    }

    static int RowNamed(CMyListCtrl& list, const std::string& name)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (FromWx(list.GetItemText(row, 2)) == name)
                return row;
        return -1;
    }

    std::string m_savedHome;
    wxFrame* m_frame = nullptr;
};

// Opened from the hub, the dialog had the keyboard on none of its controls:
// the name typed went nowhere and Esc did not close it until a Tab or a
// click had put the focus somewhere.
TEST_F(AutoregKeysTest, OpensWithTheKeyboardInFindNameAndEscGivesUp)
{
    auto seen = std::make_shared<bool>(false);
    WhenOpen<CAutoreg>(
        [this](CAutoreg& dlg) {
            ExpectOnTopOf(dlg, *m_frame);
            EXPECT_EQ(FocusedId(), CAutoreg::IDC_FINDNAME) << "the keyboard is where a name is typed";
            CMyListCtrl& list = *dlg.List();
            const int kip = RowNamed(list, "DUNMORE,Kip");
            ASSERT_GE(kip, 0);
            Type("dunm");
            EXPECT_EQ(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), kip) << "the name typed finds its row";
            Enter();
            EXPECT_EQ(FromWx(list.GetItemText(kip, 0)), "Add") << "Enter flags the row found";
            EXPECT_EQ(ActiveTopLevel(), &dlg);
            Escape();
            if (dlg.IsModal() && !WaitUntil([&] { return !dlg.IsModal(); }, 2)) {
                ADD_FAILURE() << "Esc left the dialog open";
                dlg.EndModal(wxID_CANCEL);
            }
        },
        seen);
    EXPECT_FALSE(RunAutoregDialog(m_frame)) << "Esc gives up";
    EXPECT_TRUE(*seen);
    EXPECT_EQ(EntrantCount, 0) << "nothing flagged was applied";
}

// A member list as the federation sends it, with a long double name: the
// two name columns kept a fixed width and cut it while the list had room
// on its right. Each name shows whole, in the member's half and, once the
// person is an entrant, in the entrant's half.
TEST_F(AutoregKeysTest, LongNamesShowWholeInBothHalves)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("qv-autoreg-long-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        std::ofstream people(folder / "people.txt", std::ios::binary);
        people << "Type,Last,First,Div,Member,Sex,Born,Club,Status,DM,DMRank,HP,BA,BARank,SS,FIS\r\n"
               << "A,Wolfenbarger-Mcmillanwood,Maximiliana,E,1000009,F,2008,Frostvale,,,,,,,,\r\n"
               << "A,Ashgrove,Pim,E,1000001,F,2008,Frostvale,,,,,,,,\r\n";
    }
    HomeFolder = folder.string() + "/";
    ResetMemberLists();
    AddTestEntrant("WOLFENBARGER-MCMILLANWOOD,Maximiliana", 9, 'F');
    auto seen = std::make_shared<bool>(false);
    WhenOpen<CAutoreg>(
        [](CAutoreg& dlg) {
            ASSERT_TRUE(WaitActive(&dlg));
            Settle(200);
            CMyListCtrl& list = *dlg.List();
            ASSERT_GT(list.GetItemCount(), 0);
            for (int row = 0; row < list.GetItemCount(); ++row)
                for (int column : {2, 7}) {
                    const wxString text = list.GetItemText(row, column);
                    EXPECT_LE(list.GetTextExtent(text).x + 8, list.GetColumnWidth(column))
                        << "'" << text.utf8_str() << "' cut in column " << column;
                }
            Escape();
            if (dlg.IsModal() && !WaitUntil([&] { return !dlg.IsModal(); }, 2)) {
                ADD_FAILURE() << "Esc left the dialog open";
                dlg.EndModal(wxID_CANCEL);
            }
        },
        seen);
    RunAutoregDialog(m_frame);
    EXPECT_TRUE(*seen);
    fs::remove_all(folder);
}

} // namespace
