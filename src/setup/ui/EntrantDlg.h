#pragma once
// The Register list ("Entrants"): every entrant with the events each one is
// entered in; find by name or bib, new, change, delete, one level of undo,
// change everyone, and bibs by event. In form mode a double click or Enter
// opens the one-person form; in spreadsheet mode a click edits the cell in
// place. The rules are CRegisterModel's and CellEditModel's.

#include "setup/CellEditModel.h"
#include "setup/RegisterModel.h"

#include <wx/dialog.h>

#include <string>

class CMyListCtrl;
class wxButton;
class wxChoice;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

// Where the dialog was on the screen when it last closed in this run, with
// the size of its inside then; empty at start.
extern wxRect RegisterWindowRect;

class CEntrantDlg final : public wxDialog, private ICellEditorHost {
public:
    enum {
        IDD = 113,
        IDC_LIST = 1036,
        IDC_CHANGE = 1037,
        IDC_NEW = 1038,
        IDC_DELETE = 1040,
        IDC_CHANGE_ALL = 1042,
        IDC_FIND_NEXT = 1045,
        IDC_UNDO = 1048,
        IDC_FIND = 1073,
        IDC_BIBS_FOR = 1779,
        IDC_BIBS_LABEL = 1780,
        IDC_SLIDER = 1980,
        IDC_SPREADSHEET_LABEL = 1981,
        IDC_FORM_LABEL = 1982,
        IDC_MODE_TEXT = 1983,
    };

    explicit CEntrantDlg(wxWindow* parent);

    CRegisterModel& Model() { return m_model; }
    CMyListCtrl* List() const { return m_list; }

    // The commands of the dialog, as its buttons and keys run them.
    void SetFindText(const std::string& text);
    void FindNext();
    void NewEntrant();
    void UndoLast();
    void DeleteEntrant();
    void ChangeAll();
    // The hidden default Change (Enter): the focused row.
    void ChangeFocused();
    // A click (spreadsheet mode: the cell is edited) or a double click
    // (form mode: the form opens) on a cell of the list.
    void ClickCell(int row, int column);
    void DoubleClickRow(int row);
    void ChooseBibEvent(int event);
    void SetMode(int mode);
    void CloseList(int result);

    void ChangeEntrant(int row, int column);
    void RebuildEntrantList(bool focusList = false);
    // The row of the list that is highlighted, -1 none.
    int SelectedRow() const;

private:
    // ICellEditorHost
    Result EditCell(int row, int column, const std::string& text) override;
    void RowChanged(int row) override;
    void ShowEntryMode(bool editing) override;

    // The row's cells made again from its entrant and redrawn; the columns
    // are fitted only when a cell became wider than its column's longest.
    void ShowEntrantRow(int row);
    void FitEntrantColumns();
    void SelectEntrant(const Entrant* entrant);
    void EnableEntrantControls(bool enable);
    void RunCells(int column, int row);
    void ShowModeText(int which);
    void OnCharHook(wxKeyEvent& event);
    void OnListLeftDown(wxMouseEvent& event);
    void OnListDoubleClick(wxMouseEvent& event);

    CRegisterModel m_model;
    CEntrantListCells m_cells;
    CMyListCtrl* m_list = nullptr;
    wxTextCtrl* m_find = nullptr;
    wxButton* m_findNext = nullptr;
    wxButton* m_undo = nullptr;
    wxButton* m_delete = nullptr;
    wxButton* m_change = nullptr;
    wxChoice* m_bibsFor = nullptr;
    wxSlider* m_slider = nullptr;
    wxStaticText* m_modeText = nullptr;
    bool m_compact = false;
    bool m_listClicked = false;
    bool m_inCells = false;
};

// Makes the document's Register command open this dialog.
void InstallRegisterDialog();
