// Spreadsheet mode of the Register list: the text of each cell, the checks
// of what is typed there, the walk through the cells, registration toggles,
// and the undo record that a cell change clears.

#include "setup/CellEditModel.h"

#include "setup/EntrantModel.h"
#include "setup/RegisterModel.h"
#include "setup/RegisterTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <tuple>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An editor that types from a script and records where it was opened.
class CScriptedEditor final : public ICellEditorHost {
public:
    // Queues one answer for one opening of the editor; answers are used up in the order they were
    // added.
    void Type(int endCode, std::string text) { m_script.push_back({endCode, std::move(text)}); }
    // Notes the opening first, so that one without a scripted answer is recorded too. Such an
    // opening ends in a cancel: EditSpreadsheetCell opens the editor again after refused text, and
    // a default accept could keep it going round for ever.
    Result EditCell(int row, int column, const std::string& text) override
    {
        Opened.emplace_back(row, column, text);
        if (m_script.empty())
            return {CellEndCancel, text};
        Result r = m_script.front();
        m_script.pop_front();
        return r;
    }
    void RowChanged(int row) override { Rewritten.push_back(row); }
    void ShowEntryMode(bool editing) override { Modes.push_back(editing); }

    std::vector<std::tuple<int, int, std::string>> Opened;   // row, column, start text
    std::vector<int> Rewritten;
    std::vector<bool> Modes;
    // Tells whether every scripted answer was used. One left over means the walk ended sooner than
    // the test meant it to.
    bool Done() const { return m_script.empty(); }

private:
    std::deque<Result> m_script;
};

// Each test starts with three entrants whose bibs are 1, 2 and 3, so row r holds bib r + 1. Row
// numbers and table indexes are used alike in the tests.
class CellEditing : public RegisterFixture {
protected:
    CellEditing()
    {
        AddTestEntrant("ADAMS,Al", 1, 'M');
        AddTestEntrant("BROWN,Bea", 2, 'F');
        AddTestEntrant("CLARK,Cy", 3, 'M');
    }
    CScriptedEditor m_editor;
    CRegisterModel m_model;
};

TEST_F(CellEditing, SexAndBirthUnderSkateboardRules)
{
    MeetType = 18;
    RulesLetter = 'S';
    SkateboardRules = true;
    Entrant& bea = *EntrantTable[1];
    // Lower case, a space and a short year are accepted together: "m 96-4" is read as male, 1996,
    // April, and comes back from CellStartText as "M1996-4".
    m_editor.Type(CellEndAccept, "m 96-4");
    // The column comes before the row in this call, here column 4 of row 1. The editor host is
    // given them the other way round.
    EXPECT_EQ(EditSpreadsheetCell(m_editor, m_model, 4, 1), CellEndAccept);
    EXPECT_EQ(bea.Sex, 'M');
    EXPECT_EQ(bea.Group[0], 'M');
    EXPECT_EQ(bea.BirthYear, 1996);
    EXPECT_EQ(bea.BirthMonth, 4);
    EXPECT_EQ(CellStartText(bea, 4), "M1996-4");
    EXPECT_EQ(std::get<2>(m_editor.Opened[0]), "F") << "no year yet: the sex letter alone";
    EXPECT_THAT(m_editor.Rewritten, ElementsAre(1));
    // Entry mode is switched on before the editing and off after it, once each.
    EXPECT_THAT(m_editor.Modes, ElementsAre(true, false));
    // One accepted cell counts as one change, although sex, group, year and month were all set by
    // it.
    EXPECT_EQ(Changes(), 1);
}

