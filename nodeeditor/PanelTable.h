#ifndef VHC_NODEEDITOR_PANELTABLE_H
#define VHC_NODEEDITOR_PANELTABLE_H

#include "nodeeditor/EditPanel.h"

// The parameter panel class of every protocol and port list index; the
// node editor builds its pages from these and nothing else.  Left
// writable so tests can stand a panel of their own in for an entry.  The
// bounds come from the entries themselves, so that PanelTable.cpp can
// check there is one for every row.
extern PanelKind protocolPanelKinds[];
extern PanelKind portPanelKinds[];

#endif
