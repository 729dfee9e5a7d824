#pragma once
// "Import / Export": the one door for reading another meet file or a
// registration spreadsheet into the open meet and for writing the meet out.
// The values and the work of Start are CImpExpModel's.

#include "exchange/ImpExpModel.h"
#include "exchange/ResultsExport.h"

#include <wx/dialog.h>

#include <functional>
#include <map>

class CDocumentController;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CImpExpD final : public wxDialog {
public:
    enum {
        IDD = 134,
        IDC_FORMAT_MEET = 1325, IDC_FORMAT_SHEET = 1327, IDC_FORMAT_REPORT = 1328,
        IDC_FORMAT_TRANSMIT = 1329, IDC_FORMAT_TD = 1331,
        IDC_KIND_TEXT = 1991, IDC_KIND_WEB = 1992, IDC_KIND_CSV = 1993,
        IDC_FOLDER = 1161, IDC_NAME = 1164, IDC_EXT = 1206, IDC_BROWSE = 1162,
        IDC_NAMES = 1159, IDC_BIBS = 1163, IDC_REGISTRATION = 1165, IDC_SCORES = 1167,
        IDC_EVENT_OPTIONS = 1168, IDC_MEET_OPTIONS = 1160, IDC_RESULTS = 1166, IDC_NOTE = 1501,
        IDC_DEFAULT_EVENT = 2084, IDC_DEFAULT_SEX = 2085, IDC_EVENT_LABEL = 2088, IDC_SEX_LABEL = 2089,
        IDC_DUPLICATE = 2128,
    };

    // direction 0 export, 1 import (a merge while MergeMode is on).
    CImpExpD(wxWindow* parent, CDocumentController& doc, int direction);

    CImpExpModel& Model() { return m_model; }
    // The file dialog of Browse: filter, default extension, proposed path;
    // returns the chosen path, empty for Cancel. Tests put their own.
    std::function<std::string(const std::string& filter, const std::string& ext, const std::string& proposed,
                               bool open)> AskFile;

    bool TransferDataFromWindow() override;

private:
    void ShowValues();
    void ReadValues();
    std::map<int, bool*> CategoryValues();
    void UpdateShown();
    void OnFormat(int format);
    void OnBrowse();

    CDocumentController& m_doc;
    CDocumentExportHost m_host;
    CImpExpModel m_model;
    std::map<int, wxRadioButton*> m_formats;
    std::map<int, wxRadioButton*> m_kinds;
    std::map<int, wxCheckBox*> m_categories;
    wxTextCtrl* m_folder = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxStaticText* m_ext = nullptr;
    wxChoice* m_event = nullptr;
    wxChoice* m_sex = nullptr;
    wxStaticText* m_eventLabel = nullptr;
    wxStaticText* m_sexLabel = nullptr;
    wxStaticText* m_note = nullptr;
    wxCheckBox* m_duplicate = nullptr;
    wxWindow* m_categoryBox = nullptr;
};

// Registers the import/export and merge dialogs with the document, the
// merge mapping with the meet-file reader, the federation export's picker,
// and the live-scoring feed with the change hook. currentDoc gives the open
// document (null: none). Called once at start-up.
void InstallExchangeDialogs(std::function<CDocumentController*()> currentDoc);
