/*
 * Builds small meets in the program's global tables, which is why the constructor and the
 * destructor both call ClearMeet. Events and entrants are appended at EventCount and EntrantCount,
 * and the index AddTestEvent returns is what registers an entrant in that event.
 */
#include "support/MeetFixture.h"

namespace {

const char* const kKindTitles[] = {"Aerials", "AcroSki", "Moguls", "Duals",
                                   "BigAir", "Halfpipe", "Features", "Training"};
// Indexed by kind, in the order of kKindTitles: kind 2, Moguls, gets sub-kind 3.
const int kKindToSubKind[] = {0, 9, 3, 4, 6, 5, 7, 8};

} // namespace

MeetFixture::MeetFixture() : m_usePrompter(m_prompter)
{
    ClearMeet();
}

MeetFixture::~MeetFixture()
{
    // Before the meet is emptied: what the test scripted must have been
    // shown by then.
    m_prompter.CheckScriptDone();
    ClearMeet();
}

int MeetFixture::AddTestEvent(int kind, int judges)
{
    EXPECT_LT(EventCount, kMaxEvents);
    EXPECT_TRUE(kind >= 0 && kind <= KindTraining);
    const int index = EventCount++;
    MeetEvent& ev = MeetEvents[size_t(index)];
    ev.Kind = kind;
    ev.SubKind = kKindToSubKind[kind];
    ev.Judges = judges;
    // Earlier events of the same kind number the new one: the first Moguls has no suffix, the
    // second becomes "Moguls 2" and its codes end in 2.
    int sameKind = 0;
    for (int i = 0; i < index; ++i)
        if (MeetEvents[size_t(i)].Kind == kind)
            ++sameKind;
    const std::string suffix = sameKind ? std::to_string(sameKind + 1) : std::string();
    ev.Title = kKindTitles[kind] + (suffix.empty() ? std::string() : " " + suffix);
    ev.TitleCopy = ev.Title;
    ev.KindCode = KindLetters[kind] + suffix;
    ev.UserCode = SubKindLetters[ev.SubKind] + suffix;
    ev.UserCodeCopy = ev.UserCode;
    return index;
}

Entrant& MeetFixture::AddTestEntrant(const std::string& name, int bib, char sex)
{
    EXPECT_LT(EntrantCount, kMaxEntrants);
    // The slot owns the entrant, so the reference returned lasts only until the slot lets it go.
    auto& slot = EntrantTable[size_t(EntrantCount++)];
    slot = std::make_unique<Entrant>();
    slot->Name = name;
    slot->Bib = bib;
    slot->Sex = sex;
    slot->Group = std::string(1, sex);
    return *slot;
}

void MeetFixture::RegisterTestEntrant(Entrant& entrant, int event, int eventBib)
{
    entrant.Registered[size_t(event)] = true;
    entrant.EventBib[size_t(event)] = eventBib ? eventBib : entrant.Bib;
}
