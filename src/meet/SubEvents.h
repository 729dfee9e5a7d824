#pragma once
// Growing the event list and the codes that name its events, and the bib
// helpers: find an entrant by bib, and move bibs between the working bib
// (Entrant::Bib) and the per-event bibs (Entrant::EventBib).

#include <string>

struct Entrant;

// Event-kind names by EventKind ("Aerials" ... "Training"), and the default
// sub-kind of each kind.
extern const char* const KindNames[8];
extern const int KindToSubKind[8];

// The suffix at position n of "0123456789AB...Z": the event with n - 1
// earlier events of the same kind, sub-kind or letter gets EventSuffix(n), so
// the second gets "2" and the tenth "A". Positions past Z give nothing; the
// event table holds 15.
std::string EventSuffix(int n);

// Appends an event of an EventKind in slot EventCount: its kind title (with a
// suffix when earlier events have the kind), its default sub-kind, pace times
// 5.0, then the codes of every event are rebuilt. A 16th event, or a kind
// outside 0..7, is refused (false) and nothing changes.
bool AddEventOfKind(int kind);

// AddEventOfKind, then the chosen sub-kind and its title in UiLanguage (with
// a suffix when other events have the sub-kind); TitleCopy keeps the kind
// title. False when refused.
bool AddEventOfSubKind(int kind, int subKind);

// Rebuilds MeetEvent::KindCode (the event's meet-file section) and
// MeetEvent::UserCode / UserCodeCopy (its short name) of every event, in
// event order: the letter of the kind or sub-kind, plus a suffix counting
// the earlier events whose code begins with the same letter.
void MakeEventCodes();

// The first entrant at index start or later that is not skip, whose working
// bib is bib and, when BibsPerSex is on, whose sex is sex. Null for bib 0 and
// for a start outside the entrant table.
Entrant* FindEntrantByBib(int bib, char sex, const Entrant* skip, int start);
// The same with the entrant to skip given by its table index; an index that
// names no entrant (-1 for none) skips nobody.
Entrant* FindEntrantByBibExcept(int bib, char sex, int skipIndex, int start);

// When BibsPerEvent is on, every working bib becomes the entrant's bib of
// that event and the entrant count is returned; otherwise (or for an index
// outside the event table) nothing happens and 0 is returned.
int UseEventBibs(int event);
int UseCurrentEventBibs();

// Every working bib is copied into the entrant's bib of that event, whatever
// BibsPerEvent says.
void StoreEventBibs(int event);
