/*
 * Holds the fixed words of printed reports as constant tables that the report code reads by
 * position. Most tables have an English row and a French row, so an entry must keep the same index
 * in both. Column headers are padded by hand to the same width in both languages, because the
 * cells below them are written at fixed widths. Accented letters are single Windows-1252 bytes
 * written as hex escapes.
 */
#include "reports/ReportTexts.h"

const char* const ReportTexts[2][26] = {
    {"Run", "By", "Time", "  RUN _____   MALE __  FEMALE __\n\n\n", " ~T&L", " ~Airs", " ~T&A",
     "  Land", "Sd~", "Seed ", "Events", " Paid  Owe", " Alternates", "    Combined", "Lost %d:",
     "  (MIA)", "(OK)", "(DNS)", "(DNF)", "(DSQ)", "(NoShow)", "Female", "Male  ",
     "\n\nTotal Paid = $%-10.0f", "Total Owed = $%-10.0f",
     "Run# . Pair# L/R : LASTNAME, FirstName(Seed)  j1+j2+j3+j4+j5+j6+j7=Total\n"},
    {"Descente", "Par", "Heure", "  DESC ____   HOMME __  FEMME __\n\n\n", " ~Tec", " ~Saut", " ~Tec",
     "  Desc", "Clas ", "Clas ", "\xC9preuves", " Pay\xE9  Devez", " Substituts", "     Combin\xE9 ",
     "Perdu %d:", " (All\xE9)", "(OK)", "(DNS)", "(DNR)", "(DSQ)", "(Absent)", "Femme  ", "M\xE2le   ",
     "\n\nPay\xE9 Total = $%-10.0f", "Tout le D\xFB  = $%-10.0f",
     "Tour# . Paire# L/R : DERNIERNOM, Pr\xE9nom(Seed)  j1+j2+j3+j4+j5+j6+j7=Total\n"},
};

// Slots run in step with the Widths index in WriteScoreCells: 2 is the jump codes, 3 their DDs, 4
// the judges' sum, 7 the run total and 8 the event total. The last index here is therefore 0 for
// slot 2 and 6 for slot 8.
const char* const KindColumnHeaders[2][7][7] = {
    {
        {"", "", "Judge", "Manuvr", "DofD", "Run", "Event"},
        {"", "", "Judge", "", "", "Run", "Event"},
        {"Jumps", "DofD", "Judge", "Time", "Pts", "Run", "Event"},
        {"", "", "Judge", "", "", "Run", ""},
        {"", "", "Judge", "", "", "Run", "Event"},
        {"", "", "Judge", "", "", "Run", "Event"},
        {"", "", "Judge", "", "", "Run", "Event"},
    },
    {
        {"", "", "Juge", "Manuvre", "DD", "Desc", "\xC9preuve"},
        {"", "", "Juge", "", "", "Desc", "\xC9preuve"},
        {"Sauts", "DD", "Juge", "Temps", "Pts", "Desc", "\xC9preuve"},
        {"", "", "Juge", "", "", "Desc", ""},
        {"", "", "Juge", "", "", "Desc", "\xC9preuve"},
        {"", "", "Juge", "", "", "Desc", "\xC9preuve"},
        {"", "", "Juge", "", "", "Desc", "\xC9preuve"},
    },
};

// Each arrow is six characters long, whatever the word in it; the dashes make up the difference.
const char* const JudgeArrows[2][3][2] = {
    {{"T&A-->", "Land->"}, {"AI--->", "Tech->"}, {"T&L-->", "Air-->"}},
    {{"T&A-->", "Land->"}, {"AI--->", "Tech->"}, {"Tech->", "Saut->"}},
};

// The position is the report format number, the same one AddLegend tests: 0, 3, 5, 6 and 8 are
// Entrants, Run, Event, Press and Finals.
const char* const ReportTitles[2][10] = {
    {"Entrants", "Scoring Sheets", "", "Run", "", "Event", "Press", "", "Finals", "Totals"},
    {"Participants", "Feuilles de Pointage", "", "Descente", "", "\xC9preuve", "Journal", "",
     "Finale", "Totaux"},
};

const char* const OrderWords[2][7] = {
    {"Name", "Bib", "Run-order", "Score", "Group Score", "From", "Seed"},
    {"Nom", "Dossard", "Ordre des D\xE9parts", "Pointage", "Pointage de Groupe", "De", "Seed"},
};

