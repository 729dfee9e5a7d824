/*
 * Checks how the text lines of a meet file are written and read: entrant lines, the keys of one
 * entrant in one event, raw archive lines, CSV helpers and score lines. Tests compare a written
 * line with its exact text, feed a line to the reader, or do both in a round trip. The code under
 * test works on globals such as EntrantTable, MeetEvents and FileVersion, so events and version
 * have to be set before a line is read. A prompt that a line should raise is queued in m_prompter
 * before the call, and the tests then check its number or text.
 */
#include "document/MeetFile.h"
#include "document/MeetFileLines.h"

#include "document/MeetFileText.h"
#include "meet/SubEvents.h"
#include "meet/SubNames.h"
#include "platform/Archive.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

namespace {

// Sets up aerials, moguls, moguls and duals in that order, so Registered[0] to Registered[3] stand
// for A1, M1, M2 and D1 in the lines below.
class EntrantLines : public MeetFixture {
protected:
    EntrantLines()
    {
        // The reader chooses the layout of a line by this version; tests of older layouts
        // overwrite it before they read.
        FileVersion = 202701;
        AddTestEvent(KindAerials);
        AddTestEvent(KindMoguls);
        AddTestEvent(KindMoguls);
        AddTestEvent(KindDuals);
    }

    // Writes the entrant line of the entrant, reads it into an empty meet with
    // the same events and returns the entrant read.
    Entrant* RoundTrip(int index)
    {
        // The line has to be made first, because the next step destroys the entrant it is made
        // from.
        std::string line = FormatEntrantLine(index);
        // References to this entrant that a test took earlier must not be used from here on.
        EntrantTable[size_t(index)].reset();
        // Closes the gap so that the used slots stay 0 to EntrantCount - 1. With three entrants
        // and index 0, slot 1 moves to 0 and slot 2 to 1.
        for (int i = index; i + 1 < EntrantCount; ++i)
            EntrantTable[size_t(i)] = std::move(EntrantTable[size_t(i + 1)]);
        // Lowered only after the shift, whose bound needs the old count.
        --EntrantCount;
        return ReadEntrantLine(line, true, true, true);
    }
};

// Each case changes a few fields of the entrant Ann with bib 7, so the rest of the line shows the
// defaults. The words are name, location, group, numbers, bib and registrations, then cost and
// paid if there are any.
TEST_F(EntrantLines, WrittenFields)
{
    struct Case {
        const char* why;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        void (*set)(Entrant&);
        const char* line;
    };
    // A one-letter group is filled up to two characters with '_', so F gives "F_" while FB stays
    // as it is. Since words count by position, an amount paid without a cost needs a 0 in the
    // place of the cost: "7 0 0 20" is bib 7, no registrations, cost 0, paid 20.
    const Case kCases[] = {
        {"an empty entrant", [](Entrant& e) { e.Name.clear(); e.Group = "?"; e.Bib = 0; }, "? ? ?_ ? 0 0"},
        {"blanks become underscores, nation after the location",
         [](Entrant& e) { e.Name = "SMITH,Mary Ann"; e.Location = "Big Sky"; e.Nation = "CAN"; },
         "SMITH,Mary_Ann Big_Sky~CAN F_ ? 7 0"},
        {"USA is not written", [](Entrant& e) { e.Location = "Vail"; e.Nation = "USA"; }, "Ann Vail F_ ? 7 0"},
        {"group with birth year and month", [](Entrant& e) { e.Group = "M"; e.BirthYear = 2010; e.BirthMonth = 3; },
         "Ann ? M_/2010-3 ? 7 0"},
        {"two-letter group", [](Entrant& e) { e.Group = "FB"; }, "Ann ? FB ? 7 0"},
        {"ID and FIS number", [](Entrant& e) { e.IdNumber = "1234567"; e.FisNumber = "99"; }, "Ann ? F_ 1234567/99 7 0"},
        {"cost alone", [](Entrant& e) { e.Cost = 50; }, "Ann ? F_ ? 7 0 50"},
        {"paid without cost", [](Entrant& e) { e.Paid = 20; }, "Ann ? F_ ? 7 0 0 20"},
        {"registrations", [](Entrant& e) { e.Registered[0] = e.Registered[2] = e.Registered[3] = true; },
         "Ann ? F_ ? 7 A1M2D1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Entrant& e = AddTestEntrant("Ann", 7);
        c.set(e);
        EXPECT_EQ(FormatEntrantLine(EntrantCount - 1), c.line);
        // Counts down first, so the index is that of the entrant just added. Every case therefore
        // starts from an empty table.
        EntrantTable[size_t(--EntrantCount)].reset();
    }
}

// Uses blanks in name and location, a nation, a birth month and both numbers, so that each joined
// word of the line has to be taken apart again.
TEST_F(EntrantLines, RoundTripKeepsEverything)
{
    Entrant& e = AddTestEntrant("DUPONT,Jean Luc", 12, 'M');
    e.Group = "M";
    e.Location = "Mont Tremblant";
    e.Nation = "CAN";
    e.BirthYear = 2009;
    e.BirthMonth = 11;
    e.IdNumber = "1234567";
    e.FisNumber = "7654321";
    e.Cost = 40;
    e.Paid = 15;
    e.Registered[1] = e.Registered[3] = true;

    Entrant* back = RoundTrip(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name, "DUPONT,Jean Luc");
    EXPECT_EQ(back->Location, "Mont Tremblant");
    EXPECT_EQ(back->Nation, "CAN");
    EXPECT_EQ(back->Group[0], 'M');
    // The line has no word of its own for the sex; the group letter M is what carries it.
    EXPECT_EQ(back->Sex, 'M');
    EXPECT_EQ(back->BirthYear, 2009);
    EXPECT_EQ(back->BirthMonth, 11);
    EXPECT_EQ(back->IdNumber, "1234567");
    EXPECT_EQ(back->FisNumber, "7654321");
    EXPECT_EQ(back->Bib, 12);
    EXPECT_EQ(back->Cost, 40);
    EXPECT_EQ(back->Paid, 15);
    EXPECT_FALSE(back->Registered[0]);
    EXPECT_TRUE(back->Registered[1]);
    EXPECT_TRUE(back->Registered[3]);
    // The code is not in the line. The reader has to compute it from the name after the
    // underscores have become blanks again.
    EXPECT_EQ(back->NameSoundex, SoundexCode("DUPONT,Jean Luc"));
    ASSERT_FALSE(KnownLocations.empty());
    // Reading also notes the location in this list, without the nation that "~CAN" added to the
    // word.
    EXPECT_EQ(KnownLocations.front(), "Mont Tremblant");
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(EntrantLines, EmptyEntrantReadsBack)
{
    // "?" marks a missing word, but it does not read back the same everywhere: name, location and
    // group keep the text "?", while the ID becomes empty.
    Entrant* e = ReadEntrantLine("? ? ?_ ? 0 0", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Name, "?");
    EXPECT_EQ(e->Location, "?");
    EXPECT_EQ(e->Group, "?");
    EXPECT_EQ(e->IdNumber, "");
    EXPECT_EQ(e->Bib, 0);
    for (bool r : e->Registered)
        EXPECT_FALSE(r);
}

// The word before the bib holds the ID and, after a '/', the FIS number. Each part is cleaned by
// itself, so a rejected FIS part leaves the ID alone.
TEST_F(EntrantLines, NumbersAreCleaned)
{
    struct Case {
        const char* numbers;
        const char* id;
        const char* fis;
    };
    const Case kCases[] = {
        {"X1234567", "1234567", ""},      // a letter before seven digits goes
        {"1234568/12.5", "1234568", ""},  // a FIS part with a point is no FIS number
        {"?", "", ""},
        {"9999999", "9999999", ""},
    };
    // Numbers the names N1, N2 and so on, because a second entrant with the same name would be
    // refused as the same person.
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.numbers);
        std::string line = "DOE,N" + std::to_string(++n) + " ? F_ " + c.numbers + " 0 0";
        Entrant* e = ReadEntrantLine(line, true, true, true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->IdNumber, c.id);
        EXPECT_EQ(e->FisNumber, c.fis);
    }
    // The placeholder never matches another entrant: both are loaded.
    EXPECT_NE(ReadEntrantLine("ROE,Other ? F_ 9999999 0 0", true, true, true), nullptr);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// The messages belong to fields: 264 to the bib, 265 to the group and 266 to the ID. The cases
// cover a bib of five digits or with a letter, a group that is too long, unknown or in lower case,
// and an ID of ten characters.
TEST_F(EntrantLines, BadFieldsAskAndCancelLoadsNothing)
{
    struct Case {
        const char* line;
        int message;
    };
    const Case kCases[] = {
        {"SMITH,Ann ? F_ ? 12345 0", 264},
        {"SMITH,Ann ? F_ ? 12a 0", 264},
        {"SMITH,Ann ? FBX ? 1 0", 265},
        {"SMITH,Ann ? X ? 1 0", 265},
        {"SMITH,Ann ? m ? 1 0", 265},
        {"SMITH,Ann ? F_ 1234567890 1 0", 266},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        // Drops the prompts of the previous case, so that Shown() below holds just the message of
        // this one.
        m_prompter.Clear();
        m_prompter.Expect(c.message, Answer::Cancel);
        EXPECT_EQ(ReadEntrantLine(c.line, true, true, true), nullptr);
        EXPECT_EQ(EntrantCount, 0);
        EXPECT_EQ(m_prompter.Shown(), std::vector<int>{c.message});
        // The prompt has to name the entrant, or the user could not tell which line of the file is
        // meant.
        EXPECT_EQ(m_prompter.Texts()[0].find("SMITH,Ann") != std::string::npos, true);
    }

    // OK goes on with bib 0, group "?", and the first 9 characters of the ID.
    m_prompter.Clear();
    // Answers prompts that were not announced, since this one line raises three of them.
    m_prompter.AnswerOthers(Answer::Ok);
    Entrant* e = ReadEntrantLine("SMITH,Ann ? X 1234567890 12345 0", true, true, true);
    ASSERT_NE(e, nullptr);
    // The bib is asked about before the group and the ID, although it stands after both in the
    // line.
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{264, 265, 266}));
    EXPECT_EQ(e->Bib, 0);
    EXPECT_EQ(e->Group, "?");
    EXPECT_EQ(e->IdNumber, "123456789");
}

