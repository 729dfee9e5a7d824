/*
 * Decides on which page and in what font size each part of a dual bracket prints, and which sex
 * runs first. Split creates the entries, Number gives them pages and derives the start shift, and
 * FillRows copies the result into the rows the dialog edits; Rebuild runs the three in that order
 * after a choice. SavedDualLayout carries an accepted layout to the next model, though Number and
 * Rebuild write to it before that. Apply stores the rows unchecked, so Problem belongs before it.
 */
#include "reports/DualLayout.h"

#include "meet/DualOrder.h"
#include "resources/Strings.h"

#include <algorithm>
#include <cstdlib>

DualLayoutMemory SavedDualLayout;

namespace {

// A whole bracket passes its rounds plus one, so three rounds print at 10 points, four at 8.3 and
// six at 5.
double FontSizeByType(int type)
{
    if (type <= 4)
        return 10.0;
    switch (type) {
    case 5: return 8.3;
    case 6: return 6.5;
    case 7: return 5.0;
    case 8: return 2.5;
    default: return 1.0;
    }
}

} // namespace

CDualLayoutModel::CDualLayoutModel(DualPageEntries& entries, const DualBracketShape& shape, int entryCount,
                                   bool changed)
    : m_entries(entries), m_shape(shape), m_count(std::clamp(entryCount, 0, kDualEntries - 1)),
      m_changed(changed)
{
    DualLayoutMemory& mem = SavedDualLayout;
    m_malesFirst = MalesFirst ? 1 : 0;
    m_fontScaling = mem.FontScaling != 0;
    m_pages[0] = std::clamp(mem.PagesFemale, 0, 3);
    m_pages[1] = std::clamp(mem.PagesMale, 0, 3);
    m_autoOrder = true;
    if (mem.Pages[0] == 0)
        m_changed = true;
    // The kept layout is reused only if nothing changed and the running order is still the one it
    // was accepted with. Otherwise everything is computed afresh.
    if (!m_changed && mem.MalesFirst == MalesFirst) {
        m_count = std::clamp(mem.EntryCount, 0, kDualEntries - 1);
    } else {
        for (int i = 1; i <= m_count; ++i) {
            m_entries[static_cast<size_t>(i)].Page = -1;
            mem.Pages[static_cast<size_t>(i)] = -1;
        }
        m_changed = true;
        Split();
        Number();
        mem.EntryCount = m_count;
    }
    FillRows();
}

void CDualLayoutModel::Split()
{
    m_count = 0;
    m_entries[0].FontSize = 8.3;
    m_entries[0].Sex = 999;
    const bool fr = m_shape.language == 1;
    for (int s = 0; s < 2; ++s) {
        if (!SexShown(s))
            continue;
        const int R = s == 0 ? m_shape.roundsF : m_shape.roundsM;
        const std::string name = s == 0 ? (fr ? "Femme" : "Female") : (fr ? "Home" : "Male");
        auto add = [&](std::string description, bool semi, int type) {
            if (m_count >= kDualEntries - 1)
                return;
            DualPageEntry& e = m_entries[static_cast<size_t>(++m_count)];
            e.Description = std::move(description);
            e.Sex = s;
            e.SemiFinals = semi;
            e.Page = -1;
            // The large five-page choice overrides the table for quarters and semi-finals alike.
            e.FontSize = m_pages[s] == DualFivePagesLarge ? 15.0 : FontSizeByType(type);
        };
        if (R >= 5 && m_pages[s] != DualOnePage) {
            const int type = R == 5 ? 4 : 5;
            const std::string road = name + (fr ? " Le Chemin vers les Demi-Finales(" : " Road to Semi-Finals (")
                                   + std::to_string(R - 1);
            for (const char* q : {".1B)", ".1R)", ".2B)", ".2R)"})
                add(road + q, false, type);
            add(name + (fr ? " Demi-Finales" : " Semi-Finals"), true, 3);
        } else {
            // A bracket of fewer than five rounds is not cut, so the choice itself is set back to
            // one page; Number reads it next and must see the same value.
            m_pages[s] = DualOnePage;
            add(name, false, R + 1);
        }
    }
}

