// The one-person form: the checks of the fields as they are left, the
// member list's offers, Fill from database, OK, and the store into the
// entrant.

#include "setup/EntrantModel.h"

#include "meet/SubNames.h"
#include "setup/RegisterTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The reader gets its columns from this line, so each data row needs its commas in step with it:
// after the club, seven commas lead to the FIS column.
const char* const kHeader = "Type,Last,First,Div,Member,Sex,Born,Club,Status,DM,R,HP,BA,R,FIS";

// Members read here come from two lists, so the tests can compare how a US and a Canadian person
// are treated.
class EntrantForm : public RegisterFixture {
protected:
    // One US person, Ann Smith, and one Canadian, Luc Tremblay.
    static void ReadMembers()
    {
        // The row carries values that need work on the way in: "2005-3" must split into year 2005
        // and month 3, and "FIS77 extra" must end up as FIS77.
        std::istringstream us(std::string(kHeader) +
                              "\nP,Smith,Ann,E,1234567,F,2005-3,big mountain club,,,,,,,FIS77 extra\n");
        // A failed ASSERT leaves this helper but not the test that called it. Tests that need a
        // person therefore check the lookup or the fill again themselves.
        ASSERT_TRUE(ReadMemberStream(us, MemberFileCurrent));
        std::istringstream can(std::string(kHeader) + "\nP,Tremblay,Luc,Q,7654321,M,2001,Mont Club,,,,,,,\n");
        ASSERT_TRUE(ReadMemberStream(can, MemberFileCanada));
    }
};

// Without a comma the last word is taken as the surname and moved to the front; with a comma the
// order stands. The surname goes to capitals, the first name gets a capital letter, and the result
// is cut at 50 characters.
TEST_F(EntrantForm, NameIsTurnedAndCapitalised)
{
    EXPECT_EQ(NormalizeEntrantName("ann smith"), "SMITH,Ann");
    EXPECT_EQ(NormalizeEntrantName("smith,ann"), "SMITH,Ann");
    EXPECT_EQ(NormalizeEntrantName(std::string(60, 'a')).size(), 50u);
}

// Two separate comparisons run when the name is left. An exact match with another entrant refuses
// the name with message 12, while a match by sound is merely listed, with a question mark after
// it, and LeaveName still returns true.
TEST_F(EntrantForm, NameOfAnotherEntrantIsRefusedAndLookAlikesListed)
{
    Entrant& read = AddTestEntrant("SMYTH,Anne", 1);
    read.NameSoundex = SoundexCode(read.Name);   // as the meet-file reader leaves it
    AddTestEntrant("SMITHE,Ann", 2);    // added in this run: no Soundex, never listed
    AddTestEntrant("JONES,Bo", 3);

    CEntrantModel form;
    form.Values.Name = "ann smith";
    EXPECT_TRUE(form.LeaveName());
    EXPECT_EQ(form.Values.Name, "SMITH,Ann");
    EXPECT_THAT(form.SimilarNames(), ElementsAre("SMYTH,Anne?"));

    m_prompter.Expect(12, Answer::Ok);
    form.Values.Name = "bo jones";
    EXPECT_FALSE(form.LeaveName());
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(12));

    // Row 2 is JONES,Bo. Since the form knows its own row, finding that name there is no
    // duplicate.
    CEntrantModel own(2);
    EXPECT_TRUE(own.LeaveName()) << "an entrant keeps its own name";
}

// Leaving the name looks the person up in the member list and copies values into fields that are
// still empty. No message is needed because nothing typed is lost.
TEST_F(EntrantForm, MemberValuesFillEmptyFieldsWithoutAsking)
{
    ReadMembers();
    // Source 0 takes the club as location. "big mountain club" is capitalised and cut to 15
    // characters, which gives "Big Mountain Cl".
    LocationSource = 0;
    CEntrantModel form;
    form.Values.Name = "Ann Smith";
    ASSERT_TRUE(form.LeaveName());
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    EXPECT_EQ(form.Values.IdNumber, "1234567");
    EXPECT_EQ(form.Values.FisNumber, "FIS77");
    EXPECT_EQ(form.Values.Sex, "F");
    EXPECT_EQ(form.Values.BirthYear, 2005);
    EXPECT_EQ(form.Values.BirthMonth, 3);
    EXPECT_EQ(form.Values.Location, "Big Mountain Cl");
    // Filling must be off again once the copy is done. If it stayed on, LeaveMemberNo would let
    // any number through unchecked.
    EXPECT_FALSE(form.Filling);
}

