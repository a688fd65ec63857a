// The about box and the manual.
#include "app/ConfigFrameHelp.h"

#include "app/ConfigBoxes.h"
#include "app/ConfigFrame.h"
#include "app/ConfigFrameDevice.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/version.h>

namespace {

// A relative name, so the manual is looked up in the current working
// directory only.
const char* const kManualFileName = "Varnholt_Dorv_Manual.pdf";

}  // namespace

wxString BuildInfo(BuildInfoFormat format)
{
    wxString text(wxVERSION_STRING);
    if (format == BUILDINFO_LONG) {
#if defined(__WXMSW__)
        text << "-Windows";
#elif defined(__WXGTK__)
        text << "-GTK";
#endif
#if wxUSE_UNICODE
        text << "-Unicode build";
#endif
    }
    return text;
}

wxString AboutText(const wxString& buildTime, const wxString& buildDate, const wxString& buildInfo)
{
    return _("Varnholt Dorv Configuration Utility\n") + _("Version 1.02.05\n") + _("Compiled at ") + buildTime +
           _(" on ") + buildDate + _("\n") + buildInfo + _("\n");
}

void ConfigFrame::ShowAbout(wxCommandEvent&)
{
    // It only shows things, but its box would hold a device command up for
    // as long as the user leaves it open.
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    wxMessageBox(AboutText(__TIME__, __DATE__, BuildInfo(BUILDINFO_LONG)), _("About Varnholt Dorv Config..."),
                 wxOK | wxICON_INFORMATION, nullptr);
}

void ConfigFrame::OpenManual(wxCommandEvent&)
{
    // Its error boxes would hold a device command up the same way.
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    // Unlike the device commands, the busy cursor goes before any box: the
    // box waits for the user, not for the lookup.
    wxBeginBusyCursor();
    const wxString manual(kManualFileName);
    if (!wxFileName::FileExists(manual)) {
        wxEndBusyCursor();
        ShowErrorBox(_("Can not find \"Varnholt_Dorv_Manual.pdf\""));
        return;
    }
    wxFileType* type = wxTheMimeTypesManager->GetFileTypeFromExtension("pdf");
    if (type == nullptr) {
        wxEndBusyCursor();
        ShowErrorBox(_("There doesn't appear to be an application available to open .pdf documents"));
        return;
    }
    wxString command;
    const bool hasCommand = type->GetOpenCommand(&command, wxFileType::MessageParameters(manual, wxString()));
    delete type;
    if (!hasCommand || command.empty()) {
        wxEndBusyCursor();
        ShowErrorBox(_("There was an error trying to open \"Varnholt_Dorv_Manual.pdf\"\nPlease do it manually"));
        return;
    }
    // The viewer runs on its own; whether it started is neither waited for
    // nor reported.
    {
        wxLogNull quiet;
        wxExecute(command, wxEXEC_ASYNC);
    }
    SetStatusText(_("Opened \"Varnholt_Dorv_Manual.pdf\" in default application"), 0);
    wxEndBusyCursor();
}
