// Automatic registration: rows and their matches, flags, Mark fixes, the
// applied fixes, the filter, pick mode and the entrant limit.

#include "setup/AutoregModel.h"

#include "setup/AddEntrant.h"
#include "setup/MemberList.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Every test starts with the member files of the test data folder freshly read and no filter set.
// The tests then add entrants to the meet, build the list and look at how people and entrants were
// paired.
class AutoregModelTest : public MeetFixture {
protected:
    AutoregModelTest()
    {
        // Drops people left from an earlier test before the files are read below.
        ResetMemberLists();
        m_savedHome = HomeFolder;
        // Has to be set before ReadMemberFiles, and the old value saved before that, since the
        // destructor puts it back.
        HomeFolder = std::string(QV_TEST_DATA) + "/members/";
        AutoRegFilter = 0;
        LocationSource = 0;
        RulesLetter = 'A';
        ReadMemberFiles();
    }
    // Restores the globals the constructor changed, so that neither the test folder nor its people
    // reach the next test.
    ~AutoregModelTest() override
    {
        HomeFolder = m_savedHome;
        ResetMemberLists();
        AutoRegFilter = 0;
    }

    // Finds a row by the person's national name, as row numbers shift with the filter. The counter
    // nth goes down only on a row whose name fits, because && skips it otherwise; nth = 1 would
    // give the second person of that name. A missing name records a failure but does not stop the
    // test, which goes on with -1.
    int RowOf(const CAutoregModel& m, const std::string& name, int nth = 0)
    {
        for (int r = 0; r < m.RowCount(); ++r)
            if (m.Row(r).Person->Name == name && nth-- == 0)
                return r;
        ADD_FAILURE() << "no row " << name;
        return -1;
    }

    // Reads a row through Cell, so the tests compare the text the list shows, brackets included,
    // and not the data behind it.
    std::vector<std::string> Cells(const CAutoregModel& m, int row)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < kAutoRegColumns; ++c)
            cells.push_back(m.Cell(row, c));
        return cells;
    }

    std::string m_savedHome;
};

TEST_F(AutoregModelTest, RowsShowBothSidesAndBracketWhatDiffers)
{
    // Has no member number, so it can only be matched by name. The second entrant is spelt
    // otherwise than the national file and is matched by its number.
    Entrant& ash = AddTestEntrant("ASHGROVE,Pim", 1, 'F');
    ash.BirthYear = 2008;
    Entrant& kip = AddTestEntrant("DUNMORE,Kipp", 2, 'M');
    kip.IdNumber = "1000005";
    kip.BirthYear = 2010;
    kip.BirthMonth = 3;

    CAutoregModel m;
    m.Open();
    // Filter 0 lists both countries: the 9 rows that filter 1 gives and the 3 of filter 2 in later
    // tests.
    ASSERT_EQ(m.RowCount(), 12);
    EXPECT_EQ(m.HintId(), 169);
    EXPECT_TRUE(m.MarkFixesShown());
    EXPECT_EQ(m.RowToSelect(), -1);

    // Columns 2 to 6 hold the national side and 7 to 11 the entrant's. The entrant has neither
    // number, so both show as "()", an empty value that differs.
    EXPECT_THAT(Cells(m, RowOf(m, "ASHGROVE,Pim")),
                ElementsAre(" ", "U ", "ASHGROVE,Pim", "1000001", "6530011", "F", "2008", "ASHGROVE,Pim",
                            "()", "()", "F", "2008"));
    // The number agrees and stays bare, while the name and the birth date are bracketed. The
    // entrant's month 3 is shown with two digits, as "2010-03".
    EXPECT_THAT(Cells(m, RowOf(m, "DUNMORE,Kip")),
                ElementsAre(" ", "U ", "DUNMORE,Kip", "1000005", "6530033", "M", "2010-11",
                            "(DUNMORE,Kipp)", "1000005", "()", "M", "(2010-03)"));
    // Without a match the entrant's cells are empty and carry no brackets, which tells "no
    // entrant" from "entrant with an empty value".
    EXPECT_THAT(Cells(m, RowOf(m, "ABELARD,Quin")),
                ElementsAre(" ", "U?", "ABELARD,Quin", "1000009", "", "M", "2004", "", "", "", "", ""));
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows; joined, \xE9e would be read as one character code too large for a char.
    EXPECT_EQ(m.Cell(RowOf(m, "B\xC9RUBEAU,Ren\xE9" "e"), 1), "C ");
    EXPECT_EQ(m.Cell(RowOf(m, "ZELLMOOR,Ivo"), 1), "C?");
    // Two people can point at one entrant: DUNMORE,Kip is paired with it as well. The question
    // mark in column 1 therefore does not by itself mean that there is no match.
    EXPECT_EQ(m.Row(RowOf(m, "ZELLMOOR,Ivo")).Person->MatchedEntrant, &kip)
        << "a number read from last year's Canadian file matches too";
    EXPECT_EQ(m.Row(RowOf(m, "ASHGROVE,Pim")).Person->MatchedEntrant, &ash);
}

