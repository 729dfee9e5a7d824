/*
 * Shows one dialog for both import and export and connects the exchange code to the rest of the
 * program. The constructor builds the controls for its direction; after that the values live in
 * CImpExpModel. Handlers follow one cycle: ReadValues copies the controls into the model, the
 * model reacts, and ShowValues copies everything back and lets UpdateShown adapt what is visible.
 * InstallExchangeDialogs has to run before a dialog can open, because RunImpExp gets the open
 * document from the function stored there.
 */
#include "exchange/ui/ImpExpD.h"

#include "document/Document.h"
#include "exchange/LiveScores.h"
#include "exchange/LiveUpload.h"
#include "exchange/ResultsMail.h"
#include "exchange/ui/MergeDlg.h"
#include "exchange/ui/XmlPickDlg.h"
#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "reports/ui/PrintDlg.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

namespace {

wxString Text(int control) { return ToWx(UiText(CImpExpD::IDD, control)); }

// Keys for looking up label texts, not window IDs: the labels made with the first two are created
// with wxID_ANY.
enum { TextDirectory = 9001, TextMeet = 9002, TextCategories = 9003 };

// "Quorvia Files (*.qvm)|*.qvm||" as wx takes it.
wxString WxFilter(const std::string& filter)
{
    // wx expects pairs of description and pattern without a terminator, so the trailing bars are
    // cut: "Quorvia Files (*.qvm)|*.qvm||" ends in "*.qvm".
    std::string f = filter;
    while (!f.empty() && f.back() == '|')
        f.pop_back();
    return ToWx(f);
}

std::string AskFileWithDialog(wxWindow* parent, const std::string& filter, const std::string& ext,
                              const std::string& proposed, bool open)
{
    // The extension is always appended to the proposed name, so the path must come without one:
    // "meets/spring" with "qvm" opens in meets and proposes spring.qvm.
    const std::filesystem::path p(proposed);
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, ToWx(p.parent_path().string()),
                        ToWx(p.filename().string() + "." + ext), WxFilter(filter),
                        open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? FromWx(dialog.GetPath()) : std::string();
}

} // namespace