void CDualLayoutModel::Number()
{
    DualLayoutMemory& mem = SavedDualLayout;
    auto small = [&](int s) {
        const int R = s == 0 ? m_shape.roundsF : m_shape.roundsM;
        const int runoff = s == 0 ? m_shape.runoffF : m_shape.runoffM;
        return R <= 3 || (R == 4 && runoff != 8);
    };
    // True when each sex shown has a small bracket; whole brackets then take half a page and two
    // of them share one.
    const bool single = m_shape.sexFilter == 2 ? small(0) && small(1) : small(m_shape.sexFilter == 1 ? 1 : 0);
    if (m_autoOrder) {
        // The sex with more rounds goes first, and its lead is one less than the difference. Males
        // with 6 rounds and females with 4 give a shift of 1 and a start value of 2. With equal
        // rounds the order stays as it was.
        if (m_shape.roundsF != m_shape.roundsM) {
            m_malesFirst = m_shape.roundsM > m_shape.roundsF ? 1 : 0;
            mem.AutoMalesFirst = m_malesFirst;
            mem.AutoShift = std::abs(m_shape.roundsM - m_shape.roundsF) - 1;
        } else {
            mem.AutoShift = 0;
        }
    }
    // The shift only suits the automatic order; if the operator has turned the order round, the
    // start falls back to 1.
    mem.StartShift = m_malesFirst == mem.AutoMalesFirst ? mem.AutoShift : 0;
    m_startValue = mem.StartShift + 1;
    // A choice made by hand switches the automatic order off for one pass only.
    m_autoOrder = true;

    // Pages are counted in tenths, 5 being half a page. One sex on three pages gets quarters at
    // 10, 15, 20 and 25, thus pages 1, 1, 2 and 2, and its semi-finals at 30, page 3.
    int t = 10;
    const int order[2] = {m_malesFirst ? 1 : 0, m_malesFirst ? 0 : 1};
    // The first pass places the quarters and whole brackets of both sexes, the second the
    // semi-finals, so these come last for both.
    for (int pass = 0; pass < 2; ++pass) {
        for (int s : order) {
            for (int i = 1; i <= m_count; ++i) {
                DualPageEntry& e = m_entries[static_cast<size_t>(i)];
                if (e.Sex != s || e.SemiFinals != (pass == 1))
                    continue;
                if (m_pages[s] == DualThreePages || single) {
                    e.Page = t / 10;
                    t += 5;
                } else {
                    // A full-page entry may not start in the middle of a page, so a half page left
                    // open is skipped.
                    if (t % 10 == 5)
                        t += 5;
                    e.Page = t / 10;
                    t += 10;
                }
            }
        }
    }
    DualPageEntry& heading = m_entries[0];
    heading.Description = LoadResString(kDualHeadingTextId);
    heading.Page = 1;
    heading.Sex = 999;
    double font = 8.3;
    // The heading shares page 1, so it takes the smallest font found there, at most 8.3.
    for (int i = 1; i <= m_count; ++i)
        if (m_entries[static_cast<size_t>(i)].Page == 1)
            font = std::min(font, m_entries[static_cast<size_t>(i)].FontSize);
    heading.FontSize = font;
}

void CDualLayoutModel::FillRows()
{
    const DualLayoutMemory& mem = SavedDualLayout;
    m_rows.clear();
    for (int r = 0; r <= m_count; ++r) {
        const DualPageEntry& e = m_entries[static_cast<size_t>(r)];
        Row row;
        row.description = r == 0 ? LoadResString(kDualHeadingTextId) : e.Description;
        // After a change the fresh entries count; otherwise the values accepted last time are
        // shown.
        row.page = m_changed ? e.Page : mem.Pages[static_cast<size_t>(r)];
        row.fontSize = m_changed ? e.FontSize : mem.FontSizes[static_cast<size_t>(r)];
        if (r == 0)
            row.page = 1;
        m_rows.push_back(row);
    }
    m_startValue = mem.StartShift + 1;
}

