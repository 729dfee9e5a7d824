/*
 * Shows the model's cells in a grid and lets the operator edit them. Edits reach the model twice:
 * OnCellChanged passes on each finished cell, and ApplyPage copies the whole grid before applying.
 * The model also keeps the current cell; Tab and page activation step it there first, and
 * MoveEditor then brings the grid's cursor to it.
 */
#include "setup/ui/OptEvDIY.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/ui/TextWx.h"

#include <wx/artprov.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

enum { TextHint = 9001, TextNames = 9002 };
// Widths in pixels, 540 together. A column added without a width here would get 0, which hides it
// in a wxGrid.
const int kColumnWidths[kDiyColumns] = {40, 50, 150, 300};

// The bounds check keeps a kind such as -1 from indexing outside the table; the heading is then
// empty.
wxString SubKindText()
{
    const int sub = CurrentMeetEvent->SubKind;
    return sub >= 0 && sub <= SubNone ? ToWx(SubKindNames[LanguageRow(UiLanguage)][sub]) : wxString();
}

} // namespace

COptEvDIY::COptEvDIY(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* heading = MakeHeading(IDC_SUBKIND, SubKindText());
    top->Add(heading, wxSizerFlags().Border(wxALL, 8));

    auto* hints = new wxBoxSizer(wxHORIZONTAL);
    hints->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
               wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(new wxStaticText(this, wxID_ANY, Text(TextNames)));
    lines->Add(new wxStaticText(this, wxID_ANY, Text(TextHint)), wxSizerFlags().Border(wxTOP, 4));
    hints->Add(lines, wxSizerFlags().CentreVertical());
    top->Add(hints, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    m_grid = new wxGrid(this, IDC_GRID);
    // The grid must have its columns before they can be named and sized below.
    m_grid->CreateGrid(kDiyStatSlots, kDiyColumns, wxGrid::wxGridSelectCells);
    m_grid->HideRowLabels();
    m_grid->EnableGridLines(true);
    m_grid->SetTabBehaviour(wxGrid::Tab_Leave);
    const int lang = LanguageRow(UiLanguage);
    for (int c = 0; c < kDiyColumns; ++c) {
        m_grid->SetColLabelValue(c, ToWx(DiyColumnNames[lang][c]));
        m_grid->SetColSize(c, kColumnWidths[c]);
    }
    m_grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    m_grid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    top->Add(m_grid, wxSizerFlags(1).Expand().Border(wxALL, 8));
    SetSizer(top);

    m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &COptEvDIY::OnCellChanged, this);
    m_grid->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& e) {
        // A cell reached by mouse or arrow keys becomes the model's current one, so the next Tab
        // steps on from there.
        m_model.SetCurrent(e.GetRow(), e.GetCol());
        e.Skip();
    });
    // Tab walks the two column pairs of the page, not the grid's own way.
    m_grid->Bind(wxEVT_GRID_TABBING, [this](wxGridEvent& e) { Tab(!e.ShiftDown()); });
}

// SetCellValue sends no cell-changed event, so filling the grid does not come back through
// OnCellChanged.
void COptEvDIY::ShowCells()
{
    for (int r = 0; r < kDiyStatSlots; ++r)
        for (int c = 0; c < kDiyColumns; ++c)
            m_grid->SetCellValue(r, c, ToWx(m_model.Cell(r, c)));
}

void COptEvDIY::OpenPage()
{
    m_model.Fill();
    ShowCells();
}

// Expects the model to have stepped already. An open editor is saved while the grid's cursor is
// still on the old cell; the change event carries that cell's own row and column, so the text
// lands there and not in the new current cell.
void COptEvDIY::MoveEditor()
{
    if (m_grid->IsCellEditControlEnabled())
        m_grid->SaveEditControlValue();
    m_grid->DisableCellEditControl();
    m_grid->SetGridCursor(m_model.Row(), m_model.Column());
    m_grid->MakeCellVisible(m_model.Row(), m_model.Column());
    m_grid->SetFocus();
}

void COptEvDIY::ActivatePage()
{
    // Each time the page comes to the front the editor steps on as Tab does.
    m_model.StepForward();
    MoveEditor();
}

// The tabbing event is not skipped by its handler, so the grid makes no move of its own besides
// this one.
void COptEvDIY::Tab(bool forward)
{
    forward ? m_model.StepForward() : m_model.StepBackward();
    MoveEditor();
}

void COptEvDIY::OnCellChanged(wxGridEvent& event)
{
    // The new text is read from the grid, because the event's own string holds the old value.
    m_model.SetCell(event.GetRow(), event.GetCol(), FromWx(m_grid->GetCellValue(event.GetRow(), event.GetCol())));
    event.Skip();
}

// Sets grid and model separately, since a value set by code raises no change event.
void COptEvDIY::TypeIntoCell(int row, int column, const std::string& text)
{
    m_model.SetCurrent(row, column);
    m_grid->SetCellValue(row, column, ToWx(text));
    m_model.SetCell(row, column, text);
}

bool COptEvDIY::ApplyPage()
{
    // Text still in an open editor is not yet in its cell, so it must be saved before the copy
    // below or it would be missed.
    if (m_grid->IsCellEditControlEnabled()) {
        m_grid->SaveEditControlValue();
        m_grid->DisableCellEditControl();
    }
    for (int r = 0; r < kDiyStatSlots; ++r)
        for (int c = 0; c < kDiyColumns; ++c)
            m_model.SetCell(r, c, FromWx(m_grid->GetCellValue(r, c)));
    m_model.Apply();
    return true;
}