// The model is given the address of m_host, so m_host must stay declared before m_model in the
// class; members are built in that order.
CImpExpD::CImpExpD(wxWindow* parent, CDocumentController& doc, int direction)
    : wxDialog(parent, IDD, Text(0)), m_doc(doc), m_host(doc), m_model(direction, doc.Title(), &m_host)
{
    // Set before anything can ask for a file. The host's chooser below calls AskFile by way of
    // this, so a replacement put in later serves both Browse and the report file.
    AskFile = [this](const std::string& filter, const std::string& ext, const std::string& proposed, bool open) {
        return AskFileWithDialog(this, filter, ext, proposed, open);
    };
    // A report file that cannot be created: another one from the file dialog.
    m_host.FileChooser = [this](const std::string& filter, const std::string& ext) {
        return AskFile(filter, ext, m_model.ExchangePath(), false);
    };
    const bool import = m_model.Direction() == 1;
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* formatBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(1948));
    // wxRB_GROUP on the first button starts a group. The report kinds below start a second one;
    // otherwise choosing a kind would clear the chosen format.
    bool first = true;
    const std::vector<int> formats = import ? std::vector<int>{IDC_FORMAT_MEET, IDC_FORMAT_SHEET}
                                            : std::vector<int>{IDC_FORMAT_REPORT, IDC_FORMAT_TRANSMIT, IDC_FORMAT_TD};
    const std::map<int, int> formatOf = {{IDC_FORMAT_MEET, FormatMeetFile}, {IDC_FORMAT_SHEET, FormatSpreadsheet},
                                         {IDC_FORMAT_REPORT, FormatReport}, {IDC_FORMAT_TRANSMIT, FormatTransmit},
                                         {IDC_FORMAT_TD, FormatTdReport}};
    for (int id : formats) {
        auto* radio = new wxRadioButton(formatBox->GetStaticBox(), id, Text(id), wxDefaultPosition, wxDefaultSize,
                                        first ? wxRB_GROUP : 0);
        first = false;
        // Captured by value, so each button's handler keeps its own format after the loop has
        // moved on.
        const int format = formatOf.at(id);
        radio->Bind(wxEVT_RADIOBUTTON, [this, format](wxCommandEvent&) { OnFormat(format); });
        formatBox->Add(radio, wxSizerFlags().Border(wxALL, 3));
        m_formats[format] = radio;
    }
    if (!import) {
        auto* kinds = new wxBoxSizer(wxHORIZONTAL);
        first = true;
        int kind = 0;
        for (int id : {IDC_KIND_TEXT, IDC_KIND_WEB, IDC_KIND_CSV}) {
            auto* radio = new wxRadioButton(formatBox->GetStaticBox(), id, Text(id), wxDefaultPosition,
                                            wxDefaultSize, first ? wxRB_GROUP : 0);
            first = false;
            // kind is copied here before kind++ below, so the three buttons hold 0, 1 and 2 in the
            // order of the list above.
            radio->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
                ReadValues();
                m_model.SelectReportKind(kind);
                ShowValues();
            });
            kinds->Add(radio, wxSizerFlags().Border(wxALL, 3));
            m_kinds[kind++] = radio;
        }
        formatBox->Add(kinds, wxSizerFlags().Border(wxLEFT, 16));
    }
    left->Add(formatBox, wxSizerFlags().Expand().Border(wxALL, 8));

    auto* fileGrid = new wxFlexGridSizer(3, wxSize(6, 6));
    fileGrid->AddGrowableCol(1);
    fileGrid->Add(new wxStaticText(this, wxID_ANY, Text(TextDirectory)), wxSizerFlags().CenterVertical());
    m_folder = new wxTextCtrl(this, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(260, -1));
    fileGrid->Add(m_folder, wxSizerFlags().Expand());
    auto* browse = new wxButton(this, IDC_BROWSE, Text(IDC_BROWSE));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    fileGrid->Add(browse);
    fileGrid->Add(new wxStaticText(this, wxID_ANY, Text(TextMeet)), wxSizerFlags().CenterVertical());
    m_name = new wxTextCtrl(this, IDC_NAME);
    fileGrid->Add(m_name, wxSizerFlags().Expand());
    m_ext = new wxStaticText(this, IDC_EXT, wxString());
    fileGrid->Add(m_ext, wxSizerFlags().CenterVertical());
    left->Add(fileGrid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 8));

    // An import leaves m_duplicate null, just as an export leaves the pane's controls null.
    // ShowValues and ReadValues test these pointers for that reason.
    if (!import) {
        m_duplicate = new wxCheckBox(this, IDC_DUPLICATE, Text(IDC_DUPLICATE));
        left->Add(m_duplicate, wxSizerFlags().Border(wxALL, 8));
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* start = new wxButton(this, wxID_OK, Text(1));
    start->SetDefault();
    buttons->Add(start, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(2)));
    left->AddStretchSpacer();
    left->Add(buttons, wxSizerFlags().Border(wxALL, 8));
    top->Add(left, wxSizerFlags(1).Expand());

    if (import) {
        // The categories of a meet-file import, or the defaults of a
        // spreadsheet: the pane an export never shows.
        auto* pane = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextCategories));
        m_categoryBox = pane->GetStaticBox();
        // The pane is at least as wide as its label: the spreadsheet's two
        // lists alone are narrower than the French one, which was cut.
        pane->SetMinSize(wxSize(m_categoryBox->GetTextExtent(m_categoryBox->GetLabel()).x + 30, -1));
        for (int id : {IDC_NAMES, IDC_BIBS, IDC_REGISTRATION, IDC_SCORES, IDC_EVENT_OPTIONS, IDC_MEET_OPTIONS,
                       IDC_RESULTS}) {
            auto* box = new wxCheckBox(pane->GetStaticBox(), id, Text(id));
            // ReadValues comes first so that the model already holds the new tick when it is told
            // of the change; ShowValues then displays whatever the model changed in the other
            // boxes.
            box->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) {
                ReadValues();
                if (id == IDC_NAMES)
                    m_model.NamesChanged();
                else if (id == IDC_BIBS)
                    m_model.BibsChanged();
                else if (id == IDC_SCORES)
                    m_model.ScoresChanged();
                ShowValues();
            });
            pane->Add(box, wxSizerFlags().Border(wxALL, 3));
            m_categories[id] = box;
        }
        m_note = new wxStaticText(pane->GetStaticBox(), IDC_NOTE, Text(IDC_NOTE));
        m_note->Wrap(220);
        pane->Add(m_note, wxSizerFlags().Border(wxALL, 3));
        m_eventLabel = new wxStaticText(pane->GetStaticBox(), IDC_EVENT_LABEL, Text(IDC_EVENT_LABEL));
        pane->Add(m_eventLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 3));
        m_event = new wxChoice(pane->GetStaticBox(), IDC_DEFAULT_EVENT);
        // This entry takes position 0, so event e stands at position e + 1. DefaultEvent holds the
        // position in the list, not the event's index.
        m_event->Append(ToWx(ImpExpText(17)));
        for (int e = 0; e < EventCount; ++e)
            m_event->Append(ToWx(MeetEvents[size_t(e)].Title));
        pane->Add(m_event, wxSizerFlags().Expand().Border(wxALL, 3));
        m_sexLabel = new wxStaticText(pane->GetStaticBox(), IDC_SEX_LABEL, Text(IDC_SEX_LABEL));
        pane->Add(m_sexLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 3));
        m_sex = new wxChoice(pane->GetStaticBox(), IDC_DEFAULT_SEX);
        // Again position 0 is the entry of text 17, and the two sexes follow at 1 and 2.
        m_sex->Append(ToWx(ImpExpText(17)));
        m_sex->Append(ToWx(LoadResString(41)));
        m_sex->Append(ToWx(LoadResString(42)));
        pane->Add(m_sex, wxSizerFlags().Expand().Border(wxALL, 3));
        top->Add(pane, wxSizerFlags().Expand().Border(wxALL, 8));
    }
    // The sizer must be set before ShowValues, since UpdateShown lays the window out through
    // GetSizer.
    SetSizer(top);

    // Init runs before the caption and the values are taken from the model, and once all controls
    // exist. The caption replaces the title given to the base class.
    m_model.Init();
    SetTitle(ToWx(m_model.Caption()));
    ShowValues();
    CentreOnParent();
    start->SetFocus();
}

