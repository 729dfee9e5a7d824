// Text with control bytes in it (a Ctrl-Z or CR pasted from another program,
// or come in with an import) never reaches the meet through the form, the
// list's cells or the officials page, and whatever text the meet file
// writer writes reads back as it was stored. A name "AAA<Ctrl-Z>EVIL,Ann"
// used to reopen as the name "AAA", the club "Evil,Ann" and bib 0.

#include "../bench/FullMeet.h"
#include "document/Document.h"
#include "document/MeetFile.h"
#include "meet/SubText.h"
#include "setup/CellEditModel.h"
#include "setup/EntrantModel.h"
#include "setup/ChangeAllModel.h"
#include "setup/EventOfficialsModel.h"
#include "setup/MeetOptionsModel.h"
#include "setup/RegisterTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ControlCharsTest : public RegisterFixture {
protected:
    ControlCharsTest()
        : m_path((fs::temp_directory_path() /
                  ("qv-control-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".qvm"))
                     .string())
    {
        fullmeet::CQuietPrompter quiet;
        CScopedPrompter use(quiet);
        fullmeet::BuildFullMeet();
    }
    ~ControlCharsTest() override
    {
        ClearMeet();
        fs::remove(m_path);
    }

    // Saves the meet, starts a new one and opens the file again; the
    // scripted prompter fails the test on any message.
    void SaveAndReopen()
    {
        std::string why;
        ASSERT_TRUE(SaveMeetFile(m_path, &why)) << why;
        ClearMeet();
        SetNewMeetValues();
        ASSERT_EQ(LoadMeetFile(m_path), MeetReadResult::Read);
    }

    static const Entrant* EntrantNamed(const std::string& name)
    {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return EntrantTable[size_t(i)].get();
        return nullptr;
    }

    std::string m_path;
};

TEST_F(ControlCharsTest, TextsTypedOrPastedWithControlBytesSurviveSaveAndReopen)
{
    const int formRow = 76;
    ASSERT_EQ(EntrantTable[formRow]->Bib, 77);
    CEntrantModel form(formRow);
    form.Values.Name = "AAA\x1A" "EVIL,Ann";
    form.Values.Location = "Val D'Or";
    ASSERT_TRUE(form.CheckOk());
    Entrant undo;
    ASSERT_TRUE(form.ApplyToEntrant(undo));

    const int cellRow = 77;
    bool nameChanged = false;
    EXPECT_EQ(TakeCellText(*EntrantTable[cellRow], cellRow, 0, "BBB\rEVIL,Bob", nameChanged), CellVerdict::Changed);
    EXPECT_EQ(TakeCellText(*EntrantTable[cellRow], cellRow, 5, "Pine\x0B" "Ridge", nameChanged),
              CellVerdict::Changed);
    const int cellBib = EntrantTable[cellRow]->Bib;

    SetCurrentEvent(0, "ControlCharsTest", __LINE__);
    CEventOfficialsModel officials;
    officials.Names[0] = "MOSER,Eva\x1A" "Lou";
    officials.Names[1] = "KELLER,Tom\rJon";
    ASSERT_TRUE(officials.Apply());

    CMeetTitleModel title;
    title.Title = "Spring\x1A" "Cup";
    title.Location = "Vorna\r";
    title.Type = MeetType;
    title.Apply();

    CChangeAllModel everyone;
    everyone.OldLocation = "Crestmont";
    everyone.NewLocation = "Crest\x1A" "Mont";
    m_prompter.AnswerOthers(Answer::Ok);        // "n people changed"
    ASSERT_TRUE(everyone.ReplaceLocation());
    const std::string moved = EntrantTable[1]->Location;

    for (const std::string* text : {&EntrantTable[formRow]->Name, &EntrantTable[formRow]->Location,
                                    &EntrantTable[cellRow]->Name, &EntrantTable[cellRow]->Location,
                                    &MeetEvents[0].Officials[0], &MeetEvents[0].Officials[1], &MeetTitle,
                                    &MeetLocation, &EntrantTable[1]->Location})
        EXPECT_FALSE(HasControlChars(*text)) << *text;
    const std::string formName = EntrantTable[formRow]->Name;
    const std::string cellName = EntrantTable[cellRow]->Name;
    const std::string cellLocation = EntrantTable[cellRow]->Location;
    const auto names = MeetEvents[0].Officials;
    const std::string meetTitle = MeetTitle;
    const std::string meetLocation = MeetLocation;
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Abort);     // no message while saving and reopening

    SaveAndReopen();
    ASSERT_EQ(EntrantCount, 500);
    const Entrant* ann = EntrantNamed(formName);
    ASSERT_NE(ann, nullptr) << formName;
    EXPECT_EQ(ann->Location, "Val D'Or");
    EXPECT_EQ(ann->Bib, 77);
    const Entrant* bob = EntrantNamed(cellName);
    ASSERT_NE(bob, nullptr) << cellName;
    EXPECT_EQ(bob->Location, cellLocation);
    EXPECT_EQ(bob->Bib, cellBib);
    EXPECT_EQ(MeetEvents[0].Officials, names);
    EXPECT_EQ(MeetTitle, meetTitle);
    EXPECT_EQ(MeetLocation, meetLocation);
    EXPECT_EQ(EntrantTable[1]->Location, moved);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// Texts put into the meet by a way that does not clean them (an older
// copy's meet, a path yet to come) are written as RemoveControlChars gives
// them, so the file reads back without a word and with every field in place.
TEST_F(ControlCharsTest, EveryTextTheWriterWritesReadsBackAsStored)
{
    const struct {
        std::string* text;
        const char* value;
    } texts[] = {
        {&MeetTitle, "Spring\x1A" "Cup\r"},
        {&MeetLocation, "Val\x7F" "Noir"},
        {&EntrantTable[3]->Name, "CCC\x1A" "EVIL,Cat"},
        {&EntrantTable[3]->Location, "Lac\rBlanc"},
        {&EntrantTable[4]->IdNumber, "12\t34"},
        {&EntrantTable[4]->DsqReason[0], "gate\x1A"},
        {&MeetEvents[1].Title, "Aerials\nfinal"},
        {&MeetEvents[1].Officials[2], "JACQUET,Finn\x1A" "Marc"},
        {&MeetEvents[1].SiteValues[0], "3\x0B" "0"},
    };
    std::vector<std::string> expected;
    for (const auto& t : texts) {
        *t.text = t.value;
        expected.push_back(RemoveControlChars(t.value));
    }
    const std::string cat = RemoveControlChars("CCC\x1A" "EVIL,Cat");
    SaveAndReopen();
    ASSERT_EQ(EntrantCount, 500);
    EXPECT_EQ(MeetTitle, expected[0]);
    EXPECT_EQ(MeetLocation, expected[1]);
    const Entrant* e = EntrantNamed(cat);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Location, "Lac Blanc");
    EXPECT_EQ(MeetEvents[1].Title, expected[6]);
    EXPECT_EQ(MeetEvents[1].Officials[2], expected[7]);
    EXPECT_EQ(MeetEvents[1].SiteValues[0], expected[8]);
}

} // namespace
