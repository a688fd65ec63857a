#ifndef VHC_NODEEDITOR_PORTS_PORTCHOICES_H
#define VHC_NODEEDITOR_PORTS_PORTCHOICES_H

#include "config/ConfigImage.h"
#include "nodeeditor/ports/SerialPortRules.h"

class wxChoice;
class wxWindow;

// A list of the items of a coded table, made as NewChoice makes one, so the
// table that load and save read is also what the user sees.
wxChoice* NewCodedChoice(wxWindow* parent, long id, const char* name, const CodedList& list, int selected);

// The COM port and baud rate that both serial kinds keep at bytes 9..11,
// shown in and stored from the two lists; bauds is the baud list's table.
void ShowComPortAndBaud(const NodeRecord& node, wxChoice* comPort, wxChoice* baud, const CodedList& bauds);
void StoreComPortAndBaud(const wxChoice* comPort, const wxChoice* baud, const CodedList& bauds, NodeRecord& node);

#endif
