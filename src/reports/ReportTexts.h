#pragma once
// The words of printed reports, by report language (row 0 English, row 1
// French, Windows-1252): header block, column-header templates and titles,
// and the words the row writers and the dual ladder use.

#include "meet/Quorvia.h"
#include "meet/SubText.h"

extern const char* const ReportTexts[2][26];
extern const char* const KindColumnHeaders[2][7][7];    // [language][kind][slot - 2]
extern const char* const JudgeArrows[2][3][2];          // [language][0 aerials, 1, 2 moguls][group]
extern const char* const ReportTitles[2][10];           // by format
extern const char* const OrderWords[2][7];
extern const char* const SexWords[2][3];                // by sex filter
extern const char* const RunHeader[2];
extern const char* const ResultsHeader[2];
extern const char* const DualsQualHeader[2];
extern const char* const DualsHeader[2];
extern const char* const PhaseHeader[2];
extern const char* const StartListHeader[2];
extern const char* const RegistrationHeader[2];
extern const char* const CompactRegistrationHeader[2];
extern const char* const CombinedHeader[2];
extern const char* const ScoringBoxes[2][3];            // aerials, blank, moguls
extern const char* const HalfpipeCaptionsFive[5];
extern const char* const HalfpipeCaptionsOther[5];
// Place words of dual results.
extern const char* const DualPlaceWords[2][14];

// Entry i of a table in ReportLanguage.
template <std::size_t N>
const char* ReportWord(const char* const (&table)[2][N], int i)
{
    return TextOf(table, ReportLanguage, i);
}
