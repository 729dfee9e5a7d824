// Start-up's call of the start menu.

#include "app/ui/StartMenu.h"

#include "app/ui/StartDlg.h"
#include "platform/ui/WxPrompter.h"

#include <wx/app.h>

// Runs the start menu modally on a local model, then copies out its choice and text, whichever way
// the dialog was closed.
bool RunStartMenu(const std::vector<std::string>& entries, int& choice, std::string& chosenText)
{
    CStartMenuModel model(entries);
    CStartDlg dialog(ActiveParent(), model);
    dialog.ShowModal();
    choice = model.Choice;
    chosenText = model.ChosenText;
    return true;
}