TEST_F(AutoregModelTest, MarkFixesFlagsShownDifferencesAndApplyCopiesNationalValues)
{
    Entrant& ash = AddTestEntrant("ASHGROVE,Pim", 1, 'F');     // matched by name, no number
    ash.BirthYear = 2008;
    ash.Location = "Somewhere";
    Entrant& kip = AddTestEntrant("DUNMORE,Kipp", 2, 'M');     // matched by number, spelt otherwise
    kip.IdNumber = "1000005";
    kip.BirthYear = 2010;
    kip.BirthMonth = 11;
    Entrant& lune = AddTestEntrant("CORRIVEAU,Lune", 3, 'F');  // nothing shown differs
    lune.IdNumber = "1000004";
    lune.BirthYear = 1985;
    Entrant& wren = AddTestEntrant("ESKERFIELD,Wren", 4, 'F'); // year shown "0" differs
    wren.IdNumber = "1000007";
    wren.FisNumber = "6530044";
    // Gives the check at the end a registration that applying the fixes could have lost.
    lune.Registered[0] = true;

    CAutoregModel m;
    m.Filter = 1;       // US only: leaves the Canadian namesake of Dunmore's number out
    m.BuildAutoRegList();
    ASSERT_EQ(m.RowCount(), 9);

    m_prompter.Expect(185, Answer::Ok);
    // The three are ASHGROVE for the missing numbers, DUNMORE for the spelling of the name and
    // ESKERFIELD for the birth year. CORRIVEAU agrees in what is shown and stays unflagged.
    EXPECT_EQ(m.MarkAutoRegFixes(), 3);
    EXPECT_EQ(m_prompter.Texts().back(), "Found 3 changes");
    EXPECT_EQ(m.Cell(RowOf(m, "ASHGROVE,Pim"), 0), "Mod");
    EXPECT_EQ(m.Cell(RowOf(m, "DUNMORE,Kip"), 0), "Mod");
    EXPECT_EQ(m.Cell(RowOf(m, "ESKERFIELD,Wren"), 0), "Mod");
    EXPECT_EQ(m.Cell(RowOf(m, "CORRIVEAU,Lune"), 0), " ");
    // Pending flags turn the OK button into Apply, and Ok then carries the fixes out.
    EXPECT_TRUE(m.OkIsApply());
    EXPECT_EQ(m.OkCaption(), "Apply");
    EXPECT_TRUE(AutoRegPending);

    m.Ok();
    EXPECT_EQ(ash.IdNumber, "1000001");
    EXPECT_EQ(ash.FisNumber, "6530011");
    EXPECT_EQ(ash.Location, "Somewhere") << "a location the entrant has stays";
    EXPECT_EQ(kip.Name, "DUNMORE,Kip") << "the national spelling wins";
    EXPECT_EQ(kip.BirthMonth, 11);
    EXPECT_EQ(kip.Nation, "USA");
    EXPECT_EQ(wren.BirthYear, 2009);
    // The flagged rows all have a matched entrant, so they change existing records and the count
    // stays at 4.
    EXPECT_EQ(EntrantCount, 4) << "no entrant was added";
    EXPECT_TRUE(lune.Registered[0]) << "registrations are not touched";
    EXPECT_TRUE(m.ChangedMeet());
    EXPECT_EQ(AutoRegFilter, 1) << "OK keeps the filter for the next opening";
}