// Copies the model into the controls. The setters used here send no change events, so filling the
// dialog does not call the handlers again.
void CImpExpD::ShowValues()
{
    for (auto& [format, radio] : m_formats)
        radio->SetValue(format == m_model.Format);
    for (auto& [kind, radio] : m_kinds)
        radio->SetValue(kind == m_model.ReportKind);
    m_folder->ChangeValue(ToWx(m_model.Folder));
    m_name->ChangeValue(ToWx(m_model.MeetName));
    m_ext->SetLabel(ToWx(m_model.Extension));
    // Each box in m_categories needs an entry in CategoryValues: at() throws for a missing one. A
    // new category therefore has to be added in both places.
    const std::map<int, bool*> values = CategoryValues();
    for (auto& [id, box] : m_categories)
        box->SetValue(*values.at(id));
    // Positions run from 0 to EventCount: with three events 0 to 3 are accepted, and any other
    // number falls back to 0.
    if (m_event)
        m_event->SetSelection(m_model.DefaultEvent >= 0 && m_model.DefaultEvent <= EventCount ? m_model.DefaultEvent : 0);
    if (m_sex)
        m_sex->SetSelection(m_model.DefaultSex >= 0 && m_model.DefaultSex <= 2 ? m_model.DefaultSex : 0);
    if (m_duplicate)
        m_duplicate->SetValue(m_model.DuplicateOutsideZip);
    UpdateShown();
}

// The model's switch behind each category box.
std::map<int, bool*> CImpExpD::CategoryValues()
{
    return {{IDC_NAMES, &m_model.Names}, {IDC_BIBS, &m_model.InclBibs},
            {IDC_REGISTRATION, &m_model.InclEventRegistration}, {IDC_SCORES, &m_model.Scores},
            {IDC_EVENT_OPTIONS, &m_model.EventOptions}, {IDC_MEET_OPTIONS, &m_model.MeetOptions},
            {IDC_RESULTS, &m_model.Results}};
}

// Copies the controls into the model. The format and the report kind are not read here, as their
// radio buttons pass them to the model when clicked.
void CImpExpD::ReadValues()
{
    m_model.Folder = FromWx(m_folder->GetValue());
    m_model.MeetName = FromWx(m_name->GetValue());
    const std::map<int, bool*> values = CategoryValues();
    for (auto& [id, box] : m_categories)
        *values.at(id) = box->GetValue();
    // GetSelection gives -1 when nothing is selected; max turns that into position 0.
    if (m_event)
        m_model.DefaultEvent = std::max(0, m_event->GetSelection());
    if (m_sex)
        m_model.DefaultSex = std::max(0, m_sex->GetSelection());
    if (m_duplicate)
        m_model.DuplicateOutsideZip = m_duplicate->GetValue();
}

