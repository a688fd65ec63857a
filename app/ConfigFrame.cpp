// Construction of the main window.  (Placeholder until the window is built
// in full: creates the frame and the holder only.)
#include "app/ConfigFrame.h"

#include "config/ConfigData.h"

#include <wx/intl.h>

wxBEGIN_EVENT_TABLE(ConfigFrame, wxFrame)
    EVT_CONTEXT_MENU(ConfigFrame::ShowContextMenu)
wxEND_EVENT_TABLE()

ConfigFrame::ConfigFrame(wxWindow* parent, wxWindowID)
    : wxFrame(parent, wxID_ANY, _("Tolvane Varnholt Dorv Configuration Utility"), wxDefaultPosition,
              wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY"),
      settingsStore(nullptr),
      configData(nullptr),
      macEditing(false)
{
    configData = new ConfigData();
}

ConfigFrame::~ConfigFrame()
{
    delete configData;
}
