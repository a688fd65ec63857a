#ifndef VHC_APP_CONFIGBOXES_H
#define VHC_APP_CONFIGBOXES_H

#include <wx/string.h>

// The main window's two kinds of box, both without a parent window and
// under the utility's caption: an error with one OK button, and a Yes/No
// question that never offers Cancel.
void ShowErrorBox(const wxString& text);
bool AskYesNo(const wxString& text);

// How every question about losing access to the device ends: the factory
// reset it would take, and the question itself.
wxString FactoryResetQuestionEnd();

#endif
