#pragma once
// The manual dual seeding dialog without its window: the seeds of one sex
// of the current event, typed by bib or name, and their ranks on OK.

#include <string>
#include <vector>

struct Entrant;

struct DualSeedRow {
    std::string Seed;       // "%7.2f"
    std::string Group;
    std::string Bib;
    std::string Name;
    const Entrant* Who = nullptr;
};

class CDualOrdModel {
public:
    explicit CDualOrdModel(char sexLetter);

    char SexLetter;
    int Bib = 0;
    double Seed = 1.0;
    std::string NameText;
    std::string Caption;            // "FEMALE" or "MALE"

    std::vector<std::string> Names; // the name choice: skiers of the sex with a bib
    std::vector<DualSeedRow> Rows;
    int Selected = -1;              // the row of the skier last seeded

    // Seeds start from the event's seed positions; the first fill offers to
    // drop seeded skiers no longer registered and to add registered ones.
    void Open();
    void Fill(bool first, const Entrant* select);

    // Do It!: the seed for the bib. False when refused (the message shown).
    bool DoIt();
    // The bib left its field: the name of the skier with that bib.
    void BibLeft();
    // The name changed: the bib of the first skier of the sex with that name.
    void NameChanged();
    // A row of the list was clicked (-1: none under the mouse, message 5).
    void RowClicked(int row);

    // OK: ranks 1.. in seed order into Entrant::DualSeedOrder for the sex;
    // false (message 197) for more than 512.
    bool Ok();
};
