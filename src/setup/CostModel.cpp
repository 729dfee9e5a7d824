/*
 * Carries cost, paid, alternates and heats between an entrant and a form. LoadFromEntrant or Clear
 * fills the model, CheckHeatField takes each typed heat through ParseHeatOrSeed, and
 * StoreToEntrant writes the values back. Parsing has one effect outside the model: a heat of 2 or
 * more can switch on the event's heats at once.
 */
#include "setup/CostModel.h"

#include "meet/MeetChanged.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "setup/EntrantChecks.h"

#include <algorithm>

bool HeatsMessageShown = false;

namespace {

bool IsEvent(int event) { return event >= 0 && event < kMaxEvents; }

} // namespace

std::string HeatOrSeedText(int event, int value)
{
    if (!IsEvent(event))
        return {};
    const MeetEvent& slot = MeetEvents[size_t(event)];
    if (slot.Kind == KindDuals)
        return FormatC("%i", value);
    // Values count from 0 and the text from 1: 0 shows as "1", while 12 is held to 8 and shows as
    // "9".
    if (slot.HasHeats)
        return std::string(1, char('1' + std::clamp(value, 0, 8)));
    return {};
}

int ParseHeatOrSeed(int event, std::string_view text)
{
    if (!IsEvent(event))
        return -1;
    MeetEvent& slot = MeetEvents[size_t(event)];
    if (slot.Kind == KindDuals) {
        const int seed = LeadingNumber(text);
        return seed < 0 ? -1 : seed;
    }
    if (text.size() != 1)
        return -1;
    const char c = ChangeLetterCase(text[0], true);
    if (c < '1' || c > '9')
        return -1;
    if (c >= '2' && !slot.HasHeats) {
        slot.HasHeats = true;
        // The event's heats are part of the meet even when the form is then
        // cancelled, so the document must know it changed.
        MarkMeetChanged();
    }
    return c - '1';
}

void CCostModel::LoadFromEntrant(const Entrant& entrant)
{
    Cost = entrant.Cost;
    Paid = entrant.Paid;
    Alternate = entrant.Alternate;
    HeatValue = entrant.HeatOrSeed;
    for (int e = 0; e < kMaxEvents; ++e)
        HeatText[size_t(e)] = HeatOrSeedText(e, HeatValue[size_t(e)]);
}

void CCostModel::Clear()
{
    Cost = 0;
    Paid = 0;
    Alternate.fill(0);
    HeatValue.fill(0);
    for (int e = 0; e < kMaxEvents; ++e)
        HeatText[size_t(e)] = HeatOrSeedText(e, 0);
}

bool CCostModel::CheckHeatField(int event, std::string_view text)
{
    if (!IsEvent(event))
        return true;
    // The typed text is kept even when it is refused, while HeatValue still holds the last
    // accepted number, which is the one StoreToEntrant writes.
    HeatText[size_t(event)] = std::string(text);
    const int value = ParseHeatOrSeed(event, text);
    if (value < 0) {
        AskId(188);
        return false;
    }
    HeatValue[size_t(event)] = value;
    return true;
}

void CCostModel::StoreToEntrant(Entrant& entrant) const
{
    entrant.Cost = Cost;
    entrant.Paid = Paid;

    const int events = std::clamp(EventCount, 0, kMaxEvents);
    bool any = false;
    for (int e = 0; e < events; ++e) {
        const size_t i = size_t(e);
        // A registration wins over an alternate number, so entrant.Registered must be up to date
        // before this runs.
        entrant.Alternate[i] = entrant.Registered[i] ? 0 : Alternate[i];
        any = any || entrant.Alternate[i] != 0;
    }
    entrant.HasAlternate = any;
    if (any)
        AlternatesEntered = true;

    // The comparison has to come before the assignment below, which makes both sides equal.
    if (HeatValue != entrant.HeatOrSeed && !HeatsMessageShown) {
        HeatsMessageShown = true;
        AskId(366, Buttons::Ok, PromptIcon::Information);
    }
    entrant.HeatOrSeed = HeatValue;
}