TEST_F(AutoregModelTest, MarkFixesComparesBirthDatesAsDates)
{
    // The entrant's month was shown with two digits, the national one as
    // written, and compared byte for byte: "Found 1 changes" came back
    // right after the fix was applied, for ever.
    Entrant& fen = AddTestEntrant("FENWARDEN,Jory", 3, 'M');
    fen.IdNumber = "1000006";
    fen.FisNumber = "6530022";
    fen.BirthYear = 2007;
    fen.BirthMonth = 3;
    CAutoregModel m;
    m.BuildAutoRegList();
    // Equal text in both cells means no brackets: the two months are written the same way,
    // whatever form the member file uses.
    EXPECT_EQ(m.Cell(RowOf(m, "FENWARDEN,Jory"), 11), m.Cell(RowOf(m, "FENWARDEN,Jory"), 6));
    m_prompter.Expect(185, Answer::Ok);
    EXPECT_EQ(m.MarkAutoRegFixes(), 0);
    EXPECT_EQ(m_prompter.Texts().back(), "Found 0 changes");

    // A month that really differs is a fix once; applied, it is gone.
    fen.BirthMonth = 4;
    // The list is built again after the entrant is altered directly, so that its cells and matches
    // are taken from the new value.
    m.BuildAutoRegList();
    EXPECT_EQ(m.Cell(RowOf(m, "FENWARDEN,Jory"), 11), "(2007-04)");
    m_prompter.Expect(185, Answer::Ok);
    EXPECT_EQ(m.MarkAutoRegFixes(), 1);
    m.ApplyAutoRegFixes();
    EXPECT_EQ(fen.BirthMonth, 3);
    // Building and marking once more shows that a fix settles: what was applied is not found
    // again.
    m.BuildAutoRegList();
    m_prompter.Expect(185, Answer::Ok);
    EXPECT_EQ(m.MarkAutoRegFixes(), 0);
}

TEST_F(AutoregModelTest, AnUnmatchedPersonBecomesANewEntrantWithALocationFromTheMeetType)
{
    // The source is the value of LocationSource and decides which national value becomes the new
    // entrant's location.
    struct Case {
        int source;
        const char* person;
        const char* location;
        const char* nation;
    };
    const Case kCases[] = {
        {0, "ASHGROVE,Pim", "Frostvale Ski C", "USA"},  // the club, capitalised and cut
        {1, "ASHGROVE,Pim", "Eastern", "USA"},          // the division's name
        {2, "ASHGROVE,Pim", "USA", "USA"},              // the nation
        {2, "SAUVR\xD4T,\xC9mer", "CAN", "CAN"},
        {1, "SAUVR\xD4T,\xC9mer", "", "CAN"},           // no division: no location
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.person) + " source " + std::to_string(c.source));
        // Takes away the entrant of the previous pass. Otherwise the person could be matched, and
        // the row would show "Mod" and add nobody.
        ClearMeet();
        LocationSource = c.source;
        // One known location is there from the start, to show whether a new one is put in front of
        // it. An empty location must leave "Elsewhere" first.
        KnownLocations = {"Elsewhere"};
        CAutoregModel m;
        m.BuildAutoRegList();
        const int row = RowOf(m, c.person);
        m.ClickRow(row);
        EXPECT_EQ(m.Cell(row, 0), "Add");
        m.Ok();
        // An ASSERT, because the next line reads the first place of the table.
        ASSERT_EQ(EntrantCount, 1);
        const Entrant& e = *EntrantTable[0];
        EXPECT_EQ(e.Name, c.person);
        EXPECT_EQ(e.Nation, c.nation);
        EXPECT_EQ(e.Location, c.location);
        // Looks at the first character, so the empty location of the last case falls back to
        // "Elsewhere".
        EXPECT_EQ(KnownLocations.front(), *c.location ? c.location : "Elsewhere");
        for (bool r : e.Registered)
            EXPECT_FALSE(r);
    }
    // The meet is cleared only at the start of a pass, so this is still the entrant added by the
    // last case.
    const Entrant& e = *EntrantTable[0];
    EXPECT_EQ(e.IdNumber, "2000002");
    EXPECT_EQ(e.Sex, 'M');
    EXPECT_EQ(e.Group.substr(0, 1), "M");
    EXPECT_EQ(e.BirthYear, 1992);
}

