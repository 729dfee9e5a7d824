/*
 * Holds the values of one entrant's form apart from the entrant table until the form is accepted.
 * The field checks work on Values and put clashes to the operator; member-list data comes in
 * through LeaveName, which offers single values, or TakePerson, which replaces them together.
 * CheckOk has to pass before StoreToEntrant or ApplyToEntrant is called, because those two test
 * neither for an empty name nor for duplicates. The duplicate checks leave out the entrant's own
 * row, which OwnIndex finds.
 */
#include "setup/EntrantModel.h"

#include "meet/SubEvents.h"
#include "meet/SubNames.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/Recalc.h"
#include "setup/EntrantChecks.h"
#include "setup/MemberList.h"
#include "setup/RegisterModel.h"

#include <algorithm>

namespace {

// Also false for an index in range whose slot is empty, so a caller may follow the pointer after
// true.
bool InTable(int index) { return index >= 0 && index < EntrantCount && EntrantTable[size_t(index)]; }

std::string FirstLetterOf(std::string_view sex)
{
    if (sex.empty())
        return "?";
    return std::string(1, ChangeLetterCase(sex[0], true));
}

// The month of a member's "YYYY-M" birth text; 0 without a '-'.
bool BornMonth(const std::string& born, int& month)
{
    // "1985-7" gives month 7. Without a dash, month keeps the value it had.
    const auto dash = born.find('-');
    if (dash == std::string::npos)
        return false;
    month = LeadingNumber(std::string_view(born).substr(dash + 1));
    return true;
}

} // namespace

std::string NormalizeEntrantName(std::string_view typed, std::size_t maxLength)
{
    // The cut comes before the reordering, so for a long "First Last" it is the end of the last
    // name that is lost.
    std::string name(typed.substr(0, maxLength));
    ToLastCommaFirst(name);
    CapitaliseName(name, NameUpperThenCapitals);
    return name;
}

std::string MemberNationText(const CDrovnaPerson& person) { return person.UsList ? "USA" : "CAN"; }

std::string MemberLocationText(const CDrovnaPerson& person)
{
    switch (LocationSource) {
    case 0: return CapitaliseShortName(person.Club);
    case 1: return DivisionName(person.Division);
    case 2: return MemberNationText(person);
    default: return {};
    }
}

CEntrantModel::CEntrantModel(int entrantIndex) : EntrantIndex(entrantIndex)
{
    // An index that names no entrant leaves m_entrant null; OwnIndex then gives -1 and the form
    // acts as one for a new entrant.
    if (InTable(entrantIndex)) {
        m_entrant = EntrantTable[size_t(entrantIndex)].get();
        LoadFromEntrant(*m_entrant);
    } else {
        Cost.Clear();
    }
}

int CEntrantModel::OwnIndex() const
{
    if (!m_entrant)
        return -1;
    // The remembered index counts only if it still leads to the same object; otherwise the row is
    // searched for by address.
    if (InTable(EntrantIndex) && EntrantTable[size_t(EntrantIndex)].get() == m_entrant)
        return EntrantIndex;
    return EntrantRowOf(m_entrant);
}

void CEntrantModel::LoadFromEntrant(const Entrant& entrant)
{
    Values.Name = entrant.Name;
    Values.IdNumber = entrant.IdNumber;
    Values.FisNumber = entrant.FisNumber;
    Values.Location = entrant.Location;
    Values.Nation = entrant.Nation;
    Values.Sex = (entrant.Sex == 'M' || entrant.Sex == 'F') ? std::string(1, entrant.Sex) : "?";
    Values.BirthYear = entrant.BirthYear;
    Values.BirthMonth = entrant.BirthMonth;
    Values.Bib = entrant.Bib;
    Values.Registered = entrant.Registered;
    // Without per-event bibs the array is not loaded, and StoreToEntrant does not write it either,
    // so the entrant's own bibs per event survive an edit.
    if (BibsPerEvent)
        Values.EventBibs = entrant.EventBib;
    Cost.LoadFromEntrant(entrant);
}

bool CEntrantModel::FisShown() { return RulesLetter == 'N'; }
bool CEntrantModel::NationShown() { return RulesLetter == 'N'; }
bool CEntrantModel::MonthShown() { return SkateboardRules; }
bool CEntrantModel::EventBibsShown() const { return BibsPerEvent && !BibLocked; }

bool CEntrantModel::OfferMemberText(const std::string& label, std::string& field, const std::string& text)
{
    // A list value that differs from the field only in case is not worth a question. An empty or
    // "?" field is filled silently, and a real value is replaced only after Yes.
    if (text.empty() || UpperCase1252(text) == UpperCase1252(field))
        return false;
    if (field.empty() || field == "?" ||
        AskIdf(219, Buttons::YesNo, label.c_str(), field.c_str(), text.c_str()) == Answer::Yes) {
        field = text;
        return true;
    }
    return false;
}