// A question mark after the digits is accepted and 12 is kept, whereas "12a" above raises message
// 264.
TEST_F(EntrantLines, BibWithQuestionMarkReadsItsDigits)
{
    Entrant* e = ReadEntrantLine("SMITH,Ann ? F_ ? 12? 0", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Bib, 12);
}

// Two entrants count as the same person by ID or by name, and the outcome differs: a shared ID
// costs the newcomer the ID, a shared name keeps the newcomer out.
TEST_F(EntrantLines, SamePersonTwice)
{
    ASSERT_NE(ReadEntrantLine("SMITH,Ann ? F_ 1234567/55 1 0", true, true, true), nullptr);

    // Same ID: told, then loaded with the ID emptied.
    m_prompter.Expect(267, Answer::Ok);
    Entrant* sameId = ReadEntrantLine("JONES,Bea ? F_ 1234567 2 0", true, true, true);
    ASSERT_NE(sameId, nullptr);
    EXPECT_EQ(sameId->IdNumber, "");
    // Both persons are shown as name (ID/FIS). A missing FIS number leaves the slash, as in
    // "1234567/".
    EXPECT_EQ(m_prompter.Texts().back(), "Name or ID # for 'JONES,Bea (1234567/)' same as 'SMITH,Ann (1234567/55)' . Not loaded..");

    // Same name only: told, and not loaded.
    m_prompter.Expect(267, Answer::Ok);
    EXPECT_EQ(ReadEntrantLine("SMITH,Ann ? F_ ? 3 0", true, true, true), nullptr);
    // SMITH and JONES; the third line added nobody.
    EXPECT_EQ(EntrantCount, 2);
}