// Takes the values as typed, since Problem judges them later. For row 0 only the font size is
// kept.
void CDualLayoutModel::SetRow(int row, int page, double fontSize)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    if (row > 0)
        m_rows[static_cast<size_t>(row)].page = page;
    m_rows[static_cast<size_t>(row)].fontSize = fontSize;
}

void CDualLayoutModel::Rebuild()
{
    // The old pages must be cleared before Split, which sets m_count back to zero.
    for (int i = 1; i <= m_count; ++i) {
        m_entries[static_cast<size_t>(i)].Page = -1;
        SavedDualLayout.Pages[static_cast<size_t>(i)] = -1;
    }
    m_changed = true;
    Split();
    Number();
    FillRows();
}

void CDualLayoutModel::ChoosePages(int sex, int choice)
{
    m_pages[sex == 1 ? 1 : 0] = std::clamp(choice, 0, 3);
    m_autoOrder = false;
    Rebuild();
}

void CDualLayoutModel::ChooseOrder(int malesFirst)
{
    m_malesFirst = malesFirst ? 1 : 0;
    m_autoOrder = false;
    Rebuild();
}

void CDualLayoutModel::SetFontScaling(bool on)
{
    m_fontScaling = on;
    // Turning scaling on recomputes the rows and drops typed sizes; turning it off leaves them as
    // they are.
    if (on) {
        m_autoOrder = false;
        Rebuild();
    }
}

// Only the order returns to automatic; the page choices stay.
void CDualLayoutModel::Reset()
{
    m_autoOrder = true;
    Rebuild();
}

std::optional<Prompt> CDualLayoutModel::Problem() const
{
    const bool fr = m_shape.language == 1;
    auto problem = [](std::string text) {
        Prompt p;
        p.text = std::move(text);
        p.icon = PromptIcon::Warning;
        return p;
    };
    // The bout numbers are kept for ten rounds of each sex: a start value
    // outside 1..10 would number rounds that do not exist.
    if (m_startValue < 1 || m_startValue > 10)
        return problem(fr ? "La valeur de d\xE9part doit \xEAtre entre 1 et 10."
                          : "The start value must be from 1 to 10.");
    // Row 0 is skipped because its page is fixed at 1. An entry still at -1 is refused here.
    for (size_t r = 1; r < m_rows.size(); ++r)
        if (m_rows[r].page < 1 || m_rows[r].page > 10)
            return problem(fr ? "Les num\xE9ros de page vont de 1 \xE0 10."
                              : "Page numbers must be from 1 to 10.");
    for (const auto& row : m_rows)
        if (!(row.fontSize > 0))
            return problem(fr ? "La taille de police doit \xEAtre plus grande que 0."
                              : "Font sizes must be greater than 0.");
    return std::nullopt;
}

int CDualLayoutModel::Apply()
{
    DualLayoutMemory& mem = SavedDualLayout;
    MalesFirst = m_malesFirst;
    mem.MalesFirst = m_malesFirst;
    // The dialog counts from 1 and the bout table from 0: a start value of 2 is stored as 1.
    StartAfterRun = std::clamp(m_startValue - 1, 0, 9);
    mem.PagesFemale = m_pages[0];
    mem.PagesMale = m_pages[1];
    mem.FontScaling = m_fontScaling ? 1 : 0;
    int highest = 1;
    for (int r = 0; r <= m_count; ++r) {
        DualPageEntry& e = m_entries[static_cast<size_t>(r)];
        // FillRows made one row for the heading and one for each entry, so r is valid in both
        // lists.
        const Row& row = m_rows[static_cast<size_t>(r)];
        e.Description = row.description;
        e.FontSize = mem.FontSizes[static_cast<size_t>(r)] = row.fontSize;
        e.Page = mem.Pages[static_cast<size_t>(r)] = row.page;
        if (r > 0)
            highest = std::max(highest, row.page);
    }
    mem.EntryCount = m_count;
    return highest;
}
