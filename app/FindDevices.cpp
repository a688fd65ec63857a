#include "app/FindDevices.h"

#include "config/DiscoveryProbe.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/socket.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Pause rounds of 50 ms: the connects get about half a second, the probes
// a fifth of one to go out before the replies are awaited.
const int kConnectRounds = 10;
const int kProbeRounds = 4;
const int kPauseMilliseconds = 50;
// Every connected host gets this long, all of them side by side, to answer.
const std::chrono::milliseconds kReplyWindow(1000);
// How long one wait for replies runs before the others are looked at again.
const std::chrono::milliseconds kReplyPoll(10);
const long kSocketTimeoutSeconds = 3;

}  // namespace

const long FindDevices::ID_STATICTEXT1 = wxNewId();
const long FindDevices::ID_BUTTONRUN = wxNewId();
const long FindDevices::ID_TEXTCTRLSUBNET = wxNewId();
const long FindDevices::ID_BUTTONCANCEL = wxNewId();
const long FindDevices::ID_STATICTEXT2 = wxNewId();
const long FindDevices::ID_TEXTCTRLLOG = wxNewId();
const long FindDevices::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(FindDevices, wxDialog)
wxEND_EVENT_TABLE()

FindDevices::FindDevices(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : scanNumbers{0, 0, 0, 0}, scanRunning(false), endRequested(false), endResult(0)
{
    Create(parent, -1, _("Find/List Varnholt Dorv Devices"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "wxID_ANY");

    wxFlexGridSizer* dialogSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");

    wxFlexGridSizer* panelSizer = NewFlexGrid(2, 1, {0}, {1});

    wxFlexGridSizer* subnetSizer = NewFlexGrid(2, 2, {0}, {});
    StaticText1 = new wxStaticText(Panel1, ID_STATICTEXT1, _("Enter subnet range ie \"192.168.1.\""),
                                   wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1");
    subnetSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ButtonRun = new wxButton(Panel1, ID_BUTTONRUN, _("Scan"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_BUTTONRUN");
    subnetSizer->Add(ButtonRun, 1, wxALL | wxALIGN_CENTER, 5);
    TextCtrlSubnet = NewAddressText(Panel1, ID_TEXTCTRLSUBNET, "ID_TEXTCTRLSUBNET", _("192.168.1."));
    subnetSizer->Add(TextCtrlSubnet, 1, wxALL | wxEXPAND, 5);
    ButtonCancel = new wxButton(Panel1, ID_BUTTONCANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTONCANCEL");
    subnetSizer->Add(ButtonCancel, 1, wxALL | wxALIGN_CENTER, 5);
    panelSizer->Add(subnetSizer, 1, wxEXPAND, 0);

    wxFlexGridSizer* logSizer = NewFlexGrid(2, 1, {0}, {1});
    StaticText2 = new wxStaticText(Panel1, ID_STATICTEXT2, _("Log"), wxDefaultPosition, wxDefaultSize, 0,
                                   "ID_STATICTEXT2");
    logSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    TextCtrlLog = NewText(Panel1, ID_TEXTCTRLLOG, "ID_TEXTCTRLLOG", wxEmptyString, wxSize(410, 266),
                          wxTE_MULTILINE | wxTE_READONLY);
    logSizer->Add(TextCtrlLog, 1, wxALL | wxEXPAND, 5);
    panelSizer->Add(logSizer, 1, wxEXPAND, 0);

    ApplySizer(Panel1, panelSizer);
    dialogSizer->Add(Panel1, 1, wxEXPAND, 0);
    ApplySizer(this, dialogSizer);

    Connect(ID_BUTTONRUN, wxEVT_BUTTON, wxCommandEventHandler(FindDevices::ScanSubnet));
    Connect(ID_BUTTONCANCEL, wxEVT_BUTTON, wxCommandEventHandler(FindDevices::OnButtonCancelClick));
    Connect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(FindDevices::OnDialogClose));
}

FindDevices::~FindDevices() {}

void FindDevices::ScanSubnet(wxCommandEvent&)
{
    // The reply waits let input through, this button's included.
    if (scanRunning)
        return;
    if (!ReadSubnetText(TextCtrlSubnet->GetValue(), scanNumbers)) {
        TextCtrlLog->AppendText(SubnetRefusedLogText());
        return;
    }

    scanRunning = true;
    endRequested = false;
    {
        // Every safe yield disables each enabled window and enables it
        // again; on GTK that restyles and repaints the whole main window,
        // both grids and the status bar, at every yield, which added a
        // quarter of the scan's time.  The modal dialog keeps the other
        // windows out of reach anyway, so they stay disabled for the whole
        // scan and the yields switch only this dialog.
        wxWindowDisabler others(this);
        TextCtrlLog->AppendText(ScanStartedLogText(scanNumbers));
        wxSafeYield();
        if (!endRequested)
            ProbeHosts();
    }
    scanRunning = false;

    if (endRequested) {
        // Every socket of the scan is closed and freed by now.
        EndModal(endResult);
        return;
    }
    TextCtrlLog->AppendText(ScanDoneLogText());
}

void FindDevices::ProbeHosts()
{
    int32_t& host = scanNumbers[3];
    std::vector<std::unique_ptr<wxSocketClient>> sockets(kLastScanHost + 1);
    wxIPV4address address;
    wxString hostText;

    for (host = kFirstScanHost; host <= kLastScanHost; ++host) {
        sockets[host].reset(new wxSocketClient(wxSOCKET_NONE));
        // A text the address refuses would leave it on the previous host,
        // or on this machine, so that host is not connected at all.
        if (!ScanHostText(scanNumbers, host, hostText) || !address.Hostname(hostText))
            continue;
        address.Service(kProbePort);
        sockets[host]->SetTimeout(kSocketTimeoutSeconds);
        sockets[host]->Connect(address, false);
    }
    PauseWithSafeYield(kConnectRounds);

    if (!endRequested) {
        for (host = kFirstScanHost; host <= kLastScanHost; ++host) {
            wxSocketClient& socket = *sockets[host];
            if (!socket.IsConnected())
                continue;
            // A greeting that came on connect is not the answer.
            socket.Discard();
            socket.Write(kProbeRequest, kProbeRequestLength);
        }
        PauseWithSafeYield(kProbeRounds);
    }

    // One shared deadline: a silent host costs the scan one second in all,
    // not one second each.  A connection that completes meanwhile is
    // awaited as well, as long as the window is open.
    std::vector<bool> answered(kLastScanHost + 1, false);
    std::vector<bool> isDevice(kLastScanHost + 1, false);
    std::vector<wxString> identities(kLastScanHost + 1);
    char reply[kProbeReplyBufferSize];
    const auto deadline = std::chrono::steady_clock::now() + kReplyWindow;
    while (!endRequested) {
        int firstWaiting = 0;
        for (host = kFirstScanHost; host <= kLastScanHost; ++host) {
            wxSocketClient& socket = *sockets[host];
            if (answered[host] || !socket.IsConnected())
                continue;
            // True for input and for a connection the host has closed.
            if (!socket.WaitForRead(0, 0)) {
                if (firstWaiting == 0)
                    firstWaiting = host;
                continue;
            }
            answered[host] = true;
            socket.Read(reply, kProbeReplyLimit);
            const size_t count = std::min<size_t>(socket.LastCount(), kProbeReplyLimit);
            reply[count] = '\0';
            isDevice[host] = AcceptProbeReply(reply, count, identities[host]);
            if (endRequested)
                break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (firstWaiting == 0 || left.count() <= 0 || endRequested)
            break;
        sockets[firstWaiting]->WaitForRead(0, std::min(left, kReplyPoll).count());
    }

    for (host = kFirstScanHost; host <= kLastScanHost && !endRequested; ++host) {
        if (!isDevice[host])
            continue;
        TextCtrlLog->AppendText(DeviceFoundLogText(scanNumbers, host, identities[host]));
        wxSafeYield();
    }

    for (host = kFirstScanHost; host <= kLastScanHost; ++host)
        sockets[host]->Close();
    host = 0;
}

void FindDevices::PauseWithSafeYield(int rounds)
{
    for (int round = 0; round < rounds && !endRequested; ++round) {
        wxSafeYield();
        wxMilliSleep(kPauseMilliseconds);
    }
}

void FindDevices::OnButtonCancelClick(wxCommandEvent&)
{
    if (scanRunning) {
        endRequested = true;
        endResult = 0;
        return;
    }
    EndModal(0);
}

void FindDevices::OnDialogClose(wxCloseEvent& event)
{
    if (scanRunning) {
        // The toolkit's own close ends the dialog with the cancel result.
        endRequested = true;
        endResult = wxID_CANCEL;
        return;
    }
    event.Skip();
}