bool CEntrantModel::OfferMemberNumber(const std::string& label, int& field, int number)
{
    if (number <= 0 || number == field)
        return false;
    // 0 means unknown and is filled without asking; a field of 1985 against a list value of 1986
    // asks question 220.
    if (field == 0 || AskIdf(220, Buttons::YesNo, label.c_str(), field, number) == Answer::Yes) {
        field = number;
        return true;
    }
    return false;
}

bool CEntrantModel::LeaveName()
{
    Values.Name = NormalizeEntrantName(Values.Name);
    if (Values.Name.empty())
        return true;

    m_similar.clear();
    const int own = OwnIndex();
    const std::string soundex = SoundexCode(Values.Name);
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* other = EntrantTable[size_t(i)].get();
        if (i == own || !other)
            continue;
        // An exact match refuses at once: the member list is not consulted, and m_similar holds
        // only the look-alikes met before this row.
        if (other->Name == Values.Name) {
            AskId(12);
            return false;
        }
        // Entrants without a stored code are passed over, since they would match any name whose
        // own code is empty.
        if (!other->NameSoundex.empty() && other->NameSoundex == soundex)
            m_similar.push_back(other->Name + "?");
    }

    if (const CDrovnaPerson* person = FindPersonByName(Values.Name)) {
        // LeaveMemberNo passes at once while this is set, so losing the focus to one of the
        // questions below does not start a check halfway through the copying. It has to be cleared
        // afterwards, or member numbers would stay unchecked.
        Filling = true;
        OfferMemberText("National#", Values.IdNumber, person->MemberNo);
        OfferMemberText("FIS#", Values.FisNumber, person->FisNo);
        OfferMemberText(LoadResString(48), Values.Sex, person->Sex);
        // LeadingNumber stops at the dash, so "1985-7" offers the year 1985 here and the month 7
        // below.
        OfferMemberNumber(LoadResString(49), Values.BirthYear, LeadingNumber(person->Born));
        int month = 0;
        if (BornMonth(person->Born, month))
            OfferMemberNumber(LoadResString(50), Values.BirthMonth, month);
        if (Values.Location.empty())
            Values.Location = MemberLocationText(*person);
        Filling = false;
    }
    return true;
}

bool CEntrantModel::LeaveMemberNo()
{
    if (Filling)
        return true;
    const std::string& number = Values.IdNumber;
    if (number.empty() || number == "?" || number == kPendingMemberNo) {
        Values.IdNumber = "?";
        return true;
    }
    return CheckMemberNoText(number, OwnIndex(), Values.Nation);
}

bool CEntrantModel::LeaveBirthYear()
{
    // Works on a copy because CheckBirthYear widens its argument even when it then refuses it: a
    // typed 25 stays 25 in Values.
    int year = Values.BirthYear;
    if (!CheckBirthYear(year))
        return false;
    Values.BirthYear = year;
    return true;
}

CEntrantModel::SexVerdict CEntrantModel::LeaveSex(std::string_view bibText)
{
    const std::string sex = FirstLetterOf(Values.Sex);
    if (sex != "M" && sex != "F" && sex != "?") {
        AskId(221);
        return SexVerdict::BadSex;
    }
    // Stored before the bib check and kept even when the verdict is BibTaken, so a following
    // LeaveBib compares with the new letter.
    Values.Sex = sex;
    return CheckBibText(bibText, OwnIndex(), Values.Sex) ? SexVerdict::Ok : SexVerdict::BibTaken;
}

bool CEntrantModel::LeaveBib(std::string_view text) { return CheckBibText(text, OwnIndex(), Values.Sex); }

bool CEntrantModel::LeaveEventBib(int event, std::string_view text)
{
    if (event < 0 || event >= kMaxEvents)
        return true;
    // The bibs of this event are switched in for the check only. The result is held until the
    // current event's bibs are back; returning in between would leave later checks on the wrong
    // event's bibs.
    UseEventBibs(event);
    const bool ok = CheckBibText(text, OwnIndex(), Values.Sex);
    UseCurrentEventBibs();
    return ok;
}

void CEntrantModel::LeaveLocation()
{
    if (!Values.Location.empty())
        Values.Location = CapitaliseShortName(Values.Location);
}

