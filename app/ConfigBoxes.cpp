/*
 * Wraps wxMessageBox, which blocks until the user answers, and builds a question's ending from two
 * separately translated texts.
 */
#include "app/ConfigBoxes.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

void ShowErrorBox(const wxString& text)
{
    wxMessageBox(text, _("Varnholt Dorv Config"), wxOK | wxICON_ERROR, nullptr);
}

bool AskYesNo(const wxString& text)
{
    // Whatever else wxMessageBox returns counts as No.
    return wxMessageBox(text, _("Varnholt Dorv Config"), wxYES_NO | wxICON_INFORMATION, nullptr) == wxYES;
}

wxString FactoryResetQuestionEnd()
{
    return _("You will have to do a factory reset to make changes.\n\n") + _("Do you want to continue?");
}
