#pragma once
// The federation's results document of one event and one sex: race header,
// jury, race facts and the entrants in a classified and a not-classified
// list, written through the export writer. The event is the current event.
// Also the two counts the results export asks of an event: does anybody of
// a sex have a result, and how many of a sex are entered.

#include "meet/Quorvia.h"

#include <string>
#include <string_view>

struct Entrant;

// Two-letter discipline codes by MeetEvent::SubKind.
extern const char* const SubKindAbbrevs[11];
// Race category by MeetType.
extern const char* const FisCategoryCodes[kMeetTypes];
// Jury role of each official slot of MeetEvent::Officials.
extern const char* const OfficialRoleKeys[15];
// Status of a row that is not classified, by status index.
extern const char* const ResultStatusCodes[5];

// The number of entrants whose group begins with the sex letter and who have
// a result in the current event, or in its linked qualifier (not for a duals
// event: its result is a dual heat). Not starting (-1) and not here (-4) are
// no result; not finishing and disqualified are.
int MarkResultsOfSex(char sex);
// The number of entrants of that sex registered in the current event.
int CountFinalists(char sex);

// The national member number as the document writes it: "9999999" for an
// unknown number, a leading 0 for six digits, any other number as it is.
std::string FisMemberCode(std::string_view idNumber);
// The round a duals finalist reached, by place.
const char* DualsLevel(int place);
// The runs a document reports for the current event.
int FisRunLimit(const MeetEvent& event);

// How an entrant stands in the document of the current event.
struct FisRowValue {
    double Value = 0.0;     // points, or a status as a negative value
    bool Classified = false;
    int Status = 0;         // index into ResultStatusCodes when not classified
};
FisRowValue FisResultValue(const Entrant& entrant, bool duals);

// One entrant's row in the classified list (classifiedList) or the other
// one; nothing when the entrant belongs to neither. In a duals document the
// skiers of the qualifier alone have rows only once the bracket of the sex
// has a result, and the ranks are those of the rows written.
void WriteFisResultRow(int entrantIndex, char sex, bool duals, bool classifiedList);

// The whole document of the current event for 'F' or 'M', from the
// declaration to the closing of the root element. Sorts the entrants by sex
// and result first, with places.
void WriteFisResultsDocument(char sex);
