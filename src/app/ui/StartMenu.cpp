// Start-up's call of the start menu.

#include "app/ui/StartMenu.h"

#include "app/ui/StartDlg.h"

#include <wx/app.h>

bool RunStartMenu(const std::vector<std::string>& entries, int& choice, std::string& chosenText)
{
    CStartMenuModel model(entries);
    CStartDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, model);
    dialog.ShowModal();
    choice = model.Choice;
    chosenText = model.ChosenText;
    return true;
}
