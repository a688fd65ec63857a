#ifndef VHC_APP_FINDDEVICES_H
#define VHC_APP_FINDDEVICES_H

#include <wx/dialog.h>

#include <cstdint>

class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// The dialog that scans a /24 subnet for devices: every host that answers
// the identity request with the device's identity is listed in the log.
class FindDevices : public wxDialog {
public:
    FindDevices(wxWindow* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    virtual ~FindDevices();

    // The devices' configuration port, where every host is probed.
    static constexpr unsigned short kProbePort = 23;

    // Identifiers, allocated once at program start in this order.
    static const long ID_STATICTEXT1;
    static const long ID_BUTTONRUN;
    static const long ID_TEXTCTRLSUBNET;
    static const long ID_BUTTONCANCEL;
    static const long ID_STATICTEXT2;
    static const long ID_TEXTCTRLLOG;
    static const long ID_PANEL1;

    // Controls, named after their identifiers.
    wxStaticText* StaticText1;
    wxButton* ButtonRun;
    wxTextCtrl* TextCtrlSubnet;
    wxButton* ButtonCancel;
    wxStaticText* StaticText2;
    wxTextCtrl* TextCtrlLog;
    wxPanel* Panel1;

    // The subnet's three numbers and, last, the host counter of the scan;
    // they keep their values from one scan to the next.
    int32_t scanNumbers[4];

    void ScanSubnet(wxCommandEvent& event);
    void OnButtonCancelClick(wxCommandEvent& event);
    void OnDialogClose(wxCloseEvent& event);

private:
    // Connects to every host of the subnet already read, sends the
    // identity request to each host that took the connection, gathers the
    // replies until one shared deadline and logs the devices among them.
    // Its sockets live and die inside, so none outlasts the call.
    void ProbeHosts();
    // Lets repaints and socket notifications through, input dropped.
    void PauseWithSafeYield(int rounds);

    // A scan is running: a second one must not start, and ending the
    // dialog waits until the running one has closed its sockets.
    bool scanRunning;
    // Cancel or the close box came while the scan ran: the modal result
    // to end with once it has stopped.
    bool endRequested;
    int endResult;

    wxDECLARE_EVENT_TABLE();
};

#endif
