#pragma once
// "Enter one person": the values of the one-person form (CNameDlg) and the
// rules behind it. The dialog moves its controls into the values, calls the
// check of the field that lost the focus, and shows the values again; the
// model names what is wrong through the prompter and, once the form is
// accepted, stores it into the entrant.

#include "meet/Quorvia.h"
#include "setup/CostModel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CDrovnaPerson;

// The form's fields.
struct EntrantFormValues {
    std::string Name;           // "LAST,First"
    std::string IdNumber;       // national member number
    std::string FisNumber;
    std::string Sex = "?";      // "M", "F" or "?"
    int BirthYear = 0;
    int BirthMonth = 0;
    std::string Location;
    std::string Nation;         // at most 3 characters
    int Bib = 0;
    std::array<bool, kMaxEvents> Registered{};
    std::array<int, kMaxEvents> EventBibs{};
};

// The longest name the form takes.
inline constexpr std::size_t kFormNameMax = 50;

// Where the form puts the focus when it opens (the focus table); values
// outside 0..20 count as 0.
enum EntrantFocus : int {
    FocusName = 0,
    FocusMemberNo = 1,
    FocusLocation = 3,
    FocusFirstEvent = 4,    // 4..18: the check box of event 1..15
    FocusRow19 = 19,
    FocusBib = 20,
};

// The name as the form leaves it: cut to the form's length, "First Last"
// turned into "Last,First", capitals up to the comma.
std::string NormalizeEntrantName(std::string_view typed, std::size_t maxLength = kFormNameMax);

// The location a member's record gives under the meet type's rule
// (LocationSource): 0 the club, 1 the division's name, 2 the nation.
std::string MemberLocationText(const CDrovnaPerson& person);
// "USA" for a person of the US member files, "CAN" for the Canadian ones.
std::string MemberNationText(const CDrovnaPerson& person);

class CEntrantModel {
public:
    // A form for the entrant at that index of EntrantTable, or -1 for a new
    // entrant (values and Cost & Alt cleared).
    explicit CEntrantModel(int entrantIndex = -1);

    EntrantFormValues Values;
    CCostModel Cost;
    int EntrantIndex = -1;
    int FocusField = FocusName;
    bool BibLocked = false;
    // Member-list values are being copied in: the member-number check
    // does not run.
    bool Filling = false;

    void LoadFromEntrant(const Entrant& entrant);

    // The entrant's index now (the table may have been sorted while the
    // form was open), -1 for a new entrant or one no longer in the table.
    int OwnIndex() const;

    // Under the 'N' rules only: the FIS number and the nation.
    static bool FisShown();
    static bool NationShown();
    static bool MonthShown();
    // Per-event bib edits in place of the one bib.
    bool EventBibsShown() const;

    // The checks of the fields that lose the focus; false when refused (the
    // field gets the focus back). They read and may rewrite Values.
    //
    // Name: normalised; a name another entrant has is refused (12); look-
    // alikes by Soundex are listed; a person of the member list with this
    // name offers its values (219, 220), and gives an empty location.
    bool LeaveName();
    const std::vector<std::string>& SimilarNames() const { return m_similar; }
    // Member number: "", "?" and the placeholder show as "?"; others are
    // checked. Skipped while Filling.
    bool LeaveMemberNo();
    bool LeaveBirthYear();
    // Sex: empty is "?", a longer text keeps its first letter in capitals;
    // anything but M, F or ? is refused (221). A good sex runs the bib check
    // again (a bib may be shared only between sexes).
    enum class SexVerdict { Ok, BadSex, BibTaken };
    SexVerdict LeaveSex(std::string_view bibText);
    bool LeaveBib(std::string_view text);
    // The bib of one event, checked among that event's bibs.
    bool LeaveEventBib(int event, std::string_view text);
    void LeaveLocation();

    // "Fill from database": the chosen person's values, after the member-
    // number check and the questions for a changed name (227) or number
    // (228). False when nothing was taken.
    bool TakePerson(const CDrovnaPerson& person);

    // OK: an empty name (17) or one another entrant has (12) keeps the form
    // open; otherwise a new location joins KnownLocations and true.
    bool CheckOk();

    // Stores the form into the entrant, in the order the entrant's values
    // depend on each other, the Cost & Alt values last.
    void StoreToEntrant(Entrant& entrant) const;

    // An accepted form for an existing entrant: the entrant as it was into
    // undoCopy, the form stored, every event recalculated when the sex letter
    // changed. False when the index names no entrant.
    bool ApplyToEntrant(Entrant& undoCopy) const;

private:
    bool OfferMemberText(const std::string& label, std::string& field, const std::string& text);
    bool OfferMemberNumber(const std::string& label, int& field, int number);

    std::vector<std::string> m_similar;
    const Entrant* m_entrant = nullptr;     // compared, never followed, until found in the table
};