TEST_F(CellEditing, RefusedTextOpensTheEditorAgainWithIt)
{
    m_editor.Type(CellEndAccept, "cy clark");    // BROWN,Bea may not take CLARK,Cy's name
    m_editor.Type(CellEndCancel, "");
    m_prompter.Expect(12, Answer::Ok);
    // The code returned is that of the last opening. The accept of the refused text is not passed
    // on, so a caller sees only the cancel.
    EXPECT_EQ(EditSpreadsheetCell(m_editor, m_model, 0, 1), CellEndCancel);
    ASSERT_EQ(m_editor.Opened.size(), 2u);
    // The second opening starts with the refused text and not with the stored name, so that the
    // typing can be corrected.
    EXPECT_EQ(std::get<2>(m_editor.Opened[1]), "cy clark");
    EXPECT_EQ(EntrantTable[1]->Name, "BROWN,Bea");
    EXPECT_THAT(m_editor.Rewritten, IsEmpty());
    EXPECT_EQ(Changes(), 0);

    // A name typed first name first is turned round and the surname put in capitals before it is
    // stored. The same conversion is what made "cy clark" clash above.
    m_editor.Type(CellEndAccept, "bea brown-smith");
    EditSpreadsheetCell(m_editor, m_model, 0, 1);
    EXPECT_EQ(EntrantTable[1]->Name, "BROWN-SMITH,Bea");
    EXPECT_TRUE(m_model.NamesChanged);

    // The refused text and its correction are both used up by the single call below.
    m_editor.Type(CellEndAccept, "1950x");
    m_editor.Type(CellEndAccept, "2001");
    m_prompter.Expect(19, Answer::Ok);
    EditSpreadsheetCell(m_editor, m_model, 4, 1);
    EXPECT_EQ(EntrantTable[1]->BirthYear, 2001);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(CellEditing, UnchangedTextChangesNothing)
{
    // The entrant's own bib, typed again. Nothing is written or counted, but the Tab is still
    // returned so that a walk can go on.
    m_editor.Type(CellEndTab, "2");
    EXPECT_EQ(EditSpreadsheetCell(m_editor, m_model, 1, 1), CellEndTab);
    EXPECT_THAT(m_editor.Rewritten, IsEmpty());
    EXPECT_EQ(Changes(), 0);
}

TEST_F(CellEditing, BibMemberNumberFisAndLocation)
{
    BibsPerEvent = true;
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    // Copies the bibs into the slot of event 1 before that event is made current, so that its bibs
    // are 1 to 3 as well and CLARK,Cy's 3 is there to clash with.
    for (int i = 0; i < EntrantCount; ++i)
        EntrantTable[size_t(i)]->EventBib[1] = EntrantTable[size_t(i)]->Bib;
    SetCurrentEvent(1, "test", 1);
    Entrant& al = *EntrantTable[0];
    m_editor.Type(CellEndAccept, "3");           // CLARK,Cy has 3
    m_editor.Type(CellEndAccept, "44");
    m_prompter.Expect(15, Answer::Ok);
    EditSpreadsheetCell(m_editor, m_model, 1, 0);
    EXPECT_EQ(al.Bib, 44);
    EXPECT_EQ(al.EventBib[1], 44) << "the working bib is the current event's";
    // The new bib goes to the current event's slot as well as the working bib, and the other event
    // keeps its 0.
    EXPECT_EQ(al.EventBib[0], 0);

    m_editor.Type(CellEndAccept, "7654321");
    EditSpreadsheetCell(m_editor, m_model, 2, 0);
    EXPECT_EQ(al.IdNumber, "7654321");
    m_editor.Type(CellEndAccept, "big white mountain");
    EditSpreadsheetCell(m_editor, m_model, 5, 0);
    // The words are capitalised and the text is cut to 15 characters, which ends it after "Mount".
    EXPECT_EQ(al.Location, "Big White Mount");
}

// With bibs per sex, a sex changed in its cell must not leave two entrants of
// one sex with one bib: the one-person form refuses that with string 15.
TEST_F(CellEditing, ASexChangeWithBibsPerSexChecksTheBib)
{
    BibsPerSex = true;
    Entrant& bea = *EntrantTable[1];
    AddTestEntrant("DAVIS,Di", 1, 'F');          // bib 1 like ADAMS,Al, other sex
    m_editor.Type(CellEndAccept, "M");
    EXPECT_EQ(EditSpreadsheetCell(m_editor, m_model, 4, 1), CellEndAccept) << "bib 2 is free among men";
    EXPECT_EQ(bea.Sex, 'M');

    // Now the sex change would put a second man on bib 1. The refusal has to come before anything
    // is written, so both the sex and the group keep their old values.
    Entrant& di = *EntrantTable[3];
    m_editor.Type(CellEndAccept, "M");
    m_editor.Type(CellEndCancel, "");
    m_prompter.Expect(15, Answer::Ok);
    EXPECT_EQ(EditSpreadsheetCell(m_editor, m_model, 4, 3), CellEndCancel);
    EXPECT_EQ(m_prompter.Texts().back(), "Entrant has the same bib number as: ADAMS,Al");
    EXPECT_EQ(di.Sex, 'F') << "refused: nothing changed";
    EXPECT_EQ(di.Group, "F");

    // The same typing is accepted now, although bib 1 is still shared with ADAMS,Al: this check of
    // the bib belongs to bibs per sex only.
    BibsPerSex = false;
    m_editor.Type(CellEndAccept, "M");
    EditSpreadsheetCell(m_editor, m_model, 4, 3);
    EXPECT_EQ(di.Sex, 'M') << "without bibs per sex the sex is no part of the bib";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(CellEditing, NextCell)
{
    struct Case { int code; bool fis; int column; int row; bool goOn; int column2; int row2; };
    // There are three rows and the columns 0 to 5. Tab wraps inside its row, from 5 back to 0; Up
    // and Down wrap between rows 0 and 2. Column 3 is stepped over in both directions unless fis
    // is true. Accept and cancel return false and leave the place as it was.
    const Case kCases[] = {
        {CellEndTab, false, 2, 1, true, 4, 1},
        {CellEndTab, true, 2, 1, true, 3, 1},
        {CellEndTab, false, 5, 1, true, 0, 1},
        {CellEndShiftTab, false, 0, 1, true, 5, 1},
        {CellEndShiftTab, false, 4, 1, true, 2, 1},
        {CellEndShiftTab, true, 4, 1, true, 3, 1},
        {CellEndDown, false, 2, 2, true, 2, 0},
        {CellEndUp, false, 2, 0, true, 2, 2},
        {CellEndUp, false, 2, 2, true, 2, 1},
        {CellEndAccept, false, 2, 1, false, 2, 1},
        {CellEndCancel, false, 2, 1, false, 2, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.column << "," << c.row);
        // Copies, because NextCell writes the new place into the variables it is given.
        int column = c.column, row = c.row;
        EXPECT_EQ(NextCell(c.code, c.fis, 3, column, row), c.goOn);
        EXPECT_EQ(column, c.column2);
        EXPECT_EQ(row, c.row2);
    }
}

TEST_F(CellEditing, WalkThroughTheCells)
{
    m_editor.Type(CellEndTab, "ADAMS,Al");     // unchanged, on to the bib
    m_editor.Type(CellEndTab, "11");
    m_editor.Type(CellEndTab, "?");           // member number, then the FIS column is skipped
    m_editor.Type(CellEndDown, "F");
    // Reached with Down from row 0, which keeps the column. Going back from 4 skips column 3, so
    // the walk arrives at column 2.
    m_editor.Type(CellEndShiftTab, "M");      // row 1, column 4, back to 2
    m_editor.Type(CellEndAccept, "");
    // Starts at column 0 of row 0 and edits cell after cell until an end code stops it; the
    // entrant of the last row visited is returned.
    Entrant* end = NavigateCells(m_editor, m_model, 0, 0);
    EXPECT_TRUE(m_editor.Done());
    std::vector<std::pair<int, int>> cells;
    for (const auto& [row, column, text] : m_editor.Opened)
        cells.emplace_back(row, column);
    EXPECT_THAT(cells, ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(0, 2), std::pair(0, 4),
                                   std::pair(1, 4), std::pair(1, 2)));
    EXPECT_EQ(end, EntrantTable[1].get());
    EXPECT_EQ(EntrantTable[0]->Bib, 11);
    EXPECT_EQ(EntrantTable[0]->Sex, 'F');
    EXPECT_EQ(EntrantTable[1]->Sex, 'M');
    EXPECT_FALSE(m_model.NamesChanged);
}

TEST_F(CellEditing, FisColumnOnlySelectsWithoutTheNationalRules)
{
    // Column 3 is not edited here, but its row still counts as chosen and its entrant is returned.
    EXPECT_EQ(NavigateCells(m_editor, m_model, 3, 2), EntrantTable[2].get());
    EXPECT_THAT(m_editor.Opened, IsEmpty());
    // A column or row outside the list gives null; with three entrants, row 3 is already past the
    // end.
    EXPECT_EQ(NavigateCells(m_editor, m_model, -1, 2), nullptr);
    EXPECT_EQ(NavigateCells(m_editor, m_model, 0, 3), nullptr);
}

TEST_F(CellEditing, EventCellTogglesTheRegistration)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    // Event columns start at kFirstEventColumn, so adding 1 gives event index 1. The cell flips
    // the registration at once without opening the editor, and reports an accept.
    const int code = EditSpreadsheetCell(m_editor, m_model, kFirstEventColumn + 1, 2);
    EXPECT_EQ(code, CellEndAccept);
    EXPECT_TRUE(EntrantTable[2]->Registered[1]);
    EXPECT_EQ(EntrantRowTexts(*EntrantTable[2])[kFirstEventColumn + 1], "A");
    EditSpreadsheetCell(m_editor, m_model, kFirstEventColumn + 1, 2);
    EXPECT_FALSE(EntrantTable[2]->Registered[1]);
    EXPECT_EQ(Changes(), 2);

    EditSpreadsheetCell(m_editor, m_model, kFirstEventColumn + 2, 2);   // no third event
    EditSpreadsheetCell(m_editor, m_model, kMoneyColumn, 2);
    // Still 2 from the two toggles: a column without an event and the money column change nothing.
    EXPECT_EQ(Changes(), 2);
    EXPECT_THAT(m_editor.Opened, IsEmpty());
}

