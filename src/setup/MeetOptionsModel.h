#pragma once
// The meet options sheet's first three pages: title, location and type of
// meet; the three logos; the entry fees. Each page model reads the meet
// state when it is built (the logo page when it opens) and writes it back
// in Apply. The fourth page, computer and meet options, is
// MeetOptionsModelAdv.h.

#include "meet/Quorvia.h"
#include "setup/MeetLogos.h"

#include <array>
#include <string>

// Control numbers of the meet-type radios, in the order of the meet types
// (the order of every table indexed by MeetType).
extern const int MeetTypeControlIds[kMeetTypes];

// The values a meet type gives: RulesLetter, LocationSource,
// DualRandomMode (rules 'N'), CountryVariant (rules 'C' or the Canada FIS
// Series) and SkateboardRules (rules 'S'). Only the meet type's own
// settings; the sheet's apply also re-derives paces and age classes.
void SetMeetTypeValues(int type);

// "Meet:  Options".
class CMeetTitleModel {
public:
    std::string Title;
    std::string Location;
    int Type = 0;               // the radio index, 0..19

    // From MeetTitle, MeetLocation and MeetType.
    CMeetTitleModel();

    // The title, location and type; the type's values; every moguls
    // event's automatic paces from its course length (the event selected
    // before stays selected); every entrant's age class again.
    void Apply() const;
};

// "Meet:  Logo". The files and scales of the three places, in LogoPlace
// order.
class CMeetLogoModel {
public:
    std::array<std::string, kLogoPlaces> Files;
    std::array<int, kLogoPlaces> Scales{100, 100, 100};
    bool Show = true;

    // The page opens: the values of the meet state.
    void Open();
    // A scale typed on the page: a whole number from 20 to 200, else the
    // field check's message and false (the value stays).
    bool TakeScale(int place, const std::string& text);
    // Files, scales and ShowLogos into the meet state, the changed logos
    // loaded, and LogosChanged set (the files go to the computer's
    // settings at exit).
    void Apply() const;
};

inline constexpr int kFeeEdits = 7;

// The fees for 1 to 15 events from the fees typed for 1 to 7: in order of
// the number of events, a fee of 0 becomes the fee for one event fewer plus
// the fee for one event.
std::array<int, kMaxEvents> FillEventFees(const std::array<int, kFeeEdits>& typed);

// "MEET:  Cost".
class CMeetCostModel {
public:
    // The seven edits, fees for 1 to 7 events.
    std::array<std::string, kFeeEdits> FeeTexts;

    // From EventFees[0..6].
    CMeetCostModel();

    // Reads the seven texts (an empty one is 0; anything but a whole
    // number is refused with "Enter an integer."), fills the blanks and
    // shows the result in the texts. False when a text was refused.
    bool FillBlanks();
    // "Update present skiers": the blanks filled, then every entrant
    // registered in n > 0 events costs the fee for n events, at once (the
    // meet is marked changed). Shows how many people and the sum, or
    // string 341 when there is no fee for one event. False when a text was
    // refused.
    bool UpdatePresentSkiers();
    // The blanks filled, then all 15 fees into EventFees. False when a
    // text was refused (nothing is stored).
    bool Apply();

    const std::array<int, kMaxEvents>& Fees() const { return m_fees; }

private:
    std::array<int, kMaxEvents> m_fees{};
};
