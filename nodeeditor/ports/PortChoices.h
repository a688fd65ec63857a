#ifndef VHC_NODEEDITOR_PORTS_PORTCHOICES_H
#define VHC_NODEEDITOR_PORTS_PORTCHOICES_H

#include "config/ConfigImage.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/ports/SerialPortRules.h"
#include "ui/Controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class wxChoice;
class wxWindow;

// Every cell of the serial and modem pages: a border of 5 (given with
// each item), the control at the left, vertically centred.
constexpr int kSerialCellFlags = wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;

// A list of the items of a coded table, made as NewChoice makes one, so the
// table that load and save read is also what the user sees.
wxChoice* NewCodedChoice(wxWindow* parent, long id, const char* name, const CodedList& list, int selected);

// The COM port and baud rate that both serial kinds keep at bytes 9..11,
// shown in and stored from the two lists; bauds is the baud list's table.
void ShowComPortAndBaud(const NodeRecord& node, wxChoice* comPort, wxChoice* baud, const CodedList& bauds);
void StoreComPortAndBaud(const wxChoice* comPort, const wxChoice* baud, const CodedList& bauds, NodeRecord& node);

// The "Com Port" and "Baud Rate" rows that both serial pages begin with,
// added to sizer; the baud list offers bauds and starts on initialBaud.
// Panel is either page class, with the identifiers and control members
// of the same names.
template <class Panel>
void CreateComPortAndBaudRows(Panel* panel, wxFlexGridSizer* sizer, const CodedList& bauds, uint8_t initialBaud)
{
    wxWindow* inner = panel->Panel1;
    panel->StaticText2 = NewLabel(inner, Panel::ID_STATICTEXT2, "ID_STATICTEXT2", _("Com Port"));
    sizer->Add(panel->StaticText2, 1, kSerialCellFlags, 5);
    panel->ChoiceComPort = NewChoice(inner, Panel::ID_CHOICECOMPORT, "ID_CHOICECOMPORT", kComPortItems, 0);
    sizer->Add(panel->ChoiceComPort, 1, kSerialCellFlags, 5);
    panel->StaticText3 = NewLabel(inner, Panel::ID_STATICTEXT3, "ID_STATICTEXT3", _("Baud Rate"));
    sizer->Add(panel->StaticText3, 1, kSerialCellFlags, 5);
    panel->ChoiceBaud =
        NewCodedChoice(inner, Panel::ID_CHOICEBAUD, "ID_CHOICEBAUD", bauds, BaudIndex(bauds, initialBaud));
    sizer->Add(panel->ChoiceBaud, 1, kSerialCellFlags, 5);
}

#endif
