/*
 * Builds the header lines of an event report: officials, operator-defined statistics, site values
 * and, for moguls, the pace. The helpers each turn one position of the current event into text and
 * return an empty string when there is nothing to print; AddEventHeaderLines skips those and
 * decides the order. They read CurrentMeetEvent and, where labels are printed, ReportLanguage, so
 * both must be set beforehand.
 */
#include "reports/EventHeaderLines.h"

#include "meet/Quorvia.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "reports/ReportLines.h"
#include "reports/ReportTexts.h"
#include "scoring/JudgePanel.h"
#include "setup/CourseStatsModel.h"

const char* const OfficialTitles[2][5] = {
    {"Judge", "Head Judge", "Chief of Comp", "T.D.", "Chief of Scoring"},
    {"Juge", "Juge en Chef", "Chef de Comp", "D.T.", "Chef de Compilation"},
};

// Indexed by judge group, language and event kind; kind 7 has no caption and serves for kinds out
// of range.
const char* const JudgeGroupCaptions[2][2][8] = {
    {{"(T&A)", "(AI)", "(T&L)", "", "", "", "", ""}, {"(T&A)", "(AI)", "(Tech)", "", "", "", "", ""}},
    {{"(Land)", "(TM)", "(Air)", "", "", "", "", ""}, {"(Land)", "(TM)", "(Saut)", "", "", "", "", ""}},
};

std::string OfficialAt(int index)
{
    return index >= 0 && index < 15 ? CurrentMeetEvent->Officials[std::size_t(index)] : std::string();
}

// A statistic with only a name or only a value prints that part without a colon.
std::string DiyStatText(int index)
{
    if (index < 0 || index >= 15)
        return {};
    const DiyStat& s = CurrentMeetEvent->DiyStats[std::size_t(index)];
    if (!s.Name.empty() && !s.Value.empty())
        return s.Name + ": " + s.Value;
    return s.Name.empty() ? s.Value : s.Name;
}

// Positions 0 to 6 are judges, printed as numbers 1 to 7, and 7 to 10 are the other titles. Higher
// positions give no line even if a name is stored.
std::string OfficialLine(int position)
{
    std::string name = OfficialAt(position);
    std::string member;
    CutDelimitedPart(name, member, '{', '}');
    if (name.empty())
        return {};
    const int lang = LanguageRow(ReportLanguage);
    const MeetEvent& ev = *CurrentMeetEvent;
    std::string label;
    if (position >= 0 && position <= 6) {
        std::string caption;
        if (ev.Kind == KindHalfpipe && ev.SplitEvent &&
            (RulesLetter == 'A' || MeetType == 4 || MeetType == 5)) {
            const char* const* table = ev.Judges == 5 ? HalfpipeCaptionsFive : HalfpipeCaptionsOther;
            caption = std::string("(") + (position < 5 ? table[position] : "") + ")";
        } else {
            // A judge count outside 0 to 8 falls back to row 0, which keeps the size table lookup
            // in range.
            const int judges = ev.Judges >= 0 && ev.Judges <= 8 ? ev.Judges : 0;
            const int group = position < JudgeGroup1Sizes[judges] ? 0 : 1;
            const int kind = ev.Kind >= 0 && ev.Kind < 8 ? ev.Kind : 7;
            caption = JudgeGroupCaptions[group][lang][kind];
        }
        label = std::string(OfficialTitles[lang][0]) + " " + char('1' + position) + caption;
    } else if (position >= 7 && position <= 10) {
        // Title 0 is the judge's, so position 7 maps to title 1 and position 10 to title 4.
        label = OfficialTitles[lang][position - 6];
    } else {
        return {};
    }
    return label + ": " + name;
}

std::string SiteValueLine(int position)
{
    if (position < 0 || position > 7)
        return {};
    const std::string& value = CurrentMeetEvent->SiteValues[std::size_t(position)];
    if (value.empty())
        return {};
    const int kind = CurrentMeetEvent->Kind >= 0 && CurrentMeetEvent->Kind < 8 ? CurrentMeetEvent->Kind : 7;
    const std::string label = SiteLabels[LanguageRow(ReportLanguage)][kind][position];
    const std::size_t open = label.find('(');
    // The unit moves from the label to behind the value: "Length (m)" with 120 becomes "Length:
    // 120 m". The character before the bracket is dropped with it, so there must be at least one.
    if (open != std::string::npos && open >= 1) {
        const std::size_t close = label.find(')', open);
        const std::string unit = close == std::string::npos ? std::string() : label.substr(open + 1, close - open - 1);
        return label.substr(0, open - 1) + ": " + value + " " + unit;
    }
    return label + ": " + value;
}

std::string PaceLine()
{
    const bool french = ReportLanguage == 1;
    return std::string(french ? "Temps de base: Homme =" : "Pace: Male =") +
           FixedWidthNumber(CurrentMeetEvent->PaceMale, 6, 2) + (french ? ", Femme =" : ", Female =") +
           FixedWidthNumber(CurrentMeetEvent->PaceFemale, 6, 2);
}

void AddEventHeaderLines()
{
    // The titled officials come before the judges, although they are stored after them.
    for (int p : {7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6}) {
        std::string line = OfficialLine(p);
        if (!line.empty())
            AddReportLine(line);
    }
    // Statistics marked left follow the officials directly; the others come after the site values
    // and the pace.
    for (bool left : {true, false}) {
        if (!left) {
            for (int k = 0; k < 8; ++k) {
                std::string line = SiteValueLine(k);
                if (!line.empty())
                    AddReportLine(line);
            }
            if (CurrentMeetEvent->Kind == KindMoguls)
                AddReportLine(PaceLine());
        }
        for (int i = 0; i < 8; ++i) {
            const std::string text = DiyStatText(i);
            // The first empty statistic ends the list in both passes, so entries after a gap are
            // not printed.
            if (text.empty())
                break;
            if (CurrentMeetEvent->DiyStats[std::size_t(i)].Left == left)
                AddReportLine(text);
        }
    }
}
