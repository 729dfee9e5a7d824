#pragma once
// The score list window (dialog 116 "Scores"): the rows, combos and buttons
// over CScoreListModel, which runs every command. The window answers the
// model's needs from around it (the document's change hook and option
// sheets, the entrant form, the calculator, the beep) and keeps the leader
// board open beside it.

#include "scoring/ScoreListModel.h"

#include <wx/dialog.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

class CDocumentController;
class CLeader;
class CMyListCtrl;
class wxButton;
class wxGUIEventLoop;
class wxChoice;
class wxSlider;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CScoreDlg final : public wxDialog, public IScoreListHost {
public:
    CScoreDlg(wxWindow* parent, CDocumentController& document);
    ~CScoreDlg() override;

    // Modal as far as the rest of the program goes, without the toolkit's
    // hold on input: the leader board beside the list takes clicks and keys
    // too, and a dialog opened over the list still holds both.
    int ShowModal() override;
    void EndModal(int code) override;
    bool IsModal() const override { return m_loop != nullptr; }

    CScoreListModel& Model() { return m_model; }
    CMyListCtrl& List() { return *m_list; }
    // The open leader board, null when closed.
    CLeader* LeaderBoard() const;
    // Opens the leader board (the Leaders button) when none is open.
    void OpenLeaderBoard();
    // The board closed itself.
    void LeaderBoardClosed();
    // Shows the model's rows, combos, selection and buttons.
    void Sync();

    // IScoreListHost
    void MarkModified() override;
    bool OpenMeetAdvancedPage() override;
    bool OpenEventAdvancedPage() override;
    bool EditEntrant(int index, int focusField) override;
    void FastPrint(int sex, bool preview) override;
    void OpenCalculator() override;
    void Beep() override;

private:
    void BuildLayout();
    void FillList();
    void FitColumns();
    // The list as wide as its columns, the window grown when it no longer
    // shows them all.
    void KeepColumnsInView();
    // How wide a cell's text shows in the list, measured once per text.
    int TextWidth(const std::string& text);
    void ShowCombos();
    void FocusFind();
    int SexChoice() const;
    // Runs a command of the model; an internal check answered Retry or
    // Ignore abandons the command, not the dialog.
    template <class F>
    void Command(F&& f);
    void OnClose();

    CDocumentController& m_document;
    CScoreListModel m_model;
    CMyListCtrl* m_list = nullptr;
    wxTextCtrl* m_find = nullptr;
    wxChoice* m_event = nullptr;
    wxChoice* m_run = nullptr;
    wxChoice* m_sort = nullptr;
    wxStaticText* m_runLabel = nullptr;
    wxSlider* m_sex = nullptr;
    wxStaticBoxSizer* m_sexBox = nullptr;
    wxButton* m_undo = nullptr;
    CLeader* m_board = nullptr;     // made at the first opening, lives with the dialog
    int m_shownVersion = -1;
    int m_shownRuns = -1;
    bool m_leaderOpened = false;
    bool m_reselect = false;        // the rows were rebuilt: select the model's row again
    wxGUIEventLoop* m_loop = nullptr;   // while the list runs modal
    std::optional<std::chrono::steady_clock::time_point> m_shownAt;
    std::unordered_map<std::string, int> m_textWidths;
};

// Runs the score list modally over the document.
void RunScoreDialog(wxWindow* parent, CDocumentController& document);

// The document's Scores opener runs the score list from now on, over the
// document that openDocument gives (none: the list does not open).
void InstallScoreListDialog(std::function<CDocumentController*()> openDocument);