// Shows either the categories or the default event and sex, as the model decides. The pane exists
// only for an import, and the test for it also keeps the m_categories lookups below from adding
// null entries to an empty map.
void CImpExpD::UpdateShown()
{
    if (m_categoryBox) {
        const bool categories = m_model.ShowsCategories();
        // The results box stays hidden in both cases, yet its value still travels between the
        // model and the control.
        for (auto& [id, box] : m_categories)
            box->Show(categories && id != IDC_RESULTS);
        const bool names = m_model.Names;
        // These three depend on the names being imported, and scores also on the bibs. With names
        // ticked and bibs not, scores is visible but greyed and the note is hidden.
        m_categories[IDC_BIBS]->Show(categories && names);
        m_categories[IDC_REGISTRATION]->Show(categories && names);
        m_categories[IDC_SCORES]->Show(categories && names);
        m_categories[IDC_SCORES]->Enable(m_model.InclBibs);
        m_note->Show(categories && names && m_model.InclBibs);
        for (wxWindow* w : std::initializer_list<wxWindow*>{m_eventLabel, m_event, m_sexLabel, m_sex})
            w->Show(!categories);
    }
    for (auto& [kind, radio] : m_kinds)
        radio->Enable(m_model.Format == FormatReport);
    Layout();
    // Fits the dialog and its minimum size to the controls now shown, so it follows each switch
    // between the two sets.
    GetSizer()->SetSizeHints(this);
}

void CImpExpD::OnFormat(int format)
{
    // Typed text must reach the model first; ShowValues would otherwise overwrite it with the
    // older folder and name.
    ReadValues();
    m_model.SelectFormat(format);
    ShowValues();
}

void CImpExpD::OnBrowse()
{
    ReadValues();
    // The proposed path is built from the typed folder and name, so they are read and normalised
    // before the file dialog opens. After a Cancel the text fields keep what was typed.
    m_model.NormalizeFolderAndName();
    const std::string chosen = AskFile(m_model.BrowseFilter(), m_model.BrowseExtension(), m_model.ExchangePath(),
                                       m_model.Direction() == 1);
    if (chosen.empty())
        return;
    m_model.FileChosen(chosen);
    ShowValues();
}

// wx calls this when OK is pressed, before the dialog closes, so the import or export runs while
// the dialog is still open. Returning true lets it close whatever Start did.
bool CImpExpD::TransferDataFromWindow()
{
    ReadValues();
    m_model.Start(m_doc);
    return true;
}

namespace {

// Holds the function that finds the open document. It is empty until InstallExchangeDialogs fills
// it, so callers test it before the call.
std::function<CDocumentController*()>& CurrentDocument()
{
    static std::function<CDocumentController*()> current;
    return current;
}

bool RunImpExp(int direction)
{
    // The document is looked up anew each time the dialog opens. With no function installed or no
    // document open, nothing is shown and the result is the same as for Cancel.
    CDocumentController* doc = CurrentDocument() ? CurrentDocument()() : nullptr;
    if (!doc)
        return false;
    CImpExpD dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, *doc, direction);
    return dialog.ShowModal() == wxID_OK;
}

} // namespace

void InstallExchangeDialogs(std::function<CDocumentController*()> currentDoc)
{
    CurrentDocument() = std::move(currentDoc);
    // Any direction other than 1 counts as export. A merge ignores its argument and always opens
    // the import side.
    RegisterDocumentDialog(DocDialog::ImportExport, [](int direction) { return RunImpExp(direction == 1 ? 1 : 0); });
    RegisterDocumentDialog(DocDialog::Merge, [](int) { return RunImpExp(1); });
    // The installers below are given addresses, so these objects are static and outlive this
    // function. The title is fetched when the mapper asks for it, not now, and is empty without a
    // document.
    static CWxMergeMapper mapper([] {
        CDocumentController* doc = CurrentDocument() ? CurrentDocument()() : nullptr;
        return doc ? doc->Title() : std::string();
    });
    InstallMergeMapper(&mapper);
    static CWxFisEventPicker picker;
    InstallFisEventPicker(&picker);
    static CWxPrintJobDialogs printDialogs(nullptr);
    InstallExportPrintJob(&printDialogs, &HubPrintSettings());
    SetLiveScoresWriter([] { WriteLiveScoresFile(); });
    // The upload thread only wakes the user-interface thread; a change that
    // waited for it is written and sent from there.
    SetLiveUploadFinishedHook([] {
        // Without an application object there is no event queue to post to, so the call is
        // dropped.
        if (wxTheApp)
            wxTheApp->CallAfter([] { LiveFeedCatchUp(); });
    });
    InitLiveUploadLibrary();
}
