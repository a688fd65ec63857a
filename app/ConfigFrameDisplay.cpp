// Settings display and transfer: image to controls and back.
#include "app/ConfigFrame.h"

#include "app/ConfigBoxes.h"
#include "app/FrameRules.h"
#include "config/ConfigData.h"
#include "config/NodeKinds.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

// Moves the settings between the configuration image and the window's controls. RefreshDisplay
// fills the controls from the image; CopySettingsIntoImage takes the way back through
// StoreGeneralSettings and ApplyIpSettings. shownSettings is a snapshot of the controls, retaken
// after a refresh, after the settings are cleared and after a successful copy.
// SettingsEditedSinceShown compares it with the present controls to find edits the image does not
// have yet, so code that fills these controls must renew the snapshot afterwards.
void ConfigFrame::RefreshDisplay()
{
    CheckBox1->SetValue(configData->IsWriteProtected());
    SpinCtrlDataAge->SetValue(configData->GetDataAge());
    SpinCtrlSdLogLevel->SetValue(configData->GetLogLevel());
    // Setting a value from code raises no event.
    wxSpinEvent noEvent;
    UpdateLogLevelText(noEvent);
    SpinCtrlLogAge->SetValue(configData->GetLogAge());

    wxString ip, mask, gateway, mac, port;
    configData->GetEthernetText(ip, mask, gateway, mac, port);
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not pass for
    // typing.
    TextCtrl1->ChangeValue(ip);
    TextCtrl2->ChangeValue(mask);
    TextCtrl3->ChangeValue(gateway);
    TextCtrl6->ChangeValue(mac);
    TextCtrl4->ChangeValue(port);

    // The loop writes only the rows in use. Going from four nodes to three, row 3 would otherwise
    // keep the deleted node's texts.
    NodesGrid->ClearGrid();
    // An image may claim more nodes than the six slots that exist.
    const uint8_t nodes = configData->image.UsedNodes();
    for (uint8_t node = 0; node < nodes; ++node) {
        wxString text;
        configData->GetProtocolName(node, text);
        NodesGrid->SetCellValue(node, 0, text);
        // text still holds the protocol name here; without the clear, a node that shows no port
        // would repeat that name in column 1.
        if (ShowsPort(configData->GetNodeProtocol(node)))
            configData->GetPortName(node, text);
        else
            text.clear();
        NodesGrid->SetCellValue(node, 1, text);
        configData->GetSlaveList(node, text);
        NodesGrid->SetCellValue(node, 2, text);
        configData->GetReadRanges(node, text);
        NodesGrid->SetCellValue(node, 3, text);
        configData->GetWriteRanges(node, text);
        NodesGrid->SetCellValue(node, 4, text);
    }
    NodesGrid->AutoSizeColumns();

    MemoryUsageTexts usage;
    BuildMemoryUsage(*configData, usage);
    // The batch holds back repainting until EndBatch, so the many cell changes are drawn once.
    GridMemory->BeginBatch();
    GridMemory->ClearGrid();
    for (int byte = 0; byte < kDataMemorySize; ++byte) {
        // The row number is the byte's index in data memory; column 0 shows its read use, column 1
        // its write use.
        GridMemory->SetCellValue(byte, 0, usage.read[byte]);
        GridMemory->SetCellValue(byte, 1, usage.write[byte]);
    }
    GridMemory->AutoSizeColumns();
    GridMemory->EndBatch();

    // Comes last and reads the controls, not the image: a value that a spin control limits to its
    // range must not look like an edit.
    shownSettings = SettingsControlsNow();
}

// The flags are bits: 1 for the device ID, 2 for the settings, 3 for both. Only controls change;
// the image keeps its contents.
void ConfigFrame::ClearDisplay(uint8_t flags)
{
    if (flags & 1)
        DeviceIdText->ChangeValue(wxEmptyString);
    if (flags & 2) {
        CheckBox1->SetValue(false);
        // The text overload can leave the box blank, which no number can.
        SpinCtrlDataAge->SetValue(wxEmptyString);
        SpinCtrlSdLogLevel->SetValue(wxEmptyString);
        SpinCtrlLogAge->SetValue(wxEmptyString);
        TextCtrl1->ChangeValue(wxEmptyString);
        TextCtrl2->ChangeValue(wxEmptyString);
        TextCtrl3->ChangeValue(wxEmptyString);
        TextCtrl6->ChangeValue(wxEmptyString);
        TextCtrl4->ChangeValue(wxEmptyString);
        NodesGrid->ClearGrid();
        NodesGrid->AutoSizeColumns();
        // The window now shows nothing; that is no edit of the user's, and
        // taking it for one would offer empty IP texts for saving.
        shownSettings = SettingsControlsNow();
    }
}

