// The Register list: row texts, find, delete, new and change with their one
// level of undo, the entrant limit, and bibs by event.

#include "setup/RegisterModel.h"

#include "setup/AddEntrant.h"
#include "setup/EntrantModel.h"
#include "setup/RegisterTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Reads the first EntrantCount places in table order, so a comparison checks the sorting as well
// as who is there.
std::vector<std::string> TableNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < EntrantCount; ++i)
        names.push_back(EntrantTable[size_t(i)]->Name);
    return names;
}

// Builds tables for the tests of CRegisterModel and the list's cells. Rows are places in the name
// order, so any add, delete or change of name may move them; tests that need an entrant afterwards
// keep a pointer instead of a row.
class RegisterList : public RegisterFixture {
protected:
    // Five entrants in name order.
    void AddFive()
    {
        // EntrantCount is read before each add, so on an empty table the bibs run from 10 for
        // Adams to 14 for Evans.
        for (const char* name : {"ADAMS,Al", "BROWN,Bea", "CLARK,Cy", "DAVIS,Di", "EVANS,Ed"})
            AddTestEntrant(name, EntrantCount + 10);
    }
    static void FillTable()
    {
        // Ends because each add raises EntrantCount; it stops exactly at the limit, with no place
        // left.
        while (EntrantCount < kMaxEntrants)
            AddTestEntrant("FILL" + std::to_string(EntrantCount), 0);
    }
};

TEST_F(RegisterList, RowTexts)
{
    const int aerials = AddTestEvent(KindAerials);
    const int duals = AddTestEvent(KindDuals);
    MeetEvents[size_t(aerials)].HasHeats = true;
    MeetEvents[size_t(duals)].HasHeats = true;

    Entrant& e = AddTestEntrant("SMITH,Ann", 7);
    e.ClassLabel = "FSr";
    e.BirthYear = 2001;
    e.BirthMonth = 4;
    e.FisNumber = "F1";
    e.Cost = 50;
    e.Paid = 50;
    RegisterTestEntrant(e, aerials);
    RegisterTestEntrant(e, duals);
    // Heats are stored from 0, so 1 shows as "A-2" and 0 would be the first heat. The 4 in the
    // duals must not show at all.
    e.HeatOrSeed[size_t(aerials)] = 1;
    e.HeatOrSeed[size_t(duals)] = 4;

    // Column 0 is the name, 1 the bib, 2 the member number, 3 the FIS number, 4 the class, 5 the
    // location, 6 to 20 the events and 21 the money owed.
    auto cells = EntrantRowTexts(e);
    EXPECT_EQ(cells[0], "SMITH,Ann");
    EXPECT_EQ(cells[1], "7");
    EXPECT_EQ(cells[2], "--") << "no member number";
    EXPECT_EQ(cells[3], "") << "FIS# only under the national rules";
    EXPECT_EQ(cells[4], "FSr (2001)");
    EXPECT_EQ(cells[5], "--");
    EXPECT_EQ(cells[6], "A-2") << "heat 2";
    EXPECT_EQ(cells[7], "D") << "duals show no heat";
    EXPECT_EQ(cells[8], " ");
    EXPECT_EQ(cells[21], "Paid");

    e.Registered[size_t(aerials)] = false;
    e.HeatOrSeed[size_t(aerials)] = 0;
    e.Cost = 0;
    e.Paid = 0;
    SkateboardRules = true;
    RulesLetter = 'N';
    // The texts are made once per call, so the changed entrant needs a new call. The birth month
    // shows now as well, giving 2001-4 in place of 2001.
    cells = EntrantRowTexts(e);
    EXPECT_EQ(cells[3], "F1");
    EXPECT_EQ(cells[4], "FSr (2001-4)");
    EXPECT_EQ(cells[6], " ") << "not registered, heat 1: nothing";
    EXPECT_EQ(cells[21], "") << "cost 0";

    // The cell shows cost less paid, here 60 - 20 = 40. A balance of 0 reads "Paid" only if there
    // was a cost; with cost 0 the cell stays empty.
    e.Cost = 60;
    e.Paid = 20;
    EXPECT_EQ(EntrantRowTexts(e)[21], "40");
}

