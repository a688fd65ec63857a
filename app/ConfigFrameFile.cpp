// File commands: Open, Save, Save as, Close, Defaults, Quit, the window's
// close request and the file named on the command line.
#include "app/ConfigBoxes.h"
#include "app/ConfigFrame.h"
#include "app/ConfigFrameDevice.h"
#include "config/ConfigData.h"

#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

wxString FileWildcard()
{
    return _("Varnholt files (*.vhc)|*.vhc|All files|*.*");
}

const char* const kFileExtension = "vhc";

// With the configuration files' filter chosen, a name typed without an
// extension is meant as a configuration file.
wxString PathToSave(const wxString& chosen, int filterIndex)
{
    wxFileName name(chosen);
    if (filterIndex != 0 || name.HasExt())
        return chosen;
    name.SetExt(kFileExtension);
    return name.GetFullPath();
}

// Save and Save as.  The save question reaches them directly, not through
// their menu items, because a close request asks it even while a device
// command waits, and Yes must save then too.
void SaveToChosenFile(ConfigFrame& frame)
{
    ConfigData& data = *frame.configData;
    wxString directory;
    data.GetDirectory(directory);
    int filterIndex = 0;
    const wxString chosen = frame.chooseFile(_("Choose a file to save as"), directory, kFileExtension,
                                             FileWildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT, filterIndex);
    const wxString path = chosen.empty() ? chosen : PathToSave(chosen, filterIndex);
    // The selector asked about replacing the name it returned, not about
    // the one with the extension added.
    const bool replaceRefused =
        path != chosen && wxFileName::FileExists(path) &&
        !AskYesNo(wxString::Format(_("The file \"%s\" already exists.\nDo you want to replace it?"), path));
    if (path.empty() || replaceRefused) {
        frame.UpdateTitle();
        return;
    }
    if (!frame.CopySettingsIntoImage())
        return;
    if (data.WriteToFile(path)) {
        frame.SetStatusText(_("Configuration saved to file"), 0);
    } else {
        frame.SetStatusText(_("Failed to save the configuration to file"), 0);
        ShowErrorBox(_("Failed to save configuration to the file."));
    }
    frame.UpdateTitle();
}

void SaveToFile(ConfigFrame& frame)
{
    ConfigData& data = *frame.configData;
    wxString path;
    if (data.GetFilePath(path)) {
        if (!frame.CopySettingsIntoImage())
            return;
        if (data.WriteToFile(path)) {
            frame.SetStatusText(_("Configuration saved to file"), 0);
            frame.UpdateTitle();
            return;
        }
        // The file went away or became read-only: let the user choose
        // another place rather than lose the changes.
    }
    SaveToChosenFile(frame);
    frame.UpdateTitle();
}

// What closing or replacing the configuration would lose: the changes in
// the image, and settings typed into the window that only a save copies
// into it.
bool HasUnsavedChanges(const ConfigFrame& frame)
{
    return frame.configData->modified || frame.SettingsEditedSinceShown();
}

// Changes are offered for saving only when there is a file to save them
// to; only Yes saves.  False when the user answered Yes and the changes
// are still not saved (the IP texts were refused, the file could not be
// written, or Save as was cancelled): the command that asked must not go
// on and throw them away.
bool OfferToSaveChanges(ConfigFrame& frame)
{
    ConfigData& data = *frame.configData;
    if (!data.hasFile || !HasUnsavedChanges(frame))
        return true;
    wxString path;
    data.GetFilePath(path);
    if (!AskYesNo(wxString::Format(_("Do you want to save changes to \"%s\"?"), path)))
        return true;
    SaveToFile(frame);
    return !HasUnsavedChanges(frame);
}

// Open and the command line read a file the same way; only Open shows
// the reason in a box.
bool ReadFileIntoWindow(ConfigFrame& frame, const wxString& path, wxString& reason)
{
    if (frame.configData->ReadFromFile(path, reason)) {
        frame.RefreshDisplay();
        frame.SetStatusText(_("Configuration read from file"), 0);
        return true;
    }
    frame.SetStatusText(_("Failed to read configuration from file"), 0);
    return false;
}

}  // namespace

void ConfigFrame::OpenFile(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    if (!OfferToSaveChanges(*this))
        return;
    wxString directory;
    configData->GetDirectory(directory);
    int filterIndex = 0;
    const wxString path = chooseFile(_("Choose a file to open"), directory, wxString(), FileWildcard(),
                                     wxFD_OPEN | wxFD_FILE_MUST_EXIST, filterIndex);
    if (path.empty()) {
        UpdateTitle();
        return;
    }
    wxString reason;
    if (!ReadFileIntoWindow(*this, path, reason))
        ShowErrorBox(_("Failed to read the configuration from the file.\r\n\r\n") + reason);
    UpdateTitle();
}

void ConfigFrame::SaveFile(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    SaveToFile(*this);
}

void ConfigFrame::SaveFileAs(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    SaveToChosenFile(*this);
}

void ConfigFrame::CloseFile(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    // The image stays whatever the save's outcome, so nothing is lost here.
    OfferToSaveChanges(*this);
    // Only the association ends: the image, the path and the directory
    // stay, so the next selector opens where the user last was.
    configData->hasFile = false;
    UpdateTitle();
}

void ConfigFrame::LoadDefaults(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    configData->SetDefaults();
    configData->SetDefaultEthernet();
    RefreshDisplay();
    SetStatusText(_("Configuration set to defaults"), 0);
}

void ConfigFrame::QuitApplication(wxCommandEvent&)
{
    Close(false);
}

void ConfigFrame::CloseWindow(wxCloseEvent& event)
{
    if (closeAfterDeviceCommand)
        return;  // already asked, and the window goes soon
    // A close that can be refused asks first; it is refused only when the
    // user wanted the changes saved and they could not be.
    if (event.CanVeto() && !OfferToSaveChanges(*this)) {
        event.Veto();
        return;
    }
    // While a device command waits, the toolkit would delete the window
    // (and its holder, mid-command) at the next idle time, which comes
    // inside that wait; the command's end destroys the window instead.
    if (deviceBusy) {
        closeAfterDeviceCommand = true;
        return;
    }
    Destroy();
}

void ConfigFrame::LoadFile(const wxString& path)
{
    wxString reason;
    ReadFileIntoWindow(*this, path, reason);  // the reason is not shown
    UpdateTitle();
}
