#pragma once
// The page layout of a dual moguls bracket printed as a drawing: each sex's
// bracket cut into page entries (entry 0 the heading, then one whole bracket
// or four quarters and the semi-finals), their pages counted in half pages
// and their font sizes; which sex runs first and after which run the other
// starts. The layout is kept for the program run and offered again.

#include "platform/Operator.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct DualPageEntry {
    int FirstLine = 0;
    int LastLine = 0;
    int FirstRound = 0;
    int LastRound = 0;
    int Sex = 999;          // 0 female, 1 male, 999 the heading
    int Page = -1;          // from 1; -1 not numbered
    double FontSize = 0;
    bool SemiFinals = false;
    std::string Description;
};

inline constexpr int kDualEntries = 11;
using DualPageEntries = std::array<DualPageEntry, kDualEntries>;

// Page choices of a sex.
enum DualPages { DualOnePage = 0, DualThreePages = 1, DualFivePages = 2, DualFivePagesLarge = 3 };

// What the last OK kept, for the program run only (never in the meet file).
struct DualLayoutMemory {
    std::array<double, kDualEntries> FontSizes{};
    std::array<int, kDualEntries> Pages{};      // Pages[0] 0: nothing kept yet
    int EntryCount = 0;
    int MalesFirst = 999;                       // 999: none yet
    int FontScaling = 1;
    int PagesFemale = DualThreePages;
    int PagesMale = DualThreePages;
    int StartShift = 0;
    int AutoMalesFirst = 0;
    int AutoShift = 0;
    bool LayoutShown = false;
};
extern DualLayoutMemory SavedDualLayout;

// The brackets the layout is for.
struct DualBracketShape {
    int sexFilter = 2;          // 0 female, 1 male, 2 both
    int roundsF = 0;
    int roundsM = 0;
    int runoffF = 8;
    int runoffM = 8;
    int language = 0;           // report language
};

// The model of the layout dialog: the dialog moves its controls in and out
// of it; the rules live here.
class CDualLayoutModel {
public:
    struct Row {
        std::string description;
        int page = 1;
        double fontSize = 0;
    };

    // entries: the print settings' entries, rebuilt here; entryCount: as the
    // previous print left it; changed: the sex filter, event or language
    // differ from the previous print.
    CDualLayoutModel(DualPageEntries& entries, const DualBracketShape& shape, int entryCount, bool changed);

    // The values the dialog shows.
    int MalesFirstChoice() const { return m_malesFirst; }
    int PageChoice(int sex) const { return m_pages[sex]; }
    bool FontScaling() const { return m_fontScaling; }
    int StartValue() const { return m_startValue; }
    int StartTextId() const { return m_malesFirst ? 176 : 177; }
    bool SexShown(int sex) const { return m_shape.sexFilter == 2 || m_shape.sexFilter == sex; }
    int EntryCount() const { return m_count; }
    const std::vector<Row>& Rows() const { return m_rows; }

    // What the operator typed (row 0's page is not editable).
    void SetStartValue(int value) { m_startValue = value; }
    void SetRow(int row, int page, double fontSize);

    // Radio buttons and the check box: each rebuilds the layout; a choice
    // made by hand keeps the order the operator chose.
    void ChoosePages(int sex, int choice);
    void ChooseOrder(int malesFirst);
    void SetFontScaling(bool on);
    // Reset (after the operator confirmed): the automatic order comes back.
    void Reset();

    // What to tell the operator before OK is taken: a page outside 1..10,
    // a font size not above 0, a start value outside 1..10.
    std::optional<Prompt> Problem() const;
    // OK: the entries, MalesFirst, StartAfterRun and the layout memory.
    // Returns the highest page (at least 1).
    int Apply();

private:
    void Rebuild();
    void Split();
    void Number();
    void FillRows();

    DualPageEntries& m_entries;
    DualBracketShape m_shape;
    int m_count = 0;
    bool m_changed = false;
    bool m_autoOrder = true;
    int m_malesFirst = 0;
    int m_pages[2] = {1, 1};
    bool m_fontScaling = true;
    int m_startValue = 1;
    std::vector<Row> m_rows;
};

// The description of the heading row.
inline constexpr int kDualHeadingTextId = 178;