// A typed value that differs from the member list is replaced after a Yes and kept after a No.
// Equality ignoring case, an unknown sex and a typed location raise no question, so two scripted
// answers cover the whole form.
TEST_F(EntrantForm, MemberValuesThatDisagreeAreOffered)
{
    ReadMembers();
    CEntrantModel form;
    form.Values.Name = "SMITH,Ann";
    form.Values.IdNumber = "1111111";
    form.Values.FisNumber = "fis77";    // equal ignoring case: not offered
    form.Values.Sex = "?";              // "?" is replaced without asking
    form.Values.BirthYear = 2004;
    form.Values.Location = "Home";
    m_prompter.Expect(219, Answer::No);
    m_prompter.Expect(220, Answer::Yes);
    ASSERT_TRUE(form.LeaveName());
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("National# field disagrees with national. Change from '1111111' to '1234567'?",
                            "Year field disagrees with national. Change from '2004' to '2005'?"));
    EXPECT_EQ(form.Values.IdNumber, "1111111");
    EXPECT_EQ(form.Values.Sex, "F");
    EXPECT_EQ(form.Values.BirthYear, 2005);
    // The month was never typed and comes along with the member's year once that is accepted.
    EXPECT_EQ(form.Values.BirthMonth, 3);
    EXPECT_EQ(form.Values.Location, "Home") << "a location typed stays";
}

// The setting picks the text: 0 the club, 1 the name of the division, 2 the nation. Division
// letter E gives "Eastern", while Luc's entry has no division text and gives an empty string.
TEST_F(EntrantForm, MemberLocationBySource)
{
    ReadMembers();
    const CDrovnaPerson* ann = FindPersonByName("SMITH,Ann");
    const CDrovnaPerson* luc = FindPersonByName("TREMBLAY,Luc");
    // Both pointers are dereferenced in the loop below, so a failed lookup has to end the test
    // here.
    ASSERT_TRUE(ann && luc);
    struct Case { int source; const CDrovnaPerson* person; const char* location; };
    const Case kCases[] = {
        {0, ann, "Big Mountain Cl"}, {1, ann, "Eastern"}, {2, ann, "USA"}, {2, luc, "CAN"}, {1, luc, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.location);
        LocationSource = c.source;
        EXPECT_EQ(MemberLocationText(*c.person), c.location);
    }
}

// The placeholder 9999999 turns into "?" when the field is left, and Ann holding the same
// placeholder is no conflict.
TEST_F(EntrantForm, MemberNumberField)
{
    AddTestEntrant("SMITH,Ann", 1).IdNumber = "9999999";
    CEntrantModel form;
    form.Values.IdNumber = "9999999";
    EXPECT_TRUE(form.LeaveMemberNo());
    EXPECT_EQ(form.Values.IdNumber, "?");

    form.Values.IdNumber = "12";
    // While member values are being copied in, the field's check is skipped, so even "12" passes.
    // With the flag off again the same text raises question 223.
    form.Filling = true;
    EXPECT_TRUE(form.LeaveMemberNo()) << "not checked while member values are copied in";
    form.Filling = false;
    m_prompter.Expect(223, Answer::No);
    EXPECT_FALSE(form.LeaveMemberNo());
}

// The bib text is passed along because, with bibs by sex, a bib that is free for men can be taken
// among women. Bib 12 passes for "male", then fails with message 15 when the sex becomes "f",
// since Ann holds it there.
TEST_F(EntrantForm, SexIsOneLetterAndChangingItChecksTheBibAgain)
{
    BibsPerSex = true;
    AddTestEntrant("SMITH,Ann", 12, 'F');
    CEntrantModel form;
    form.Values.Sex = "male";
    EXPECT_EQ(form.LeaveSex("12"), CEntrantModel::SexVerdict::Ok);
    EXPECT_EQ(form.Values.Sex, "M");

    m_prompter.Expect(15, Answer::Ok);
    form.Values.Sex = "f";
    EXPECT_EQ(form.LeaveSex("12"), CEntrantModel::SexVerdict::BibTaken);

    m_prompter.Expect(221, Answer::Ok);
    // An unknown letter gives its own verdict with message 221. Empty text is no error: it becomes
    // "?".
    form.Values.Sex = "x";
    EXPECT_EQ(form.LeaveSex("12"), CEntrantModel::SexVerdict::BadSex);
    form.Values.Sex = "";
    EXPECT_EQ(form.LeaveSex("0"), CEntrantModel::SexVerdict::Ok);
    EXPECT_EQ(form.Values.Sex, "?");
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(15, 221));
}