// The member number as the list shows it: the form's "pending" ("?") is
// the no number the meet file makes of it, so an entrant typed in this run
// and the same entrant read back from the file show alike ("?" before the
// save, "--" after).
TEST_F(RegisterList, APendingMemberNumberShowsAsNoneBeforeAndAfterTheFile)
{
    // The number 9999999 shows like any other, although the look-up by member number treats it as
    // a placeholder that matches no one.
    const struct {
        const char* id;
        const char* shown;
    } kCases[] = {{"", "--"}, {"?", "--"}, {"1234567", "1234567"}, {"9999999", "9999999"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        Entrant& e = AddTestEntrant(std::string("PENDING,") + c.shown, 0);
        e.IdNumber = c.id;
        EXPECT_EQ(EntrantRowTexts(e)[2], c.shown);
    }
}

// The longest text of a column is the one that shows widest, not the one
// of most letters: the name column fitted to "FILLION,Lilie" cut
// "WAMMOW,Max" short.
TEST_F(RegisterList, TheLongestCellIsTheWidestAsItShows)
{
    // The first pair is tried in both orders, so the result cannot hang on which row comes first.
    // WAMMOW,Max has 10 characters against the 13 of FILLION,Lilie and still shows wider.
    const struct {
        const char* first;
        const char* second;
        const char* widest;
    } kCases[] = {
        {"FILLION,Lilie", "WAMMOW,Max", "WAMMOW,Max"},
        {"WAMMOW,Max", "FILLION,Lilie", "WAMMOW,Max"},
        {"ABBOTT,Ann", "ABBOTTSFORD,Annabel", "ABBOTTSFORD,Annabel"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        ClearMeet();
        AddTestEntrant(c.first, 1);
        AddTestEntrant(c.second, 2);
        CEntrantListCells cells;
        cells.Rebuild();
        EXPECT_EQ(cells.LongestCell(0), c.widest);
    }
    // Four wide letters beat six narrow ones here, and two beat four below, so a plain character
    // count would fail both.
    EXPECT_LT(ShownWidthEstimate("Lillie"), ShownWidthEstimate("Mamm"));
    EXPECT_LT(ShownWidthEstimate("illi"), ShownWidthEstimate("WW"));
}

// The kept cells of the virtual list: rows in table order, each column's
// longest text, and a changed row that says whether the columns must be
// fitted again (only when one of its texts is now the longest).
TEST_F(RegisterList, KeptCellsFollowTheTableAndTellWhenARowIsWider)
{
    AddFive();
    EntrantTable[2]->Location = "Vail";
    CEntrantListCells cells;
    // The cells are copies. A change in EntrantTable shows only after Rebuild or RefreshRow.
    cells.Rebuild();
    ASSERT_EQ(cells.RowCount(), 5);
    EXPECT_EQ(cells.Cell(1, 0), "BROWN,Bea");
    EXPECT_EQ(cells.Cell(4, 1), "14");
    EXPECT_EQ(cells.LongestCell(5), "Vail");
    EXPECT_EQ(cells.Cell(5, 0), "") << "a row past the end";
    EXPECT_EQ(cells.Cell(0, kEntrantColumns), "") << "a column past the end";

    struct Case {
        const char* location;
        bool wider;
        const char* longest;
        const char* why;
    };
    // All three go into row 0. Aspen is wider than Vail. Taos then replaces Aspen, yet Aspen stays
    // the longest although no row holds it any more: refreshing a row can raise the kept longest
    // text but does not lower it. Steamboat raises it again.
    const Case kCases[] = {
        {"Aspen", true, "Aspen", "longer than every other location"},
        {"Taos", false, "Aspen", "shorter: the widths stay"},
        {"Steamboat", true, "Steamboat", "longer again"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EntrantTable[0]->Location = c.location;
        EXPECT_EQ(cells.RefreshRow(0), c.wider);
        EXPECT_EQ(cells.Cell(0, 5), c.location);
        EXPECT_EQ(cells.LongestCell(5), c.longest);
    }
    // The five rows are 0 to 4, so 5 is the first place past the end.
    EXPECT_FALSE(cells.RefreshRow(5)) << "no row past the end";
    EXPECT_FALSE(cells.RefreshRow(-1));

    // Rebuilt after a delete: the rows and the longest texts of the table as it is.
    RemoveEntrantAt(0);
    SortEntrantsByName();
    // Works the longest texts out afresh. Steamboat went with the deleted row, so the location
    // column falls back to Vail, which RefreshRow alone would not bring about.
    cells.Rebuild();
    EXPECT_EQ(cells.RowCount(), 4);
    EXPECT_EQ(cells.Cell(0, 0), "BROWN,Bea");
    EXPECT_EQ(cells.LongestCell(5), "Vail");
}

TEST_F(RegisterList, EventColumnsOfUnusedSlotsAreHidden)
{
    for (int k : {KindAerials, KindMoguls, KindDuals})
        AddTestEvent(k);
    // Three events fill columns 6, 7 and 8. Columns 9 to 20 belong to unused events and are
    // hidden, while the money column 21 always stays in view here.
    EXPECT_TRUE(EntrantColumnShown(8));
    EXPECT_FALSE(EntrantColumnShown(9));
    EXPECT_FALSE(EntrantColumnShown(20));
    EXPECT_TRUE(EntrantColumnShown(21));
    EXPECT_EQ(EntrantColumnTitle(7), "M");
    UiLanguage = 1;
    EXPECT_EQ(EntrantColumnTitle(21), "$Laiss\xE9");
}

TEST_F(RegisterList, Find)
{
    AddFive();
    for (int i = 0; i < EntrantCount; ++i)
        EntrantTable[size_t(i)]->Bib = 30 + i;
    // The bibs are now 30, 31, 32, 12 and 12, so that one bib is found twice.
    EntrantTable[3]->Bib = 12;
    EntrantTable[4]->Bib = 12;
    EntrantTable[1]->Name = "B\xC9LANGER,Bea";  // accents fold: sorts as BELANGER
    struct Case { const char* text; int row; };
    // Text that begins with digits is looked up as a bib, so "12x" finds row 3 like "12". Other
    // text finds the first name from that place on, whatever its case and accents. Where nothing
    // fits, as with bib 99 or "zz", the last row 4 is given, and only empty text gives -1.
    const Case kCases[] = {
        {"", -1}, {"12", 3}, {"12x", 3}, {"99", 4}, {"cl", 2}, {"CLARK,Cy", 2}, {"belanger", 1}, {"b\xE9l", 1}, {"zz", 4}, {"a", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindEntrantRow(c.text), c.row);
    }
    // The search starts behind the given row and goes round once. Unlike FindEntrantRow it gives
    // -1 when no entrant has the bib.
    EXPECT_EQ(FindNextEntrantRow("12", 3), 4);
    EXPECT_EQ(FindNextEntrantRow("12", 4), 3) << "from the top again";
    EXPECT_EQ(FindNextEntrantRow("77", 0), -1);

    // The flag tells whether looking for a next match makes sense. It is true from the bib search
    // when the name search starts, so that call must clear it itself.
    bool next = false;
    BibsPerSex = true;
    FindEntrantRow("12", &next);
    EXPECT_TRUE(next);
    FindEntrantRow("ad", &next);
    EXPECT_FALSE(next);

    ClearMeet();
    // Row 0 is given although there is none, so the count must be looked at before the row is used
    // as an index.
    EXPECT_EQ(FindEntrantRow("x"), 0) << "an empty table";
}

// Numbers are tried upwards from 1 until one is not in the table. The call only makes the name and
// adds no entrant.
TEST_F(RegisterList, NewSpreadsheetNameTakesTheFirstFreeNumber)
{
    EXPECT_EQ(NewSpreadsheetName(), "Name001");
    AddTestEntrant("Name001", 0);
    AddTestEntrant("Name002", 0);
    AddTestEntrant("Name003", 0);
    EXPECT_EQ(NewSpreadsheetName(), "Name004");
}

TEST_F(RegisterList, DeleteTheMiddleThenUndoBringsItBackWithItsScores)
{
    const int ev = AddTestEvent(KindMoguls);
    AddFive();
    RegisterTestEntrant(*EntrantTable[2], ev);
    // A score makes DeleteRow ask its second question, prompt 7; an entrant without scores is
    // deleted after prompt 205 alone.
    EntrantTable[2]->ScoreAt(ev, 0)->JudgeValues[1] = 7.5;
    ASSERT_TRUE(EntrantHasScores(*EntrantTable[2]));

    CRegisterModel model;
    m_prompter.Expect(205, Answer::Ok);
    m_prompter.Expect(7, Answer::Ok);
    ASSERT_TRUE(model.DeleteRow(2));
    EXPECT_THAT(TableNames(), ElementsAre("ADAMS,Al", "BROWN,Bea", "DAVIS,Di", "EVANS,Ed"));
    EXPECT_EQ(model.UndoOperation(), 'D');
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(m_prompter.Texts()[0], "Are you sure you want to delete CLARK,Cy");
    // Enter deletes nobody: Cancel is the default of both questions.
    EXPECT_EQ(m_prompter.Prompts()[0].defaultAnswer, Answer::Cancel);
    EXPECT_EQ(m_prompter.Prompts()[1].defaultAnswer, Answer::Cancel);

    m_prompter.Expect(209, Answer::Ok);
    Entrant* back = model.Undo();
    ASSERT_NE(back, nullptr);
    EXPECT_THAT(TableNames(), ElementsAre("ADAMS,Al", "BROWN,Bea", "CLARK,Cy", "DAVIS,Di", "EVANS,Ed"));
    // Undo hands back the entrant that now stands in the table, not the undo buffer, so the caller
    // may select its row.
    EXPECT_EQ(back, EntrantTable[2].get());
    EXPECT_EQ(back->ScoreAt(ev, 0)->JudgeValues[1], 7.5);
    EXPECT_TRUE(back->Registered[size_t(ev)]);
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(Changes(), 2) << "an undo is a change of the meet like any other";
    EXPECT_EQ(m_prompter.Texts().back(), "Undelete CLARK,Cy");
}

TEST_F(RegisterList, DeleteStopsAtEveryCancel)
{
    const int duals = AddTestEvent(KindDuals);
    AddFive();
    // A place in the duals order together with a judge's value leads to the third question, prompt
    // 206.
    EntrantTable[1]->ScoreAt(duals, 0)->Order = 3;
    EntrantTable[1]->ScoreAt(duals, 0)->JudgeValues[0] = 2;
    CRegisterModel model;

    // The questions come in the order 205, 7, 206. Each try gets one step further before Cancel,
    // and nothing may be removed, recorded for undo or counted as a change until the last one is
    // answered.
    m_prompter.Expect(205, Answer::Cancel);
    EXPECT_FALSE(model.DeleteRow(1));
    m_prompter.Expect(205, Answer::Ok);
    m_prompter.Expect(7, Answer::Cancel);
    EXPECT_FALSE(model.DeleteRow(1));
    m_prompter.Expect(205, Answer::Ok);
    m_prompter.Expect(7, Answer::Ok);
    m_prompter.Expect(206, Answer::Cancel);
    EXPECT_FALSE(model.DeleteRow(1));
    EXPECT_EQ(EntrantCount, 5);
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(Changes(), 0);

    // Without a selected row there is only a notice, and none of the three questions is asked.
    m_prompter.Expect(5, Answer::Ok);
    EXPECT_FALSE(model.DeleteRow(-1));
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(RegisterList, NewFromTheFormThenUndoRemovesIt)
{
    AddFive();
    CRegisterModel model;
    CEntrantModel form;
    form.Values.Name = "BAKER,Bo";
    // The model makes the entrant and lets the callback fill it from the form before sorting. The
    // name must be there by then for Baker to land between Adams and Brown, at row 1.
    Entrant* added = model.AddFromForm([&](Entrant& e) { form.StoreToEntrant(e); });
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(EntrantRowOf(added), 1) << "in name order";
    EXPECT_EQ(model.UndoOperation(), 'N');
    EXPECT_EQ(Changes(), 1);

    // The undo record is dropped only once the undo is done, so Cancel leaves both the entrant and
    // a second chance.
    m_prompter.Expect(208, Answer::Cancel);
    model.Undo();
    EXPECT_EQ(EntrantCount, 6) << "Cancel keeps the entrant and the record";
    EXPECT_TRUE(model.CanUndo());

    m_prompter.Expect(208, Answer::Ok);
    model.Undo();
    EXPECT_THAT(TableNames(), ElementsAre("ADAMS,Al", "BROWN,Bea", "CLARK,Cy", "DAVIS,Di", "EVANS,Ed"));
    EXPECT_EQ(m_prompter.Texts().back(), "Delete BAKER,Bo");
}

TEST_F(RegisterList, ChangeThenUndoPutsTheOldValuesBack)
{
    AddFive();
    CRegisterModel model;
    CEntrantModel form(4);
    form.Values.Name = "ABLE,Ed";
    form.Values.Location = "Vail";
    // Must come before NoteFormChange: it puts the old values into the model's undo buffer while
    // it writes the new ones into the entrant of row 4.
    ASSERT_TRUE(form.ApplyToEntrant(model.UndoBuffer()));
    // Taken as a pointer because the sort in NoteFormChange moves the entrant from row 4 to row 0.
    Entrant* ed = EntrantTable[4].get();
    model.NoteFormChange(*ed);
    EXPECT_EQ(EntrantRowOf(ed), 0) << "sorted again by the new name";

    m_prompter.Expect(210, Answer::Ok);
    EXPECT_EQ(model.Undo(), ed);
    EXPECT_EQ(ed->Name, "EVANS,Ed");
    EXPECT_EQ(ed->Location, "");
    EXPECT_EQ(EntrantRowOf(ed), 4);
    EXPECT_EQ(m_prompter.Texts().back(), "Unchange EVANS,Ed");
    // The change counts once and its undo once more.
    EXPECT_EQ(Changes(), 2);
}

TEST_F(RegisterList, EntrantLimitIsTestedBeforeEveryAdd)
{
    FillTable();
    CRegisterModel model;
    m_prompter.AnswerOthers(Answer::Ok);
    EXPECT_FALSE(CRegisterModel::CheckRoomForNew());
    EXPECT_EQ(model.AddSpreadsheetEntrant(), nullptr);
    // Turns true only if the callback runs. With the table full it must not, since there is no
    // entrant to hand to it.
    bool stored = false;
    EXPECT_EQ(model.AddFromForm([&](Entrant&) { stored = true; }), nullptr);
    EXPECT_FALSE(stored) << "the form is never stored into an entrant that does not exist";
    EXPECT_THAT(m_prompter.Texts(), ElementsAre(kEntrantLimitText, kEntrantLimitText, kEntrantLimitText));
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_EQ(Changes(), 0);
}

TEST_F(RegisterList, UndoOfADeleteIntoAFullTableKeepsTheRecord)
{
    FillTable();
    CRegisterModel model;
    m_prompter.Expect(205, Answer::Ok);
    ASSERT_TRUE(model.DeleteRow(0));
    // Copied now, to be compared after the undo has used the buffer.
    const std::string deleted = model.UndoBuffer().Name;
    AddTestEntrant("ZZ,Late", 1);    // the table is full again

    // Drops the prompts of the delete. The question of prompt 209 comes first and the limit is
    // tested only after its OK, so two answers are scripted.
    m_prompter.Clear();
    m_prompter.Expect(209, Answer::Ok);
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(model.Undo(), nullptr);
    EXPECT_EQ(m_prompter.Texts().back(), kEntrantLimitText);
    EXPECT_TRUE(model.CanUndo()) << "the record stays for a later try";
    EXPECT_EQ(EntrantCount, kMaxEntrants);

    // Any free place will do; the same undo record is then used again, question included.
    RemoveEntrantAt(EntrantCount - 1);
    m_prompter.Expect(209, Answer::Ok);
    Entrant* back = model.Undo();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name, deleted);
}

TEST_F(RegisterList, SpreadsheetNewAddsANamedEntrantWithoutUndo)
{
    AddFive();
    CRegisterModel model;
    Entrant* e = model.AddSpreadsheetEntrant();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Name, "Name001");
    EXPECT_EQ(EntrantRowOf(e), 5);
    // The add is a change of the meet but leaves no undo record, unlike AddFromForm.
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(Changes(), 1);
}

TEST_F(RegisterList, BibsForAnEventMakeItCurrent)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    BibsPerEvent = true;
    Entrant& ann = AddTestEntrant("SMITH,Ann", 5);
    RegisterTestEntrant(ann, 0, 5);
    RegisterTestEntrant(ann, 1, 31);
    // Bib holds the number of one event at a time. Making event 1 current replaces the 5 of event
    // 0 with the 31 given at registration.
    CRegisterModel::ShowBibsOfEvent(1);
    EXPECT_EQ(CurrentEvent, 1);
    EXPECT_EQ(ann.Bib, 31);
}

} // namespace
