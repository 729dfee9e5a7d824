// The event sheet's Officials page from the keyboard: a name box never
// drops its list down by itself (an open list held every key and click of
// the desktop, the program had to be killed), typed names reach the box, Tab
// goes from box to box, and boxes the panel lacks go with their labels.

#include "setup/ui/OptEvJName.h"
#include "setup/ui/OptEvSheet.h"

#include "setup/ui/EventSheetUiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/stattext.h>

#include <memory>

namespace {

class OfficialsKeysTest : public EventSheetUiFixture {
protected:
    OfficialsKeysTest() { RegisterEventOptionsSheet(); }
    ~OfficialsKeysTest() override { RegisterDocumentDialog(DocDialog::EventOptions, {}); }
};

TEST_F(OfficialsKeysTest, TypedNamesReachTheBoxesAndTabWalksThem)
{
    const int e = AddTestEvent(KindAerials, 5);
    SetCurrentEvent(e, "test", __LINE__);
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptEvSheet>(
        [](COptEvSheet& sheet) {
            ASSERT_TRUE(WaitActive(&sheet));
            COptEvJName& officials = *sheet.OfficialsPage();
            ClickOn(*officials.Box(0));
            Settle(200);
            EXPECT_EQ(ActiveTopLevel(), &sheet) << "no list holds the keyboard";
            Type("ab");
            EXPECT_EQ(officials.Box(0)->GetValue(), "ab");
            for (int next = 1; next < 5; ++next) {
                Tab();
                EXPECT_EQ(FocusedId(), officials.Box(next)->GetId()) << "Tab from judge " << next;
                EXPECT_EQ(ActiveTopLevel(), &sheet);
            }
            Type("cd");
            EXPECT_EQ(officials.Box(4)->GetValue(), "cd");
            // Judges 6 and 7 of a five-judge panel: neither box nor label.
            for (int hidden : {5, 6}) {
                EXPECT_FALSE(officials.Box(hidden)->IsShown());
                for (wxWindow* child : officials.GetChildren()) {
                    auto* label = dynamic_cast<wxStaticText*>(child);
                    if (label && label->GetLabelText().StartsWith(wxString::Format("Judge %d", hidden + 1))) {
                        EXPECT_FALSE(label->IsShown()) << label->GetLabelText();
                    }
                }
            }
            ClickOn(*sheet.FindWindow(wxID_CANCEL));
        },
        ran);
    m_doc.OpenEventOfficialsPage();
    EXPECT_TRUE(*ran);
}

} // namespace