bool CEntrantModel::TakePerson(const CDrovnaPerson& person)
{
    const std::string nation = MemberNationText(person);
    // Every refusal and question comes before the first write, so Cancel leaves the form as it
    // was. The nation tested is the record's, not the form's, so a person of the Canadian files
    // skips the number check.
    if (!CheckMemberNoText(person.MemberNo, OwnIndex(), nation))
        return false;
    if (!Values.Name.empty() && Values.Name != person.Name &&
        AskIdWithText(227, Values.Name + LoadResString(51) + person.Name, Buttons::OkCancel) != Answer::Ok)
        return false;
    if (!Values.IdNumber.empty() && Values.IdNumber != person.MemberNo &&
        AskIdWithText(228, Values.IdNumber + LoadResString(51) + person.MemberNo, Buttons::OkCancel) !=
            Answer::Ok)
        return false;

    Values.Name = person.Name;
    Values.IdNumber = person.MemberNo;
    Values.FisNumber = person.FisNo;
    Values.Nation = nation;
    Values.Sex = person.Sex;
    Values.BirthYear = LeadingNumber(person.Born);
    BornMonth(person.Born, Values.BirthMonth);
    // A record that gives no location leaves the form's own location in place.
    const std::string location = MemberLocationText(person);
    if (!location.empty())
        Values.Location = CapitaliseShortName(location);
    return true;
}

bool CEntrantModel::CheckOk()
{
    // No control byte enters the meet (a Ctrl-Z or CR pasted into a field
    // would end or split the entrant's line of the meet file).
    for (std::string* text : {&Values.Name, &Values.IdNumber, &Values.FisNumber, &Values.Location, &Values.Nation})
        if (HasControlChars(*text))
            *text = RemoveControlChars(*text);
    // Cut after the control bytes are gone, so they do not use up the length; the test for an
    // empty name follows both and refuses a name made only of control bytes.
    if (Values.Name.size() > kFormNameMax)
        Values.Name.resize(kFormNameMax);
    if (Values.Name.empty()) {
        AskId(17);
        return false;
    }
    if (NameInUse(Values.Name, OwnIndex())) {
        AskId(12);
        return false;
    }
    const std::string& location = Values.Location;
    // The comparison is exact, so another spelling or case counts as a new location. New ones go
    // to the front of the list.
    if (!location.empty() && std::find(KnownLocations.begin(), KnownLocations.end(), location) == KnownLocations.end())
        KnownLocations.insert(KnownLocations.begin(), location);
    return true;
}

void CEntrantModel::StoreToEntrant(Entrant& entrant) const
{
    entrant.Name = RemoveControlChars(Values.Name);
    entrant.IdNumber = RemoveControlChars(Values.IdNumber);
    entrant.FisNumber = RemoveControlChars(Values.FisNumber);

    const std::string nation = UpperCase1252(RemoveControlChars(Values.Nation));
    entrant.Nation = nation.empty() ? "USA" : nation;
    std::string location = RemoveControlChars(Values.Location);
    if (RulesLetter == 'N' && (location.empty() || location == "?"))
        location = Values.Nation;
    entrant.Location = location;
    entrant.BirthYear = Values.BirthYear;
    entrant.BirthMonth = Values.BirthMonth;

    // Group starts as the bare sex letter, AssignAgeClass runs once the birth year is stored, and
    // Sex is then read back from the first character of Group. Keep this order, so that Sex and
    // Group agree.
    entrant.Group = FirstLetterOf(Values.Sex);
    entrant.AssignAgeClass();
    entrant.Sex = entrant.Group.empty() ? '?' : entrant.Group[0];

    entrant.Registered = Values.Registered;
    int bib = Values.Bib;
    if (BibsPerEvent) {
        entrant.EventBib = Values.EventBibs;
        // With per-event bibs the single bib follows the current event: with CurrentEvent 2 and
        // EventBibs[2] = 45, SetEntrantBib gets 45 whatever Values.Bib holds. Without a current
        // event Values.Bib is used.
        if (CurrentEvent >= 0 && CurrentEvent < kMaxEvents)
            bib = entrant.EventBib[size_t(CurrentEvent)];
    }
    SetEntrantBib(entrant, bib);
    Cost.StoreToEntrant(entrant);
}

bool CEntrantModel::ApplyToEntrant(Entrant& undoCopy) const
{
    const int index = OwnIndex();
    if (index < 0)
        return false;
    Entrant& entrant = *EntrantTable[size_t(index)];
    // The old letter and the undo copy both have to be taken before StoreToEntrant overwrites the
    // entrant.
    const char sexBefore = entrant.Sex;
    undoCopy.CopyFrom(entrant);
    StoreToEntrant(entrant);
    if (entrant.Sex != sexBefore)
        RecalcAllEvents();
    return true;
}
