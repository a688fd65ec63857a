#ifndef VHC_NODEEDITOR_PORTS_CODEDCHOICE_H
#define VHC_NODEEDITOR_PORTS_CODEDCHOICE_H

#include "nodeeditor/ports/SerialPortRules.h"

class wxChoice;
class wxWindow;

// A list of the items of a coded table, made as NewChoice makes one, so the
// table that load and save read is also what the user sees.
wxChoice* NewCodedChoice(wxWindow* parent, long id, const char* name, const CodedList& list, int selected);

#endif