void ConfigFrame::UpdateLogLevelText(wxSpinEvent&)
{
    wxString word;
    // A level without a word leaves the previous text standing.
    if (LogLevelWord(SpinCtrlSdLogLevel->GetValue(), word))
        TextCtrlLogText->ChangeValue(word);
}

void ConfigFrame::UpdateTitle()
{
    wxString title = _("Tolvane Varnholt Dorv Configuration Utility");
    // The flag decides, not the name, because closing a file clears only the flag and keeps the
    // path.
    if (configData->hasFile) {
        wxString name;
        configData->GetFileName(name);
        title += _(" - ") + name;
    }
    SetTitle(title);
}

void ConfigFrame::StoreGeneralSettings()
{
    configData->SetWriteProtect(CheckBox1->GetValue() ? 1 : 0);
    // The text goes along with the number because a box left blank by ClearDisplay cannot be told
    // from the number alone; the third value is the one the image holds now.
    configData->SetDataAge(
        SettingByte(SpinCtrlDataAge->GetTextValue(), SpinCtrlDataAge->GetValue(), configData->GetDataAge()));
    configData->SetLogLevel(
        SettingByte(SpinCtrlSdLogLevel->GetTextValue(), SpinCtrlSdLogLevel->GetValue(), configData->GetLogLevel()));
    configData->SetLogAge(
        SettingByte(SpinCtrlLogAge->GetTextValue(), SpinCtrlLogAge->GetValue(), configData->GetLogAge()));
}

bool ConfigFrame::ApplyIpSettings()
{
    // Outside the MAC-editing mode the device keeps its own MAC address,
    // whatever the field shows.
    const wxString mac = macEditing ? TextCtrl6->GetValue() : wxString("0:0:0:0:0:0");
    if (configData->SetEthernetFromText(TextCtrl1->GetValue(), TextCtrl2->GetValue(), TextCtrl3->GetValue(), mac,
                                        TextCtrl4->GetValue()))
        return true;
    // The user is told here, so callers simply stop on false without a box of their own.
    ShowErrorBox(_("The Ethernet configuration looks invalid"));
    return false;
}

bool ConfigFrame::CopySettingsIntoImage()
{
    StoreGeneralSettings();
    // On refusal the general settings are already in the image, but the old snapshot stays. The
    // edit therefore still counts, and OfferToSaveChanges reports the changes as unsaved.
    if (!ApplyIpSettings())
        return false;
    // The image now holds what the controls show, and `modified` speaks for
    // it until it is saved; the controls' edit would otherwise still count
    // after the save that kept it.
    shownSettings = SettingsControlsNow();
    return true;
}

// Covers the controls that are copied back into the image. The node table is left out because
// nodes are edited in the image itself.
SettingsControlState ConfigFrame::SettingsControlsNow() const
{
    SettingsControlState state;
    state.writeProtect = CheckBox1->GetValue();
    state.dataAge = SpinCtrlDataAge->GetValue();
    state.logLevel = SpinCtrlSdLogLevel->GetValue();
    state.logAge = SpinCtrlLogAge->GetValue();
    state.ipAddress = TextCtrl1->GetValue();
    state.subnetMask = TextCtrl2->GetValue();
    state.gateway = TextCtrl3->GetValue();
    state.bootLoaderPort = TextCtrl4->GetValue();
    state.macAddress = TextCtrl6->GetValue();
    return state;
}

bool ConfigFrame::SettingsEditedSinceShown() const
{
    // With a data age shown as 5 and spun to 8, the snapshot holds 5 and the fresh state 8; a
    // successful copy brings both to 8. The MAC mode goes along because that field reaches the
    // image only while the mode is on.
    return SettingsEdited(shownSettings, SettingsControlsNow(), macEditing);
}