// Reads the same clashing line twice. The second reading works only because the cancelled one left
// no JONES,Bea behind, whose name would otherwise count as a duplicate.
TEST_F(EntrantLines, TakenBib)
{
    ASSERT_NE(ReadEntrantLine("SMITH,Ann ? F_ ? 5 0", true, true, true), nullptr);
    // The counter is raised before it is used, so with 300 the first bib given out is 301.
    NextMergeBib = 300;

    m_prompter.Expect(268, Answer::Cancel);
    EXPECT_EQ(ReadEntrantLine("JONES,Bea ? F_ ? 5 0", true, true, true), nullptr);
    EXPECT_EQ(EntrantCount, 1) << "a cancelled line leaves the table as it was";
    EXPECT_EQ(m_prompter.Texts().back(), "Bib number 5 used for both 'SMITH,Ann' and 'JONES,Bea'. Hit OK to fix.");

    m_prompter.Expect(268, Answer::Ok);
    Entrant* e = ReadEntrantLine("JONES,Bea ? F_ ? 5 0", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Bib, 301);
}

// While MeetFileLoading is set, the check for the same person is off, so neither message 267 nor
// the emptying of the ID may happen.
TEST_F(EntrantLines, PlainOpenLoadsEveryLine)
{
    // Two entrants of one name and number both saved: reopening the meet
    // must not drop one of them with its scores.
    MeetFileLoading = true;
    Entrant* a = ReadEntrantLine("SMITH,Ann ? F_ 1234567 1 0", true, true, true);
    Entrant* b = ReadEntrantLine("SMITH,Ann ? F_ 1234567 2 0", true, true, true);
    // The flag is a global and would change how later lines are read, so it is set back at once.
    MeetFileLoading = false;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->IdNumber, "1234567");
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// The replacement bib is itself checked against the table: from 300 the counter goes to 301, which
// SMITH,Cat holds, and then to 302.
TEST_F(EntrantLines, BibClashRenumbersToAFreeBib)
{
    ASSERT_NE(ReadEntrantLine("SMITH,Ann ? F_ ? 5 0", true, true, true), nullptr);
    ASSERT_NE(ReadEntrantLine("SMITH,Cat ? F_ ? 301 0", true, true, true), nullptr);
    NextMergeBib = 300;
    m_prompter.Expect(268, Answer::Ok);
    Entrant* e = ReadEntrantLine("JONES,Bea ? F_ ? 5 0", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Bib, 302) << "301 is taken";
}