const char* const SexWords[2][3] = {
    {"Female/Male", "Female", "Male"},
    {"Femme/Homme", "Femme", "Homme"},
};

const char* const RunHeader[2] = {"~No Bib Name~~~~~~~~~~~~~ Gp  Rep",
                                  "~No Dos Nom~~~~~~~~~~~~~~ Gp  Rep"};
// "Nom" is one letter shorter than "Name" and gets one more tilde, so Gp starts in the same
// column. An escape such as \xE9 counts as one character, which makes both words after Gp twelve
// long.
const char* const ResultsHeader[2] = {
    "~No Bib# Name~~~~~~~~~~~~~~   Gp  Representing  Score~~~~~~~~~~~~~",
    "~No Dos# Nom~~~~~~~~~~~~~~~   Gp  Repr\xE9sentatn  Point~~~~~~~~~~~~~"};
const char* const DualsQualHeader[2] = {
    "~No Bib# Name~~~~~~~~~~~~~~   Gp  Representing  Finish (Loss, Seed, ~Qual)   =~Score~",
    "~No Dos# Nom~~~~~~~~~~~~~~~   Gp  Repr\xE9sentatn  Finir  (Perte,Groupe,Qual)   =~Point~"};
const char* const DualsHeader[2] = {
    "~No Bib# Name~~~~~~~~~~~~~~   Gp  Representing  Finish (Loss, Seed)   =~Score~",
    "~No Dos# Nom~~~~~~~~~~~~~~~   Gp  Repr\xE9sentatn  Finir  (Perte,Grpe)   =~Point~"};
// The e after \xE9 is written \x65 because a hex escape takes in all the hex digits that follow: a
// plain e would become part of the number.
const char* const PhaseHeader[2] = {
    "~No Bib# Name~~~~~~~~~~~~~~   Gp  Representing  Phase Actual    Score ",
    "~No Dos# Nom~~~~~~~~~~~~~~~   Gp  Repr\xE9sentatn  Phase ~~R\xE9\x65l    Point "};
const char* const StartListHeader[2] = {"Start Bib# Name~~~~~~~           Gp  |",
                                        "D\xE9prt Dos# Nom~~~~~~~~           Gp  |"};
const char* const RegistrationHeader[2] = {
    "Start Bib# Name~~~~~~~~~~~       ID#~~~~  Gp         From    ",
    "D\xE9prt Dos# Nom~~~~~~~~~~~~       ID#~~~~  Gp         Lieu    "};
const char* const CompactRegistrationHeader[2] = {"Ord Bib Name~~~~~~~~  Gp  Rep",
                                                  "Ord Dos Nom~~~~~~~~~  Gp  Rep"};
const char* const CombinedHeader[2] = {"Place Bib# Name~~~~~~~~~~       Gp  ID#~~~~~~~  ",
                                       "Place Dos# Nom~~~~~~~~~~~       Gp  ID#~~~~~~~  "};

// Each text is two boxes of 20 characters, each closed by a bar, 42 in all.
const char* const ScoringBoxes[2][3] = {
    {" Jump 1   Type 1    | Jump 2   Type 2    |",
     "                    |                    |",
     "    Official        |    Manual          |"},
    {" Saut 1   Type 1    | Saut 2   Type 2    |",
     "                    |                    |",
     "    Officiel        |    Manuel          |"},
};

// These two have no language row, so ReportWord cannot read them. Both have five entries and can
// share one index range.
const char* const HalfpipeCaptionsFive[5] = {" Exc", " Dif", " Amp", " All", " All"};
const char* const HalfpipeCaptionsOther[5] = {" Exc", " Dif", " All", "", ""};

// Entries 0 to 7 are single places; from 8 on the group doubles, so entry i is the top 4 << (i -
// 8): entry 11 gives 4 << 3 = 32.
const char* const DualPlaceWords[2][14] = {
    {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "top 4", "top 8", "top 16",
     "top 32", "top 64", "top 128"},
    {"1er", "2\xE8me", "3\xE8me", "4\xE8me", "5\xE8me", "6\xE8me", "7\xE8me", "8\xE8me",
     "mieux 4", "mieux 8", "mieux 16", "mieux 32", "mieux 64", "mieux 128"},
};
