#pragma once
// The rest of one entrant's registration, behind the "Cost & Alt" dialog of
// the one-person form: total cost and paid, and per event an alternate
// number and a heat (or, in dual moguls, a seed). The form owns one; nothing
// reaches the entrant before the form itself is accepted.

#include "meet/Quorvia.h"

#include <array>
#include <string>
#include <string_view>

// Set once message 366 has been shown in this run of the program.
extern bool HeatsMessageShown;

// The text of an entrant's heat or seed in an event: dual moguls the seed
// ("%i"); an event with heats the heat number "1" to "9" (value 0 to 8,
// held to that range); any other event an empty text.
std::string HeatOrSeedText(int event, int value);

// Reads a typed heat or seed; -1 when refused. Dual moguls: the leading
// number (none gives 0), refused below 0. Other events: exactly one
// character '1' to '9' gives 0 to 8; '2' to '9' also give the event heats at
// once (and mark the meet changed when it had none).
int ParseHeatOrSeed(int event, std::string_view text);

class CCostModel {
public:
    int Cost = 0;
    int Paid = 0;
    std::array<int, kMaxEvents> Alternate{};
    std::array<std::string, kMaxEvents> HeatText;   // as shown and typed
    std::array<int, kMaxEvents> HeatValue{};        // as taken by the checks

    void LoadFromEntrant(const Entrant& entrant);
    // A new entrant: all numbers 0, each heat text that of value 0.
    void Clear();

    // The check of a heat field that loses the focus: message 188 and false
    // when the text is refused (the value taken before stays); otherwise the
    // value is taken.
    bool CheckHeatField(int event, std::string_view text);

    // Cost and paid; the alternates of the meet's events (0 where the entrant
    // is registered) with HasAlternate and AlternatesEntered; message 366 the
    // first time in a run that a heat changes; the heats.
    void StoreToEntrant(Entrant& entrant) const;
};
