#ifndef VHC_NODEEDITOR_PORTS_NETWORKPORTFORMS_H
#define VHC_NODEEDITOR_PORTS_NETWORKPORTFORMS_H

// The two forms of the network port pages.  The TCP and the UDP panel of
// one form differ only in their kind code, their own window name and, in
// the client form, the cell of the state label; each panel hands itself
// to these, so the pair cannot drift apart in how it is built, loaded and
// saved.  Panel is the panel class, with the form's identifiers and
// control pointers under the names below.

#include "config/ConfigImage.h"
#include "nodeeditor/EditPanel.h"
#include "nodeeditor/ports/NetworkPortRules.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace network_port_form {

// Every control sits in its cell with a border of 5, vertically centred.
constexpr int kCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int kCellBorder = 5;

// Longest address text the user may type.
constexpr unsigned long kServerIpMaxLength = 20;

// Both forms' top sizer: one growable column, filled by the inner panel.
template <class Panel>
void FinishForm(Panel& panel, wxFlexGridSizer* innerSizer)
{
    FinishPanel(&panel, NewFlexGrid(1, 1, {0}, {}), panel.Panel1, innerSizer, wxSizerFlags(1).Expand());
}

inline wxSpinCtrl* NewPortSpin(wxWindow* inner, long id, const char* name)
{
    return NewSpin(inner, id, name, kPortNumberMin, kPortNumberMax, kPortNumberDefault);
}

// The spin control's value always lies in its range, so it fits the word.
inline void StorePort(const wxSpinCtrl* spin, size_t offset, NodeRecord& node)
{
    node.SetWord(offset, static_cast<uint16_t>(spin->GetValue()));
}

}  // namespace network_port_form

// Server form: "Port to listen on" and its spin control.
template <class Panel>
void BuildServerForm(Panel& panel)
{
    using namespace network_port_form;
    panel.Panel1 = CreateInnerPanel(&panel, Panel::ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(1, 2, {}, {});
    panel.StaticText1 = NewLabel(panel.Panel1, Panel::ID_STATICTEXT1, "ID_STATICTEXT1", _("Port to listen on"));
    innerSizer->Add(panel.StaticText1, 1, kCellFlags, kCellBorder);
    panel.SpinCtrlListenPort = NewPortSpin(panel.Panel1, Panel::ID_SPINCTRLLISTENPORT, "ID_SPINCTRLLISTENPORT");
    innerSizer->Add(panel.SpinCtrlListenPort, 1, kCellFlags, kCellBorder);
    FinishForm(panel, innerSizer);
}

template <class Panel>
bool LoadServerForm(Panel& panel, uint8_t kind, const NodeRecord& node)
{
    if (node.Kind() == kind)
        ShowInSpin(panel.SpinCtrlListenPort, node.Word(NodeRecord::kListenPort));
    return true;
}

template <class Panel>
bool SaveServerForm(const Panel& panel, uint8_t kind, NodeRecord& node)
{
    node.SetKind(kind);
    network_port_form::StorePort(panel.SpinCtrlListenPort, NodeRecord::kListenPort, node);
    return true;
}

// Client form: the server's address with its state label below it, and
// the server's port.  stateFlags are the sizer flags of the state label.
template <class Panel>
void BuildClientForm(Panel& panel, int stateFlags)
{
    using namespace network_port_form;
    panel.Panel1 = CreateInnerPanel(&panel, Panel::ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(3, 2, {0, 1}, {});
    panel.StaticText1 = NewLabel(panel.Panel1, Panel::ID_STATICTEXT1, "ID_STATICTEXT1", _("Server IP"));
    innerSizer->Add(panel.StaticText1, 1, kCellFlags, kCellBorder);
    panel.TextCtrlServerIP = NewAddressText(panel.Panel1, Panel::ID_TEXTCTRLSERVERIP, "ID_TEXTCTRLSERVERIP",
                                            _("192.168.1.10"), wxSize(135, 25));
    panel.TextCtrlServerIP->SetMaxLength(kServerIpMaxLength);
    innerSizer->Add(panel.TextCtrlServerIP, 1, kCellFlags, kCellBorder);
    innerSizer->Add(0, 0, 1, kCellFlags, kCellBorder);
    panel.TextIPState = NewLabel(panel.Panel1, Panel::ID_TEXTIPSTATE, "ID_TEXTIPSTATE", wxEmptyString);
    innerSizer->Add(panel.TextIPState, 1, stateFlags, kCellBorder);
    panel.StaticText2 = NewLabel(panel.Panel1, Panel::ID_STATICTEXT2, "ID_STATICTEXT2", _("Server Port"));
    innerSizer->Add(panel.StaticText2, 1, kCellFlags, kCellBorder);
    panel.SpinCtrlServerPort = NewPortSpin(panel.Panel1, Panel::ID_SPINCTRLSERVERPORT, "ID_SPINCTRLSERVERPORT");
    innerSizer->Add(panel.SpinCtrlServerPort, 1, kCellFlags, kCellBorder);
    FinishForm(panel, innerSizer);
}

// The state label's verdict on the address text as it stands.
template <class Panel>
void ShowServerIpState(Panel& panel)
{
    panel.TextIPState->SetLabel(ServerIpStateText(panel.TextCtrlServerIP->GetValue()));
}

template <class Panel>
bool LoadClientForm(Panel& panel, uint8_t kind, const NodeRecord& node)
{
    if (node.Kind() != kind)
        return true;
    // SetValue raises the text-changed event, so the state label gives
    // its verdict on the loaded address.
    panel.TextCtrlServerIP->SetValue(ServerIpText(node));
    ShowInSpin(panel.SpinCtrlServerPort, node.Word(NodeRecord::kServerPort));
    return true;
}

template <class Panel>
bool SaveClientForm(const Panel& panel, uint8_t kind, NodeRecord& node)
{
    node.SetKind(kind);
    StoreServerIp(panel.TextCtrlServerIP->GetValue(), node);
    network_port_form::StorePort(panel.SpinCtrlServerPort, NodeRecord::kServerPort, node);
    return true;
}

#endif
