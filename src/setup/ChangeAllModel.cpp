/*
 * Works directly on the global meet tables, so a change is in the entrants as soon as its method
 * returns. Each change first checks the choices and asks its question, so a refusal or Cancel
 * leaves before the meet is written. It then walks the entrants through ForEachEntrant, counts
 * those it really alters, and ends in ReportChanged, which shows the count and resets the choices.
 * Bib copies must also keep the working bibs and BibCheckEvent in step with the bibs stored per
 * event.
 */
#include "setup/ChangeAllModel.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "resources/Strings.h"

#include <algorithm>

namespace {

// An index must be below both the number of events in use and the size of the event arrays. The -1
// that FillLists sets for a meet without events fails here.
bool ValidEvent(int event) { return event >= 0 && event < EventCount && event < kMaxEvents; }

template <class F>
void ForEachEntrant(F&& f)
{
    // A table slot may hold no entrant, so f is called for non-null pointers only.
    for (int i = 0; i < EntrantCount; ++i)
        if (Entrant* e = EntrantTable[size_t(i)].get())
            f(*e);
}

} // namespace

std::vector<std::string> CChangeAllModel::LocationItems()
{
    std::vector<std::string> items = KnownLocations;
    // Sorts a copy, so KnownLocations keeps its own order.
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return CompareFoldedTextNoCase(a, b) < 0;
    });
    return items;
}

std::vector<std::string> CChangeAllModel::EventItems()
{
    std::vector<std::string> items;
    for (int k = 0; k < EventCount && k < kMaxEvents; ++k)
        items.push_back(MeetEvents[size_t(k)].Title);
    return items;
}

std::vector<std::string> CChangeAllModel::BibTargetItems()
{
    std::vector<std::string> items{LoadResString(212)};
    for (std::string& title : EventItems())
        items.push_back(std::move(title));
    return items;
}

bool CChangeAllModel::BibGroupShown() { return BibsPerEvent; }

void CChangeAllModel::FillLists()
{
    const std::vector<std::string> locations = LocationItems();
    OldLocation = locations.empty() ? std::string() : locations.front();
    NewLocation = OldLocation;
    const int first = EventCount > 0 ? 0 : -1;
    MergeFromIndex = MergeToIndex = BibFromIndex = first;
    BibToIndex = 0;
}

void CChangeAllModel::ReportChanged(int count)
{
    m_lastCount = count;
    AskIdf(218, Buttons::Ok, count);
    // This overwrites the choices, so a caller must be done with the locations and indexes before
    // it reports.
    FillLists();
}

bool CChangeAllModel::ReplaceLocation()
{
    // No control byte enters the meet (a pasted Ctrl-Z or CR would end or
    // split entrant lines of the meet file).
    if (HasControlChars(NewLocation))
        NewLocation = RemoveControlChars(NewLocation);
    if (NewLocation.empty()) {
        AskId(213);
        return false;
    }
    if (NewLocation == OldLocation) {
        AskId(214);
        return false;
    }
    int count = 0;
    ForEachEntrant([&](Entrant& e) {
        // The match is exact, so a spelling that differs only in case stays as it is. An empty
        // OldLocation matches the entrants without a location.
        if (e.Location == OldLocation) {
            e.Location = NewLocation;
            ++count;
        }
    });
    auto old = std::find(KnownLocations.begin(), KnownLocations.end(), OldLocation);
    if (old != KnownLocations.end())
        KnownLocations.erase(old);
    // A new name that was already known is not added again, so the two locations become one entry.
    if (std::find(KnownLocations.begin(), KnownLocations.end(), NewLocation) == KnownLocations.end())
        KnownLocations.insert(KnownLocations.begin(), NewLocation);
    ReportChanged(count);
    return true;
}

bool CChangeAllModel::MergeRegistration()
{
    if (MergeFromIndex == MergeToIndex) {
        AskId(215);
        return false;
    }
    int count = 0;
    if (ValidEvent(MergeFromIndex) && ValidEvent(MergeToIndex)) {
        const size_t from = size_t(MergeFromIndex), to = size_t(MergeToIndex);
        ForEachEntrant([&](Entrant& e) {
            // The registration in the source event stays, and people already in the target are not
            // counted. With 10 in the source, 4 of them also in the target, the count is 6.
            if (e.Registered[from] && !e.Registered[to]) {
                e.Registered[to] = true;
                ++count;
            }
        });
    }
    ReportChanged(count);
    return true;
}

void CChangeAllModel::ReloadWorkingBibs()
{
    // The list works on the current event's bibs: bibs copied into that
    // event must be the ones it edits, or its next edit writes the old
    // ones back.
    if (BibsPerEvent && ValidEvent(CurrentEvent))
        UseEventBibs(CurrentEvent);
}

bool CChangeAllModel::CopyBibs()
{
    if (BibToIndex == 0)
        return CopyBibsToAllEvents();
    const int target = BibToIndex - 1;
    const int source = BibFromIndex;
    if (target == source) {
        AskId(215);
        return false;
    }
    int count = 0;
    if (ValidEvent(target) && ValidEvent(source)) {
        bool targetHasBibs = false;
        ForEachEntrant([&](Entrant& e) { targetHasBibs |= e.EventBib[size_t(target)] != 0; });
        if (targetHasBibs && AskId(216, Buttons::OkCancel) != Answer::Ok)
            return false;
        ForEachEntrant([&](Entrant& e) {
            // A bib of 0 is copied like any other, so a person without a bib in the source loses
            // the one in the target.
            const int bib = e.EventBib[size_t(source)];
            if (e.EventBib[size_t(target)] != bib) {
                e.EventBib[size_t(target)] = bib;
                ++count;
            }
        });
        if (BibCheckEvent == target)
            BibCheckEvent = -1;
        if (target == CurrentEvent)
            ReloadWorkingBibs();
    }
    ReportChanged(count);
    return true;
}

bool CChangeAllModel::CopyBibsToAllEvents()
{
    const int events = std::min(EventCount, kMaxEvents);
    bool anyBib = false;
    ForEachEntrant([&](Entrant& e) {
        for (int k = 0; k < events; ++k)
            anyBib |= e.EventBib[size_t(k)] != 0;
    });
    if (anyBib && AskId(217, Buttons::OkCancel) != Answer::Ok)
        return false;
    int count = 0;
    const int source = BibFromIndex;
    if (ValidEvent(source)) {
        ForEachEntrant([&](Entrant& e) {
            bool changed = false;
            const int bib = e.EventBib[size_t(source)];
            for (int k = 0; k < events; ++k) {
                if (e.EventBib[size_t(k)] != bib) {
                    e.EventBib[size_t(k)] = bib;
                    changed = true;
                }
            }
            // A person counts once, however many events changed: bib 12 written over three other
            // bibs adds 1, not 3.
            count += changed ? 1 : 0;
        });
    }
    BibCheckEvent = -1;
    ReloadWorkingBibs();
    ReportChanged(count);
    return true;
}
