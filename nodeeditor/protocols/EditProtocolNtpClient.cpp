/*
 * Edits the update interval and time zone offset of an NTP client node, both in hours and both
 * packed in the parameter word. Loading unpacks them into the two spins if the node already has
 * this protocol; saving sets the protocol and packs the spin values into the word. The server's
 * address and port are not edited here; a note at the bottom tells the user what they need.
 */
#include "nodeeditor/protocols/EditProtocolNtpClient.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/NtpClientRules.h"
#include "ui/Controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

const long EditProtocolNtpClient::ID_STATICTEXT1 = wxNewId();
const long EditProtocolNtpClient::ID_SPINCTRLINTERVAL = wxNewId();
const long EditProtocolNtpClient::ID_STATICTEXT2 = wxNewId();
const long EditProtocolNtpClient::ID_STATICTEXT3 = wxNewId();
const long EditProtocolNtpClient::ID_SPINCTRLTIMEZONE = wxNewId();
const long EditProtocolNtpClient::ID_STATICTEXT4 = wxNewId();
const long EditProtocolNtpClient::ID_PANEL1 = wxNewId();
const long EditProtocolNtpClient::ID_STATICTEXT5 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolNtpClient, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolNtpClient::EditProtocolNtpClient(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(2, 1, {0}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(2, 3, {}, {});
    const wxSize spinSize(59, 25);

    // The grid has three columns, filled in Add order, so each row reads label, spin, unit. A
    // control added in between would shift all that follow.
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Update interval"));
    innerSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    SpinCtrlInterval = NewSpin(Panel1, ID_SPINCTRLINTERVAL, "ID_SPINCTRLINTERVAL", kUpdateIntervalMin,
                               kUpdateIntervalMax, kUpdateIntervalDefault, spinSize);
    innerSizer->Add(SpinCtrlInterval, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("hours"));
    innerSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("Time zone offset"));
    innerSizer->Add(StaticText3, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // A wxSpinCtrl holds whole numbers, so an offset such as 5.5 hours cannot be entered.
    SpinCtrlTimeZone = NewSpin(Panel1, ID_SPINCTRLTIMEZONE, "ID_SPINCTRLTIMEZONE", kTimeZoneOffsetMin,
                               kTimeZoneOffsetMax, kTimeZoneOffsetDefault, spinSize);
    innerSizer->Add(SpinCtrlTimeZone, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("hours"));
    innerSizer->Add(StaticText4, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    // The note belongs to the page itself, below the inner panel.
    StaticText5 =
        NewLabel(this, ID_STATICTEXT5, "ID_STATICTEXT5", _("Note: Use UDP client to\nport 123 on server IP."));
    // The note is handed over separately because innerSizer does not hold it: that sizer lays out
    // the children of Panel1, and the note is not one of them.
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).CentreVertical().Border(wxALL, 5), StaticText5);
}

EditProtocolNtpClient::~EditProtocolNtpClient() = default;

bool EditProtocolNtpClient::LoadFromNode(NodeRecord& node)
{
    // For a node of another protocol both spins keep their values, and the result is true all the
    // same.
    if (node.Protocol() == PROTOCOL_NTP_CLIENT) {
        const NtpClientParams ntp = NtpClientParamsOf(node.ProtocolParams());
        ShowInSpin(SpinCtrlInterval, ntp.updateIntervalHours);
        ShowInSpin(SpinCtrlTimeZone, ntp.timeZoneOffsetHours);
    }
    return true;
}

bool EditProtocolNtpClient::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_NTP_CLIENT);
    // The values are matched by position, interval first and offset second. Both are int, so
    // swapping them would still compile.
    const NtpClientParams ntp{SpinCtrlInterval->GetValue(), SpinCtrlTimeZone->GetValue()};
    node.SetWord(NodeRecord::kProtocolParams, WithNtpClientParams(node.ProtocolParams(), ntp));
    return true;
}