// The two events deliberately give Ann different bibs, 5 and 8. A check of another event has to
// look at that event's bibs and then bring back those of the current one, because Entrant::Bib
// carries the bibs of the current event.
TEST_F(EntrantForm, EventBibIsCheckedAmongThatEventsBibs)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    BibsPerEvent = true;
    Entrant& ann = AddTestEntrant("SMITH,Ann", 5);
    RegisterTestEntrant(ann, 0, 5);
    RegisterTestEntrant(ann, 1, 8);
    // Makes the first event's bibs the working ones, the state that the last line expects to find
    // again.
    SetCurrentEvent(0, "test", 1);

    CEntrantModel form;
    EXPECT_TRUE(form.LeaveEventBib(0, "8")) << "8 is free in the first event";
    m_prompter.Expect(15, Answer::Ok);
    EXPECT_FALSE(form.LeaveEventBib(1, "8"));
    EXPECT_EQ(ann.Bib, 5) << "the current event's bibs are working again";
}

// Taking a person is all or nothing. Message 227 warns of a changed name, and Cancel there leaves
// the form as it was. Unlike the fill on leaving the name, Ok overwrites a typed location as well.
TEST_F(EntrantForm, FillFromDatabase)
{
    ReadMembers();
    LocationSource = 1;
    const CDrovnaPerson* ann = FindPersonByName("SMITH,Ann");
    ASSERT_TRUE(ann);

    CEntrantModel form;
    form.Values.Name = "SMITH,Anna";
    m_prompter.Expect(227, Answer::Cancel);
    EXPECT_FALSE(form.TakePerson(*ann));
    EXPECT_EQ(form.Values.Name, "SMITH,Anna");
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Name changed from SMITH,Anna to SMITH,Ann"));

    m_prompter.Clear();
    m_prompter.Expect(227, Answer::Ok);
    form.Values.Location = "Home";
    EXPECT_TRUE(form.TakePerson(*ann));
    EXPECT_EQ(form.Values.Name, "SMITH,Ann");
    EXPECT_EQ(form.Values.IdNumber, "1234567");
    EXPECT_EQ(form.Values.Nation, "USA");
    EXPECT_EQ(form.Values.BirthYear, 2005);
    EXPECT_EQ(form.Values.BirthMonth, 3);
    EXPECT_EQ(form.Values.Location, "Eastern") << "the member's location replaces a typed one";

    // A member number another entrant holds: nothing is taken.
    AddTestEntrant("OTHER,One", 4).IdNumber = "1234567";
    // A fresh form, whose name is still empty, shows that the refusal with message 16 comes before
    // any value is written.
    CEntrantModel second;
    m_prompter.Clear();
    m_prompter.Expect(16, Answer::Ok);
    EXPECT_FALSE(second.TakePerson(*ann));
    EXPECT_EQ(second.Values.Name, "");
}

// The three tries run in order: no name gives 17, a name held by another entrant gives 12, a free
// name passes without a message. Passing also puts the form's location at the front of the known
// ones.
TEST_F(EntrantForm, OkNeedsAFreeName)
{
    AddTestEntrant("SMITH,Ann", 1);
    KnownLocations = {"Old"};
    CEntrantModel form;
    m_prompter.Expect(17, Answer::Ok);
    EXPECT_FALSE(form.CheckOk());
    form.Values.Name = "SMITH,Ann";
    m_prompter.Expect(12, Answer::Ok);
    EXPECT_FALSE(form.CheckOk());
    form.Values.Name = "SMITH,Bea";
    form.Values.Location = "Vail";
    EXPECT_TRUE(form.CheckOk());
    EXPECT_THAT(KnownLocations, ElementsAre("Vail", "Old"));
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(17, 12));
}

// With no location given, an empty field or "?" is filled from the nation field. The stored nation
// is put in capitals, but the location takes the text as typed, so "sui" gives SUI and sui. An
// empty nation is stored as USA and leaves the location empty, because there is no typed text to
// copy.
TEST_F(EntrantForm, StoreUnderNationalRules)
{
    MeetType = 11;
    RulesLetter = 'N';
    struct Case { const char* nation; const char* location; const char* storedNation; const char* storedLocation; };
    const Case kCases[] = {
        {"SUI", "", "SUI", "SUI"},
        {"sui", "?", "SUI", "sui"},     // the form's nation text as typed
        {"", "", "USA", ""},
        {"CAN", "Whistler", "CAN", "Whistler"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nation);
        Entrant e;
        CEntrantModel form;
        form.Values.Name = "SMITH,Ann";
        form.Values.Nation = c.nation;
        form.Values.Location = c.location;
        form.StoreToEntrant(e);
        EXPECT_EQ(e.Nation, c.storedNation);
        EXPECT_EQ(e.Location, c.storedLocation);
    }
}