// Reads one field in three layouts. In "AM2D" a letter without a digit means the first event of
// its kind. In "5", binary 101, bits 0 and 2 are set, which registers events 1 and 3.
TEST_F(EntrantLines, RegistrationLayouts)
{
    struct Case {
        int version;
        const char* field;
        std::array<bool, 4> registered;
    };
    const Case kCases[] = {
        {202701, "A1M2D1", {true, false, true, true}},
        {11718, "AM2D", {true, false, true, true}},   // older files: a digit only when it counts
        {202701, "5", {true, false, true, false}},    // the oldest form: bits of events 1 to 3
        {202701, "0", {false, false, false, false}},
    };
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.field);
        // Has to be set before the reading, which takes the layout from it.
        FileVersion = c.version;
        // Fresh names and bib 0 keep the checks for the same person and for a taken bib out of the
        // way; bib 0 may be shared.
        std::string line = "N" + std::to_string(++n) + " ? F_ ? 0 " + c.field;
        Entrant* e = ReadEntrantLine(line, true, true, true);
        ASSERT_NE(e, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e->Registered[size_t(i)], c.registered[size_t(i)]) << "event " << i;
    }
}

// OK skips the unknown code and goes on with the next one, so A1 after Z1 is still registered.
TEST_F(EntrantLines, UnknownEventCode)
{
    m_prompter.Expect(269, Answer::Ok);
    Entrant* e = ReadEntrantLine("SMITH,Ann ? F_ ? 0 Z1A1", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Registered[0]);
    EXPECT_EQ(m_prompter.Texts().back(), "SMITH,Ann has unknown event Z");

    // Cancel ends the line: the entrant stays with what was stored, but no
    // entrant is returned so that its block is not applied.
    m_prompter.Expect(269, Answer::Cancel);
    EXPECT_EQ(ReadEntrantLine("JONES,Bea ? F_ ? 0 Z1A1", true, true, true), nullptr);
    EXPECT_EQ(EntrantCount, 2);
    // Z1 stands before A1, so Cancel ended the line before the registration for aerials was
    // stored.
    EXPECT_FALSE(EntrantTable[1]->Registered[0]);
}

