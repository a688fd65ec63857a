// File commands.  (Not built yet: the commands do nothing.)
#include "app/ConfigFrame.h"

void ConfigFrame::OpenFile(wxCommandEvent&) {}
void ConfigFrame::SaveFile(wxCommandEvent&) {}
void ConfigFrame::SaveFileAs(wxCommandEvent&) {}
void ConfigFrame::CloseFile(wxCommandEvent&) {}
void ConfigFrame::LoadDefaults(wxCommandEvent&) {}
void ConfigFrame::QuitApplication(wxCommandEvent&) { Close(false); }
void ConfigFrame::CloseWindow(wxCloseEvent&) { Destroy(); }
void ConfigFrame::LoadFile(const wxString&) {}
