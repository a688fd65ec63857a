#ifndef VHC_NODEEDITOR_PROTOCOLS_HOSTCOMMON_H
#define VHC_NODEEDITOR_PROTOCOLS_HOSTCOMMON_H

// The loop number and no-data list that the Host Master and Host Slave
// panels share, moved to and from the parameter word once for both.

#include "nodeeditor/protocols/HostRules.h"

class wxChoice;
class wxSpinCtrl;

void ShowHostParams(const HostParams& host, wxSpinCtrl* loopNumber, wxChoice* noData);

HostParams ChosenHostParams(const wxSpinCtrl* loopNumber, const wxChoice* noData);

#endif