TEST_F(AutoregModelTest, AQuestionMarkLocationIsReplacedAndAKnownOneNotRepeated)
{
    Entrant& ash = AddTestEntrant("ASHGROVE,Pim", 1, 'F');
    // A question mark counts as no location and gives way to the division's name, unlike the real
    // location kept in the Mark fixes test.
    ash.Location = "?";
    LocationSource = 1;
    // "Eastern" is the location to be filled in and is already second here. The list must neither
    // get it twice nor move it to the front.
    KnownLocations = {"Northern", "Eastern"};
    CAutoregModel m;
    m.BuildAutoRegList();
    m.ToggleAutoRegFix(RowOf(m, "ASHGROVE,Pim"));
    m.ApplyAutoRegFixes();
    EXPECT_EQ(ash.Location, "Eastern");
    EXPECT_THAT(KnownLocations, ElementsAre("Northern", "Eastern"));
}

TEST_F(AutoregModelTest, ToggleFindNextAndFindName)
{
    AddTestEntrant("CORRIVEAU,Lune", 1, 'F');
    CAutoregModel m;
    m.BuildAutoRegList();
    const int cor = RowOf(m, "CORRIVEAU,Lune");
    m.ClickRow(cor);
    EXPECT_EQ(m.Cell(cor, 0), "Mod");
    m.ClickRow(cor);
    EXPECT_EQ(m.Cell(cor, 0), " ") << "a second click unflags";
    // Stays set although the only flag has just been taken back: it says that flags were touched,
    // not that one is left.
    EXPECT_TRUE(AutoRegPending);

    // A click outside the rows prompts and flags nothing. Looking for a flagged row when there is
    // none also prompts, and returns -1.
    m_prompter.Expect(183, Answer::Ok);
    m.ClickRow(-1);
    m_prompter.Expect(186, Answer::Ok);
    EXPECT_EQ(m.FindNextFlagged(-1), -1);

    m.ToggleAutoRegFix(2);
    m.ToggleAutoRegFix(9);
    // The search begins at the row after the given one, so -1 starts at the top. With rows 2 and 9
    // flagged, 2 leads to 9, and both 9 and 10 run past the end and come round to 2.
    EXPECT_EQ(m.FindNextFlagged(-1), 2);
    EXPECT_EQ(m.FindNextFlagged(2), 9);
    EXPECT_EQ(m.FindNextFlagged(9), 2) << "wraps to the top";
    EXPECT_EQ(m.FindNextFlagged(10), 2);

    // FindName takes the start of a name in either case. Text that sorts after the names gives the
    // last row, and empty text gives -1.
    EXPECT_EQ(m.FindName("bram"), RowOf(m, "BRAMBLETON,Odo"));
    EXPECT_EQ(m.FindName("berub"), RowOf(m, "B\xC9RUBEAU,Ren\xE9" "e")) << "accents fold";
    EXPECT_EQ(m.FindName("zz"), m.RowCount() - 1);
    EXPECT_EQ(m.FindName(""), -1);

    UiLanguage = 1;
    // Row 9 was flagged above and has no match, so it shows the French word for "Add".
    EXPECT_EQ(m.Cell(9, 0), "Ajoutr");
    UiLanguage = 0;
}

