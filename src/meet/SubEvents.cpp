/*
 * Appends events to the shared MeetEvents table, names and codes them, and moves bibs between
 * entrants and events. AddEventOfSubKind builds on AddEventOfKind, and both end in MakeEventCodes,
 * which recomputes every code from the event order. The bib functions work on EntrantTable, whose
 * slots may be empty, and follow the switches BibsPerSex and BibsPerEvent.
 */
#include "meet/SubEvents.h"

#include "meet/Quorvia.h"

#include <string_view>

const char* const KindNames[8] = {"Aerials",  "AcroSki",  "Moguls",   "Duals",
                                  "BigAir",   "Halfpipe", "Features", "Training"};
const int KindToSubKind[8] = {SubAerials, SubOther,     SubMoguls, SubDuals,
                              SubSlopestyle, SubHalfPipe, SubBigAir, SubTraining};

namespace {

constexpr std::string_view kSuffixChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

char KindLetterOf(int kind)
{
    return kind >= 0 && kind <= KindTraining ? KindLetters[kind] : '?';
}

char SubKindLetterOf(int subKind)
{
    return subKind >= 0 && subKind <= SubNone ? SubKindLetters[subKind] : '?';
}

bool ValidEvent(int event) { return event >= 0 && event < kMaxEvents; }

} // namespace

std::string EventSuffix(int n)
{
    // Position 35 gives "Z" and 36 gives nothing. Callers here pass a count of earlier events plus
    // one, so their suffixes start at "2".
    if (n < 1 || size_t(n) >= kSuffixChars.size())
        return {};
    return std::string(1, kSuffixChars[size_t(n)]);
}

bool AddEventOfKind(int kind)
{
    if (EventCount < 0 || EventCount >= kMaxEvents || kind < 0 || kind > KindTraining)
        return false;
    MeetEvent& ev = MeetEvents[size_t(EventCount)];
    ev.Kind = kind;
    ev.Title = KindNames[kind];
    ev.SubKind = KindToSubKind[kind];
    int sameKind = 0;
    // EventCount is still the old count, so the new event does not count itself: with two Moguls
    // present the third is titled "Moguls3".
    for (int i = 0; i < EventCount; ++i)
        if (MeetEvents[size_t(i)].Kind == kind)
            ++sameKind;
    if (sameKind > 0)
        ev.Title += EventSuffix(sameKind + 1);
    ev.TitleCopy = ev.Title;
    // Must come before MakeEventCodes, which visits only slots below EventCount and would leave
    // the new event without codes.
    ++EventCount;
    ev.PaceMale = 5.0;
    ev.PaceFemale = 5.0;
    MakeEventCodes();
    return true;
}

bool AddEventOfSubKind(int kind, int subKind)
{
    // The sub-kind is tested before the event is added, so a refusal leaves the list as it was.
    if (subKind < 0 || subKind > SubNone || !AddEventOfKind(kind))
        return false;
    const int index = EventCount - 1;
    MeetEvent& ev = MeetEvents[size_t(index)];
    ev.SubKind = subKind;
    ev.Title = SubKindNames[UiLanguage == 1 ? 1 : 0][subKind];
    int sameSubKind = 0;
    // The new event is already inside EventCount here and has to be left out by its index.
    for (int i = 0; i < EventCount; ++i)
        if (i != index && MeetEvents[size_t(i)].SubKind == subKind)
            ++sameSubKind;
    if (sameSubKind > 0)
        ev.Title += EventSuffix(sameSubKind + 1);
    // The codes built inside AddEventOfKind used the default sub-kind's letter, so they are
    // rebuilt for the chosen one.
    MakeEventCodes();
    return true;
}

void MakeEventCodes()
{
    // Kinds 4 and 7 share the letter T, and so do sub-kinds 1 and 8: they
    // count together because the count looks at the letters, not the kinds.
    for (int i = 0; i < EventCount && i < kMaxEvents; ++i) {
        MeetEvent& ev = MeetEvents[size_t(i)];
        const char k = KindLetterOf(ev.Kind);
        const char s = SubKindLetterOf(ev.SubKind);
        int nk = 0;
        int ns = 0;
        // Events before i already carry their new codes from this pass, which is why the walk must
        // go upward. The first event with a letter gets the bare letter, and two earlier ones give
        // the suffix "3". A user code set by other means is overwritten.
        for (int j = 0; j < i; ++j) {
            const MeetEvent& before = MeetEvents[size_t(j)];
            if (!before.KindCode.empty() && before.KindCode[0] == k)
                ++nk;
            if (!before.UserCode.empty() && before.UserCode[0] == s)
                ++ns;
        }
        ev.KindCode = std::string(1, k) + (nk > 0 ? EventSuffix(nk + 1) : std::string());
        ev.UserCode = std::string(1, s) + (ns > 0 ? EventSuffix(ns + 1) : std::string());
        ev.UserCodeCopy = ev.UserCode;
    }
}

Entrant* FindEntrantByBib(int bib, char sex, const Entrant* skip, int start)
{
    if (bib == 0 || start < 0)
        return nullptr;
    for (int i = start; i < EntrantCount && i < kMaxEntrants; ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        if (!e || e == skip || e->Bib != bib)
            continue;
        // Without BibsPerSex a bib is unique across both sexes, so the sex argument is ignored.
        if (BibsPerSex && e->Sex != sex)
            continue;
        return e;
    }
    return nullptr;
}

Entrant* FindEntrantByBibExcept(int bib, char sex, int skipIndex, int start)
{
    // A skip index past the table is what a person not yet added passes:
    // nobody is skipped then, so his bib is still checked against everyone.
    const Entrant* skip = skipIndex >= 0 && skipIndex < EntrantCount && skipIndex < kMaxEntrants
                              ? EntrantTable[size_t(skipIndex)].get()
                              : nullptr;
    return FindEntrantByBib(bib, sex, skip, start);
}

int UseEventBibs(int event)
{
    if (!BibsPerEvent || !ValidEvent(event))
        return 0;
    // This overwrites the working bibs: changes not yet saved with StoreEventBibs are lost.
    for (int i = 0; i < EntrantCount; ++i)
        if (Entrant* e = EntrantTable[size_t(i)].get())
            e->Bib = e->EventBib[size_t(event)];
    // The count includes empty slots, so it can exceed the number of bibs set.
    return EntrantCount;
}

int UseCurrentEventBibs()
{
    return UseEventBibs(CurrentEvent);
}

void StoreEventBibs(int event)
{
    if (!ValidEvent(event))
        return;
    for (int i = 0; i < EntrantCount; ++i)
        if (Entrant* e = EntrantTable[size_t(i)].get())
            e->EventBib[size_t(event)] = e->Bib;
}