// A line that matches an entrant of the open meet by name and ID updates that entrant instead of
// adding one. Cost becomes 10 + 30 = 40 and paid 5 + 20 = 25, while the incoming bib 44 is
// ignored.
TEST_F(EntrantLines, MergeAddsMoneyAndKeepsBib)
{
    Entrant& ann = AddTestEntrant("SMITH,Ann", 9);
    ann.IdNumber = "1234567";
    ann.Cost = 10;
    ann.Paid = 5;
    MergeMode = true;
    Entrant* e = ReadEntrantLine("SMITH,Ann ? F_ 1234567 44 0 30 20", true, true, true);
    MergeMode = false;
    // The entrant already in the table is returned, not a copy.
    EXPECT_EQ(e, &ann);
    EXPECT_EQ(EntrantCount, 1);
    EXPECT_EQ(ann.Cost, 40);
    EXPECT_EQ(ann.Paid, 25);
    EXPECT_EQ(ann.Bib, 9);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(EntrantLines, FullTableAddsNobody)
{
    // Distinct names and bib 0 let the table fill up without a clash.
    for (int i = 0; i < kMaxEntrants; ++i)
        AddTestEntrant("P" + std::to_string(i), 0);
    // This message comes under number 0, so its text is what identifies it.
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(ReadEntrantLine("NEW,Comer ? F_ ? 0 0", true, true, true), nullptr);
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_EQ(m_prompter.Texts().back(), "Maximum of 500 entrants reached. Aborting!");
}

// Older lines carry more words after the registrations. The start orders come run by run with the
// events reversed, so the fourth one, 4, belongs to run 2 of event 3.
TEST_F(EntrantLines, OldLayoutOrdersAndAlternates)
{
    // The old layout has three events, so the fourth event of the fixture must not count.
    EventCount = 3;
    FileVersion = 9700;
    // Six start orders (runs 1 and 2 of events 3, 2, 1), cost, paid, four alternates.
    Entrant* e = ReadEntrantLine("SMITH,Ann ? F_ ? 4 0 1 2 3 4 5 6 10 5 1 150 -2 0", true, true, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ScoreAt(2, 0)->Order, 1);
    EXPECT_EQ(e->ScoreAt(1, 0)->Order, 2);
    EXPECT_EQ(e->ScoreAt(0, 0)->Order, 3);
    EXPECT_EQ(e->ScoreAt(2, 1)->Order, 4);
    EXPECT_EQ(e->Cost, 10);
    EXPECT_EQ(e->Paid, 5);
    EXPECT_EQ(e->Alternate[0], 1);
    // Alternates out of range, here 150 and -2, are stored as 99, while 0 still means none.
    EXPECT_EQ(e->Alternate[1], 99);
    EXPECT_EQ(e->Alternate[2], 99);
    EXPECT_EQ(e->Alternate[3], 0);
    EXPECT_TRUE(e->HasAlternate);
    EXPECT_TRUE(AlternatesEntered);

    // In this version the first alternate word packs one digit for each run: 1203 gives 1, 2, 0
    // and 3.
    FileVersion = 9600;
    Entrant* f = ReadEntrantLine("JONES,Bea ? F_ ? 0 0 0 0 0 0 0 0 0 0 1203 0 0 0", true, true, true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Alternate[0], 1);
    EXPECT_EQ(f->Alternate[1], 2);
    EXPECT_EQ(f->Alternate[2], 0);
    EXPECT_EQ(f->Alternate[3], 3);
}

// Adds a way to catch what the writer of the event keys puts into the archive.
class EventKeys : public EntrantLines {
protected:
    std::string Written(Entrant& e, int event)
    {
        CArchive archive;
        // The writer takes no archive as an argument but finds it through this global.
        CurrentArchive = &archive;
        WriteEntrantEventKeys(e, event);
        // The archive is a local variable, so the global must not point to it after the return.
        CurrentArchive = nullptr;
        return archive.Bytes();
    }
};

// Values are listed by run, and unset ones at the end are left out. An unset one in front has to
// stay as a placeholder, or the next value would move to run 1: order 4 in run 2 alone gives "0
// 4".
TEST_F(EventKeys, WrittenKeys)
{
    Entrant& e = AddTestEntrant("Ann", 3);
    e.ScoreAt(1, 0)->Order = 3;
    EXPECT_EQ(Written(e, 1), "Order/M= 3\r\n");
    e.ScoreAt(1, 0)->Order = 0;
    e.ScoreAt(1, 1)->Order = 4;
    EXPECT_EQ(Written(e, 1), "Order/M= 0 4\r\n");

    // Course 1 is written as L, 0 as R and -1, meaning none, as "?". Run 1 was never set, hence "?
    // L".
    e.ScoreAt(3, 1)->Course = 1;
    EXPECT_EQ(Written(e, 3), "Course/D= ? L\r\n");
    // Here 0 is a real course, so run 1 is written as R, and the unset run 2 drops off the end.
    e.ScoreAt(3, 0)->Course = 0;
    e.ScoreAt(3, 1)->Course = -1;
    EXPECT_EQ(Written(e, 3), "Course/D= R\r\n");

    e.Alternate[0] = 2;
    e.HeatOrSeed[0] = 5;
    e.DsqReason[0] = "gate missed";
    BibsPerEvent = true;
    e.EventBib[0] = 77;
    // The keys come in a fixed order. The reason follows its '=' without a blank, unlike the
    // number lists, because it is read back as whole text.
    EXPECT_EQ(Written(e, 0), "Alt/A= 2\r\nBibEv/A= 77\r\nSeed/A= 5\r\nDSQReason/A=gate missed\r\n");
}

// The reader gets the key in lower case with its slash, and the value just as it follows the '='.
TEST_F(EventKeys, ReadKeys)
{
    Entrant& e = AddTestEntrant("Ann", 3);
    // A leftover order that the reading has to overwrite, so that the 0 below is not merely the
    // starting value.
    e.ScoreAt(1, 1)->Order = 9;
    ReadEntrantEventKeys(&e, 1, "order/", " 3", true);
    EXPECT_EQ(e.ScoreAt(1, 0)->Order, 3);
    EXPECT_EQ(e.ScoreAt(1, 1)->Order, 0) << "a missing word gives 0";

    ReadEntrantEventKeys(&e, 3, "course/", " ? L", true);
    EXPECT_EQ(e.ScoreAt(3, 0)->Course, -1);
    EXPECT_EQ(e.ScoreAt(3, 1)->Course, 1);

    ReadEntrantEventKeys(&e, 0, "dsqreason/", "gate missed", true);
    EXPECT_EQ(e.DsqReason[0], "gate missed") << "a reason reads back whole";

    ReadEntrantEventKeys(&e, 0, "seed/", " 4", true);
    EXPECT_EQ(e.HeatOrSeed[0], 4);
    // A seed in the file also switches on heats for the event.
    EXPECT_TRUE(MeetEvents[0].HasHeats);

    ReadEntrantEventKeys(&e, 2, "bibev/", " 55", true);
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_EQ(e.EventBib[2], 55);
    // A bib for one event also replaces the general bib, which was 3.
    EXPECT_EQ(e.Bib, 55);

    // A partial import without bibs leaves them.
    ReadEntrantEventKeys(&e, 2, "bibev/", " 66", false);
    EXPECT_EQ(e.EventBib[2], 55);

    // False tells the caller that nothing was taken, be it for an unknown key or for a missing
    // entrant.
    EXPECT_FALSE(ReadEntrantEventKeys(&e, 0, "other/", "1", true));
    EXPECT_FALSE(ReadEntrantEventKeys(nullptr, 0, "alt/", "1", true));
}

// The size counts one place more than the characters returned, so 4 splits "abcdef" into "abc" and
// "def". Empty lines are skipped with LF ends but returned with CR LF ends.
TEST(ArchiveLines, LineEndsAndLimits)
{
    struct Case {
        const char* why;
        std::string bytes;
        int size;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"CR LF", "ab\r\ncd\r\n", 80, {"ab", "cd"}},
        {"LF skips empty lines", "ab\n\ncd\n", 80, {"ab", "cd"}},
        {"CR LF empty line gives 0", "ab\r\n\r\ncd", 80, {"ab", "", "cd"}},
        {"long line split", "abcdef\n", 4, {"abc", "def"}},
        {"last line without end", "ab\ncd", 80, {"ab", "cd"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CArchive a = CArchive::ForLoading(c.bytes);
        std::vector<std::string> got;
        std::string line;
        for (;;) {
            // Only a negative result means the end; 0 is an empty line and has to be collected.
            int n = ReadArchiveLine(a, line, c.size);
            if (n < 0)
                break;
            got.push_back(line);
        }
        EXPECT_EQ(got, c.lines);
    }
    // The byte 0x1A ends the input, and the "ab" before it is lost as well. The literal is in two
    // parts because c and d are hex digits and would otherwise be read into the escape.
    CArchive z = CArchive::ForLoading("ab\x1A" "cd");
    std::string line;
    EXPECT_EQ(ReadArchiveLine(z, line, 80), -1);
    // The end of the input is not an empty line.
    CArchive e = CArchive::ForLoading("\r\n");
    EXPECT_EQ(ReadArchiveLine(e, line, 80), 0);
    EXPECT_EQ(ReadArchiveLine(e, line, 80), -1);
    // An archive not opened for loading is an error of the caller and throws.
    CArchive storing;
    EXPECT_THROW(ReadArchiveLine(storing, line, 80), std::logic_error);
}

// Only pieces with text count as fields, so ",,a,,b," has two and "a,,," one. The header filter
// drops blanks and brackets but keeps bytes beyond ASCII, here 0xE9.
TEST(CsvHelpers, TwoFieldsAndHeaderChars)
{
    EXPECT_TRUE(HasTwoCsvFields("a,b"));
    EXPECT_TRUE(HasTwoCsvFields(",,a,,b,"));
    EXPECT_FALSE(HasTwoCsvFields("a,,,"));
    EXPECT_FALSE(HasTwoCsvFields(",,,"));
    EXPECT_EQ(ReduceToHeaderChars("Last Name (2)\xE9"), "LastName2\xE9");
}

} // namespace

namespace {

// Holds one event of each kind with its number of judges and a single skier with bib 12. That
// skier is entrant 0, the index given to the writer.
class ScoreLines : public MeetFixture {
protected:
    ScoreLines()
    {
        FileVersion = 202701;
        m_aerials = AddTestEvent(KindAerials, 5);
        m_moguls = AddTestEvent(KindMoguls, 5);
        m_duals = AddTestEvent(KindDuals, 7);
        m_features = AddTestEvent(KindFeatures, 3);
        MeetEvents[size_t(m_features)].Features = 3;
        m_skier = &AddTestEntrant("SMITH,Ann", 12);
    }

    // The score writer and reader take event and run from globals, so this has to come before
    // either is called.
    void Select(int event, int run = 0)
    {
        SetCurrentEvent(event, "test", __LINE__);
        CurrentRun = run;
    }

    // Looks the run up anew at each call, so it stays usable after RoundTrip, unlike a reference
    // kept from before.
    RunScore& Run() { return *m_skier->ScoreAt(CurrentEvent, CurrentRun); }

    // Writes the current run, empties it and reads the line back.
    std::string RoundTrip()
    {
        std::string line = FormatScoreLine(0);
        // Each event owns ten slots, so run 1 of event 1 is slot 10. Emptying it makes sure that
        // the values checked later come from the line.
        m_skier->Scores[size_t(CurrentEvent * 10 + CurrentRun)].reset();
        EXPECT_EQ(ReadScoreLine(m_skier, line), 1);
        return line;
    }

    int m_aerials, m_moguls, m_duals, m_features;
    Entrant* m_skier;
};

// Time and marks are written in hundredths without a point: 25.34 becomes 2534 and 3.5 becomes
// 350.
TEST_F(ScoreLines, MogulsRunRoundTrip)
{
    Select(m_moguls);
    RunScore& r = Run();
    r.TimeOrJump = 25.34;
    const double marks[5] = {3.5, 3.6, 3.4, 3.8, 3.5};
    for (int j = 0; j < 5; ++j)
        r.JudgeValues[size_t(j)] = marks[j];
    r.Air[0].Set(75, 550, 80, 600);
    r.Air[1].Set(70, 550, 85, 600);
    r.JumpCodes = "bT/S";
    // Taken before the round trip, which destroys the run that r refers to.
    const std::string airTexts = r.Air[0].Format() + " " + r.Air[1].Format();

    std::string line = RoundTrip();     // r is gone from here on
    EXPECT_EQ(line.substr(0, line.find(';')), "12 2534 350 360 340 380 350");
    EXPECT_EQ(line.substr(line.find(';')), ";ma= " + airTexts + " bT/S");

    RunScore& back = Run();
    EXPECT_NEAR(back.TimeOrJump, 25.34, 1e-9);
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(back.JudgeValues[size_t(j)], marks[j], 1e-9);
    EXPECT_EQ(back.JumpCodes, "bT/S");
    EXPECT_EQ(back.Air[0].Score1, 75);
    EXPECT_EQ(back.Air[1].Score2, 85);
    EXPECT_EQ(back.Status, 0);
    EXPECT_EQ(m_skier->HighestRunInEvent[size_t(m_moguls)], 0);
}

TEST_F(ScoreLines, EmptyAndStatusRuns)
{
    Select(m_aerials);
    EXPECT_EQ(FormatScoreLine(0), "") << "no code, no marks, no status: no line";

    Run().Status = StatusDidNotStart;
    std::string line = RoundTrip();
    // "?" stands for the missing time, and five judges without marks shrink to a single -1.
    EXPECT_EQ(line, "12 ? [DNS] -1");
    EXPECT_EQ(Run().Status, StatusDidNotStart);
    EXPECT_EQ(Run().JudgeValues[0], 0);
}

// Five equal zeros are written as one 0, and reading fills the judges that were not written with
// 0.
TEST_F(ScoreLines, AllZeroMarksStayScored)
{
    Select(m_moguls);
    for (int j = 0; j < 5; ++j)
        Run().JudgeValues[size_t(j)] = 0;
    Run().Total = 0;
    EXPECT_EQ(RoundTrip(), "12 ? 0");
    EXPECT_EQ(Run().JudgeValues[0], 0);
    EXPECT_EQ(Run().JudgeValues[4], 0) << "reloads as marks of 0, not as unscored";
}

// In duals the word after the bib is the course, and all seven marks are written out even when
// they are 0.
TEST_F(ScoreLines, DualZeroMarksAreMarks)
{
    Select(m_duals);
    for (double& v : Run().JudgeValues)
        v = 0;
    Run().Course = 1;
    EXPECT_EQ(RoundTrip(), "12 1 0 0 0 0 0 0 0");
    EXPECT_EQ(Run().Course, 1);
}

TEST_F(ScoreLines, FeaturesSections)
{
    Select(m_features);
    RunScore& r = Run();
    r.JudgeValues[0] = 50;
    r.JudgeValues[1] = 60;
    r.JudgeValues[2] = 55;
    r.Features[0].Set(0, 50);
    r.Features[0].Set(1, 60);
    r.Features[0].Set(2, 40);
    r.Features[1].Set(0, 70);
    std::string line = RoundTrip();
    // The section has one group for each judge, with the features joined by slashes. Unset
    // features at the end are left out, so judge 2 gives 70, and a judge without values gives 0.
    EXPECT_EQ(line, "12 ? 50 60 55;ba= 50/60/40 70 0");
    EXPECT_EQ(Run().Features[0].Values[2], 40);
    EXPECT_EQ(Run().Features[1].Values[0], 70);
    EXPECT_TRUE(Run().Features[2].IsEmpty());

    // One feature: no section, and reading copies each mark into feature 1.
    MeetEvents[size_t(m_features)].Features = 1;
    line = RoundTrip();
    EXPECT_EQ(line, "12 ? 50 60 55");
    EXPECT_EQ(Run().Features[1].Values[0], 60);
}

// The first word after the bib is the time in hundredths, so 2000 gives 20. Both 9999 and 0 read
// as 0, and a missing word as -1. Every case has the mark 350, which must land at judge 1 wherever
// a status code stands.
TEST_F(ScoreLines, ReadingWords)
{
    struct Case {
        const char* line;
        double time;
        int status;
    };
    const Case kCases[] = {
        {"12 9999 350", 0, 0},
        {"12 0 350", 0, 0},
        {"12 -1 350", -1, 0},
        {"12 2000 350 [XYZ]", 20, 0},   // an unknown code changes nothing
        {"12  2000\r350  ", 20, 0},      // runs of blanks and line ends separate once
        {"12 null 350", -1, 0},           // "null" is the missing word
        {"12 2000 [DNS] 350", 20, StatusDidNotStart},   // the code comes out with its blank
    };
    Select(m_moguls);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        m_skier->Scores[size_t(m_moguls * 10)].reset();
        ReadScoreLine(m_skier, c.line);
        EXPECT_NEAR(Run().TimeOrJump, c.time, 1e-9);
        EXPECT_EQ(Run().Status, c.status);
        EXPECT_NEAR(Run().JudgeValues[0], 3.5, 1e-9);
        EXPECT_EQ(Run().JudgeValues[4], 0) << "judge words not written read as 0";
    }
    EXPECT_EQ(ReadScoreLine(nullptr, "12 2000 350"), 0);
    // A line with nothing but a bib still counts as read.
    EXPECT_EQ(ReadScoreLine(m_skier, "1"), 1);
}

TEST_F(ScoreLines, OldStatusWord)
{
    Select(m_moguls);
    ReadScoreLine(m_skier, "12 2000 -1");
    EXPECT_EQ(Run().Status, 0) << "-1 is a judge without a mark";
    // Below -1 the word in the place of the first mark is a status: -3 disqualifies, bars the
    // skier from the event and leaves no negative mark behind.
    ReadScoreLine(m_skier, "12 2000 -3");
    EXPECT_EQ(Run().Status, StatusDisqualified);
    EXPECT_TRUE(m_skier->Ineligible[size_t(m_moguls)]);
    EXPECT_EQ(Run().JudgeValues[0], 0);
}

// Blanks separate the words of a line, so the writer puts '_' into a formula and marks it with
// '='. Reading it also sets the two flags of the event.
TEST_F(ScoreLines, FormulaRoundTrip)
{
    Select(m_moguls);
    RunScore& r = Run();
    r.TimeOrJump = 20;
    r.JudgeTexts.Set(0, "(1.5+1.0) - 0.3");
    r.JudgeValues[0] = 2.2;
    std::string line = FormatScoreLine(0);
    EXPECT_NE(line.find("=(1.5+1.0)_-_0.3"), std::string::npos);
    m_skier->Scores[size_t(m_moguls * 10)].reset();
    ReadScoreLine(m_skier, line);
    // Blanks come back as blanks, so the formula keeps its value.
    EXPECT_EQ(Run().JudgeTexts[0], "(1.5+1.0) - 0.3");
    EXPECT_TRUE(MeetEvents[size_t(m_moguls)].FormulasEntered);
    EXPECT_TRUE(MeetEvents[size_t(m_moguls)].DeductionsSeen);
    EXPECT_NEAR(Run().JudgeValues[0], 2.2, 1e-9);

    // Decision: every '_' of a formula reads back as a blank. The writer
    // writes blanks as '_', and a formula has no '_' of its own to keep.
    std::string typed = line;
    // 15 is the length of "(1.5+1.0)_-_0.3", so just the formula is exchanged and the rest of the
    // line stays.
    typed.replace(typed.find("(1.5+1.0)_-_0.3"), 15, "1.5_+_1.0");
    m_skier->Scores[size_t(m_moguls * 10)].reset();
    ReadScoreLine(m_skier, typed);
    EXPECT_EQ(Run().JudgeTexts[0], "1.5 + 1.0");
}

TEST_F(ScoreLines, OldFilesDivideMarks)
{
    Select(m_moguls);
    FileVersion = 9500;     // tenths, and quarter units in moguls
    ReadScoreLine(m_skier, "12 2000 35");
    // 35 tenths are 3.5, and in quarter units that is 3.5 * 4 = 14, the same as 35 / 2.5.
    EXPECT_NEAR(Run().JudgeValues[0], 35 / 2.5, 1e-9);
    FileVersion = 11000;    // quarter units in moguls
    ReadScoreLine(m_skier, "12 2000 350");
    // This version already has hundredths, so 350 is 3.5 and again gives 14.
    EXPECT_NEAR(Run().JudgeValues[0], 14, 1e-9);
}

} // namespace
