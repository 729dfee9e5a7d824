// Pictures, in English and French, of the setup windows for a person to
// look at (nothing cut off, nothing overlapping, no internal value shown),
// when QV_SCREENSHOT_DIR names a folder: Options, Add Event, automatic
// registration (as the hub opens it and as the one-person form picks from
// it), Change Everyone, the bib-events question, the one-person form of a
// meet of eleven events and its Cost & Alt.

#include "setup/ui/AddEvent.h"
#include "setup/ui/Autoreg.h"
#include "setup/ui/BibEventSelect.h"
#include "setup/ui/CostDlg.h"
#include "setup/ui/EntAll.h"
#include "setup/ui/NameDlg.h"
#include "setup/ui/PickEv.h"

#include "app/Startup.h"
#include "meet/Quorvia.h"
#include "platform/ResourceLibrary.h"
#include "setup/AddEventModel.h"
#include "setup/EntrantModel.h"
#include "setup/MemberList.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class SetupScreenshotsTest : public EventSheetUiFixture {
protected:
    ~SetupScreenshotsTest() override
    {
        ReleaseFrenchLibrary();
        UiLanguage = 0;
        AutoRegFilter = 0;
    }

    // A meet as a chief of scoring has it: eleven events, a few entrants of
    // whom some match the member list.
    void FillMeet()
    {
        const struct { int kind; const char* title; } events[] = {
            {KindMoguls, "Moguls Qualif"}, {KindMoguls, "Moguls Final"}, {KindAerials, "Aerials"},
            {KindDuals, "Dual Moguls"},    {KindHalfpipe, "Halfpipe"},   {KindBigAir, "Big Air"},
            {KindFeatures, "Slopestyle"},  {KindMoguls, "Moguls U14"},   {KindAerials, "Aerials U16"},
            {KindHalfpipe, "Halfpipe 2"},  {KindMoguls, "Moguls Open"},
        };
        for (const auto& e : events) {
            const int n = AddTestEvent(e.kind, 5);
            MeetEvents[size_t(n)].Title = e.title;
        }
        const struct { const char* name; const char* id; int bib; char sex; int year; } people[] = {
            {"ASHGROVE,Pim", "1000001", 101, 'F', 2007},
            {"BRAMBLETON,Odo", "", 214, 'M', 1999},
            {"DUNMORE,Ezra", "4100330", 330, 'M', 2005},
        };
        for (const auto& p : people) {
            Entrant& e = AddTestEntrant(p.name, p.bib, p.sex);
            e.IdNumber = p.id;
            e.BirthYear = p.year;
            e.Location = "Frostvale";
            e.Registered[0] = true;
        }
        KnownLocations = {"Frostvale", "Pinecrest", "?"};
    }

    void Shoot(wxWindow& window, const std::string& name, int language)
    {
        window.Move(0, 0);
        window.Show();
        // No drop-down list open over the picture.
        if (wxWindow* ok = window.FindWindow(wxID_OK); ok && ok->IsShown())
            ok->SetFocus();
        EXPECT_TRUE(Screenshot(window, name + (language ? "-fr.png" : "-en.png"))) << name;
    }
};

TEST_F(SetupScreenshotsTest, SetupWindowsInBothLanguages)
{
    if (!std::getenv("QV_SCREENSHOT_DIR"))
        return;
    m_prompter.AnswerOthers(Answer::Ok);
    FillMeet();
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;

        auto* pick = new CPickEv(nullptr);
        Shoot(*pick, "options-select-event", language);
        pick->Destroy();

        CAddEventModel addModel;
        addModel.ChangeType = false;
        addModel.Choice = ChoiceAerials;
        auto* add = new CAddEvent(nullptr, addModel);
        Shoot(*add, "add-event", language);
        add->Destroy();

        auto* reg = new CAutoreg(nullptr);
        reg->InitDialog();
        Shoot(*reg, "autoreg", language);
        reg->Destroy();

        auto* picker = new CAutoreg(nullptr);
        picker->PickMode = true;
        picker->PickName = "BRAMBLETON,Odo";
        picker->InitDialog();
        Shoot(*picker, "autoreg-pick", language);
        picker->Destroy();

        auto* all = new CEntAll(nullptr);
        all->InitDialog();
        Shoot(*all, "change-everyone", language);
        all->Destroy();

        auto* bibs = new CBibEventSelect(nullptr);
        bibs->InitDialog();
        Shoot(*bibs, "bib-events", language);
        bibs->Destroy();

        CEntrantModel model(0);
        auto* form = new CNameDlg(nullptr, model);
        form->InitDialog();
        Shoot(*form, "one-person-11-events", language);
        auto* cost = new CCostDlg(form, model.Cost);
        cost->TransferDataToWindow();
        Shoot(*cost, "cost-11-events", language);
        cost->Destroy();
        form->Destroy();
        PumpEvents();
        ReleaseFrenchLibrary();
    }
}

} // namespace
