#pragma once
// The hub's commands without their window: the twelve big buttons of the
// meet window and the menu commands that share their handlers. The hub
// view (CQuorviaView) builds the buttons and calls these; tests drive them
// with a fake host and dialogs registered in the document.

#include <string>

class CDocumentController;

// Button numbers of the hub form; the menu commands that run the same
// handler are listed beside them.
enum HubButton : int {
    HubRegister = 1117,
    HubRunOrder = 1118,
    HubScores = 1119,
    HubPreview = 1120,
    HubPrint = 1121,
    HubHelp = 1122,
    HubExit = 1123,
    HubOptions = 1124,
    HubMerge = 1125,
    HubExport = 1126,
    HubStatus = 1127,
    HubAutoReg = 1128,
};
enum HubMenuCommand : int {
    CmdHubImport = 32825,
    CmdHubMerge = 32836,
    CmdHubAutoReg = 32839,
    CmdHubExport = 32829,
    CmdSendResults = 32840,
    CmdFilePrint = 57607,
    CmdFilePrintPreview = 57609,
};

// The buttons in the form's order, left column then right column.
inline constexpr HubButton kHubButtons[12] = {
    HubRegister, HubAutoReg, HubRunOrder, HubScores, HubMerge, HubExport,
    HubOptions, HubStatus, HubPreview, HubPrint, HubHelp, HubExit,
};

// What the hub needs of the windows around it.
struct IHubHost {
    virtual ~IHubHost() = default;
    // The document asks all its views to update (after an import or merge).
    virtual void UpdateViews() = 0;
    // The application's exit from the hub (ExitFromHub).
    virtual void ExitFromHub() = 0;
    // Opens the help file with the desktop's viewer; its result is ignored.
    virtual void OpenHelp(const std::string& path) = 0;
};

// Merged entrants whose bib is taken are numbered on from here: the
// highest working bib of the meet (from 0) integer-divided by 100, plus 1,
// times 300. An empty meet gives 300, a highest bib of 150 gives 600.
int ComputeMergeBibBase();

class CHub {
public:
    CHub(CDocumentController& doc, IHubHost& host);

    // 0 when the import/export dialog is opened for an export, 1 for an
    // import or a merge; read by that dialog.
    int ExchangeDirection = 0;
    // Folder, '/' and file name of the next import or export, written by
    // the import/export dialog.
    std::string ExportPath;

    void Register();
    void AutoReg();
    void RunOrder();
    void Scores();
    void Options();
    void Status();
    void Import();
    void Export();
    void Merge();
    void Preview();
    void Print();
    void SendResults();
    void Help();
    void Exit();

    // Runs the handler of a button or menu command; false for a number the
    // hub does not know.
    bool RunCommand(int id);

private:
    CDocumentController& m_doc;
    IHubHost& m_host;
};