// The store derives the group and the class label from sex and birth year: a woman of 14 falls
// into F15, and her group is the sex letter followed by the class letter. Replacing an existing
// bib by 0 is announced with message 314.
TEST_F(EntrantForm, StoreGroupAgeClassRegistrationsAndBib)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    MeetType = 0;   // with age classes
    Entrant e;
    e.Bib = 12;
    CEntrantModel form;
    form.Values.Name = "SMITH,Ann";
    form.Values.Sex = "F";
    form.Values.BirthYear = 2012;   // 14 in the year the classes count from
    form.Values.Registered[1] = true;
    form.Values.Bib = 0;
    form.Cost.Cost = 40;
    m_prompter.Expect(314, Answer::Ok);   // a bib becomes 0
    form.StoreToEntrant(e);
    EXPECT_EQ(e.Group, "FE");
    EXPECT_EQ(e.ClassLabel, "F15");
    EXPECT_EQ(e.Sex, 'F');
    EXPECT_FALSE(e.Registered[0]);
    EXPECT_TRUE(e.Registered[1]);
    EXPECT_EQ(e.Bib, 0);
    EXPECT_EQ(e.Cost, 40);
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(314));

    // Without a birth year there is no class, so the second letter of the group goes. Bib 3 is not
    // 0, so message 314 is not scripted again.
    form.Values.BirthYear = 0;
    form.Values.Sex = "?";
    form.Values.Bib = 3;
    form.StoreToEntrant(e);
    EXPECT_EQ(e.Group, "?") << "no class: the group keeps its first letter";
    EXPECT_EQ(e.Sex, '?');
}

// With bibs per event the single bib field does not count: 99 is dropped, and the entrant's
// working bib comes from slot 1, the current event. The bibs of the other events are stored too.
TEST_F(EntrantForm, StoreWithBibsPerEventTakesTheCurrentEventsBib)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    BibsPerEvent = true;
    SetCurrentEvent(1, "test", 1);
    Entrant e;
    CEntrantModel form;
    form.Values.Name = "SMITH,Ann";
    form.Values.Bib = 99;
    form.Values.EventBibs[0] = 4;
    form.Values.EventBibs[1] = 7;
    form.StoreToEntrant(e);
    EXPECT_EQ(e.Bib, 7);
    EXPECT_EQ(e.EventBib[0], 4);
}

// Each successful apply copies the entrant as it was into the argument before writing. The second
// apply reuses the same object, so it then holds the state between the two applies, still with sex
// F.
TEST_F(EntrantForm, ApplyKeepsTheOldValuesAndRecalculatesOnlyForANewSex)
{
    const int ev = AddTestEvent(KindMoguls);
    Entrant& ann = AddTestEntrant("SMITH,Ann", 1, 'F');
    RegisterTestEntrant(ann, ev);
    // A run total that no recalculation would leave standing.
    ann.ScoreAt(ev, 0)->Total = 999.0;

    CEntrantModel form(0);
    form.Values.Location = "Vail";
    Entrant undo;
    ASSERT_TRUE(form.ApplyToEntrant(undo));
    EXPECT_EQ(ann.Location, "Vail");
    EXPECT_EQ(undo.Location, "");
    EXPECT_EQ(ann.ScoreAt(ev, 0)->Total, 999.0) << "no recalculation without a new sex";

    CEntrantModel change(0);
    // The sex decides how runs are scored here, so this change recalculates, and the impossible
    // total of 999 must disappear.
    change.Values.Sex = "M";
    ASSERT_TRUE(change.ApplyToEntrant(undo));
    EXPECT_EQ(ann.Sex, 'M');
    EXPECT_EQ(undo.Sex, 'F');
    EXPECT_NE(ann.ScoreAt(ev, 0)->Total, 999.0) << "a new sex recalculates every event";

    // There is no row 5, so the form has no entrant to store into and the apply returns false.
    CEntrantModel none(5);
    EXPECT_FALSE(none.ApplyToEntrant(undo));
}

TEST_F(EntrantForm, AFormFollowsItsEntrantWhenTheTableIsSortedMeanwhile)
{
    // Anything that re-sorts the table while the form is open (a change
    // hook, a refresh) must not make the form store into another entrant.
    AddTestEntrant("BROWN,Bea", 2);
    AddTestEntrant("ADAMS,Al", 1);
    // The form is opened on BROWN,Bea in row 0. After the swap she stands in row 1, and OwnIndex
    // has to find her there; a remembered row number would store "Vail" into ADAMS,Al.
    CEntrantModel form(0);
    std::swap(EntrantTable[0], EntrantTable[1]);
    form.Values.Location = "Vail";
    EXPECT_EQ(form.OwnIndex(), 1);
    Entrant undo;
    ASSERT_TRUE(form.ApplyToEntrant(undo));
    EXPECT_EQ(EntrantTable[1]->Location, "Vail");
    EXPECT_EQ(EntrantTable[0]->Location, "");
    EXPECT_TRUE(form.CheckOk()) << "its own name is no duplicate at its new index";
}

} // namespace