TEST_F(AutoregModelTest, AFilterChangeOffersToApplyTheFlags)
{
    CAutoregModel m;
    m.BuildAutoRegList();
    m.ToggleAutoRegFix(RowOf(m, "ABELARD,Quin"));

    // Answering No drops the flags and still changes the filter: no entrant is added and the list
    // holds the Canadian rows.
    m_prompter.Expect(257, Answer::No);
    m.ChangeFilter(2);
    EXPECT_EQ(EntrantCount, 0);
    ASSERT_EQ(m.RowCount(), 3);
    EXPECT_EQ(m.Row(0).Person->Name, "B\xC9RUBEAU,Ren\xE9" "e");
    EXPECT_FALSE(AutoRegPending) << "the flags went with the old list";

    m.ToggleAutoRegFix(0);
    // Answering Yes applies the flag on the first Canadian row before the list is rebuilt, which
    // leaves one entrant with the nation CAN.
    m_prompter.Expect(257, Answer::Yes);
    m.ChangeFilter(0);
    EXPECT_EQ(EntrantCount, 1);
    EXPECT_EQ(EntrantTable[0]->Nation, "CAN");
    EXPECT_TRUE(m.ChangedMeet()) << "applied changes must reach the document even after a Cancel";

    m.ChangeFilter(1);      // nothing pending: no question
    EXPECT_EQ(AutoRegFilter, 0) << "only OK keeps a filter";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(AutoregModelTest, PickModeChoosesOnePerson)
{
    Entrant& edited = AddTestEntrant("CORRIVEAU,Lune", 1, 'F');
    AddTestEntrant("FENWARDEN,Jory", 2, 'M');
    CAutoregModel m;
    // The pick settings have to be in place before Open, which builds the list and finds the row
    // to select.
    m.PickMode = true;
    m.PickName = "CORRIVEAU,Lune";
    m.EditedEntrant = &edited;
    m.Open();
    EXPECT_EQ(m.HintId(), 168);
    EXPECT_FALSE(m.MarkFixesShown());
    EXPECT_EQ(m.RowToSelect(), RowOf(m, "CORRIVEAU,Lune"));

    const int cor = RowOf(m, "CORRIVEAU,Lune");
    const int ash = RowOf(m, "ASHGROVE,Pim");
    m.ClickRow(cor);                    // the edited entrant's own person: no warning
    m.ClickRow(ash);
    EXPECT_EQ(m.Cell(ash, 0), "Get");
    EXPECT_EQ(m.Cell(cor, 0), " ") << "one row at most is chosen";

    // This person is matched to an entrant other than the edited one, which is what brings the
    // warning. The click on ASHGROVE, who has no entrant, gave none.
    m_prompter.Expect(184, Answer::Ok);
    m.ClickRow(RowOf(m, "FENWARDEN,Jory"));
    EXPECT_EQ(m_prompter.Prompts().back().icon, PromptIcon::Information);
    EXPECT_EQ(m.Cell(RowOf(m, "FENWARDEN,Jory"), 0), "Get") << "the warned row stays chosen";
    EXPECT_EQ(m.Cell(ash, 0), " ");

    m.ChangeFilter(0);      // no question in pick mode, and the choice goes
    m.ClickRow(ash);
    m.Ok();
    ASSERT_NE(m.PickedPerson, nullptr);
    EXPECT_EQ(m.PickedPerson->Name, "ASHGROVE,Pim");
    EXPECT_EQ(edited.IdNumber, "") << "pick mode applies nothing";
    EXPECT_EQ(EntrantCount, 2);

    struct Case {
        const char* pick;
        int row;
    };
    // The whole name has to be equal: "A" begins ASHGROVE,Pim but selects nothing, unlike the
    // prefix search of FindName.
    const Case kCases[] = {{"A", -1}, {"ASHGROVE,Pim", 1}, {"ZZZ", -1}, {"", -1}};
    for (const Case& c : kCases) {
        m.PickName = c.pick;
        m.BuildAutoRegList();
        EXPECT_EQ(m.RowToSelect(), c.row) << c.pick;
    }
    m.PickMode = false;
    m.PickName = "CORRIVEAU,Lune";
    m.BuildAutoRegList();
    EXPECT_EQ(m.RowToSelect(), -1) << "no preselection outside pick mode";
}

TEST_F(AutoregModelTest, AFullTableRefusesNewEntrantsOnceAndStillFixesMatchedOnes)
{
    // Leaves room for exactly one more entrant, so the first new person fits and the second is
    // refused.
    while (EntrantCount < kMaxEntrants - 1)
        AddTestEntrant("FILLER,N" + std::to_string(EntrantCount), EntrantCount + 1);
    Entrant& fen = *EntrantTable[0];
    // Renames a filler, which makes the first entrant a match by name and its fix one that needs
    // no free place.
    fen.Name = "FENWARDEN,Jory";

    CAutoregModel m;
    m.BuildAutoRegList();
    m.ToggleAutoRegFix(RowOf(m, "ABELARD,Quin"));
    m.ToggleAutoRegFix(RowOf(m, "ASHGROVE,Pim"));
    m.ToggleAutoRegFix(RowOf(m, "CORRIVEAU,Lune"));
    m.ToggleAutoRegFix(RowOf(m, "FENWARDEN,Jory"));
    m_prompter.Expect(0, Answer::Ok);
    // The flags are applied in row order. ABELARD takes the last place, ASHGROVE is refused with
    // the message, CORRIVEAU is refused without a second one, and FENWARDEN is fixed. One added
    // and one changed make the 2 returned.
    EXPECT_EQ(m.ApplyAutoRegFixes(), 2);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Maximum of 500 entrants reached. Aborting!"));
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_EQ(EntrantTable[kMaxEntrants - 1]->Name, "ABELARD,Quin");
    EXPECT_EQ(fen.IdNumber, "1000006") << "a matched entrant after the refusal is still fixed";
}

// The first argument is the one shown and the second only what it is compared with. The comparison
// minds upper and lower case, and two empty texts are equal.
TEST(BracketIfDifferent, Cases)
{
    EXPECT_EQ(BracketIfDifferent("A", "A"), "A");
    EXPECT_EQ(BracketIfDifferent("", "A"), "()");
    EXPECT_EQ(BracketIfDifferent("a", "A"), "(a)");
    EXPECT_EQ(BracketIfDifferent("", ""), "");
}

TEST_F(AutoregModelTest, AddEntrantStopsAtTheLimit)
{
    while (EntrantCount < kMaxEntrants - 1)
        AddTestEntrant("N" + std::to_string(EntrantCount), 0);
    EXPECT_TRUE(CanAddEntrant());
    Entrant* last = AddEntrant();
    ASSERT_NE(last, nullptr);
    // The table owns the new entrant; the pointer returned is only a view of its last place.
    EXPECT_EQ(EntrantTable[kMaxEntrants - 1].get(), last);
    EXPECT_EQ(last->Nation, "USA");
    // CanAddEntrant refuses without a prompt, while AddEntrant shows the message and returns null.
    // The single text at the end proves that only one of them prompted.
    EXPECT_FALSE(CanAddEntrant());
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(AddEntrant(), nullptr);
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Maximum of 500 entrants reached. Aborting!"));
}

} // namespace