TEST_F(CellEditing, CellChangeClearsTheUndoRecord)
{
    // A form change of Al, then a cell edit of Al: an Undo would put the
    // form's old copy back over the newer cell edit.
    CEntrantModel form(0);
    form.Values.Location = "Vail";
    // Applying the form fills the undo buffer, and NoteFormChange then makes Undo available, so
    // both are needed before the cell edit can be seen to clear it.
    ASSERT_TRUE(form.ApplyToEntrant(m_model.UndoBuffer()));
    m_model.NoteFormChange(*EntrantTable[0]);
    ASSERT_TRUE(m_model.CanUndo());

    m_editor.Type(CellEndAccept, "21");
    EditSpreadsheetCell(m_editor, m_model, 1, 0);
    EXPECT_FALSE(m_model.CanUndo());
    EXPECT_EQ(EntrantTable[0]->Bib, 21);
    // Only the undo record is dropped. The location set through the form stays.
    EXPECT_EQ(EntrantTable[0]->Location, "Vail");
}

TEST_F(CellEditing, HintBeforeTheFirstCellOfTheRun)
{
    CellHintShown = true;
    m_prompter.Expect(354, Answer::Ok);
    // Typing the name unchanged keeps other prompts out, so the hint is the only one that can
    // show.
    m_editor.Type(CellEndAccept, "ADAMS,Al");
    m_editor.Type(CellEndAccept, "ADAMS,Al");
    EditSpreadsheetCell(m_editor, m_model, 0, 0);
    EditSpreadsheetCell(m_editor, m_model, 0, 0);
    // Two cells were edited but the hint came once, as the first edit cleared the flag.
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(354));
    EXPECT_FALSE(CellHintShown);
}

} // namespace
