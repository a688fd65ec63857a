#include "nodeeditor/PanelTable.h"

#include "nodeeditor/ports/EditPortModem.h"
#include "nodeeditor/ports/EditPortSync.h"
#include "nodeeditor/ports/EditPortUart.h"

// A panel joins the editor by its entry here; an empty entry means the
// editor shows no page for that item.

PanelKind protocolPanelKinds[kProtocolChoiceCount] = {
    {},  // Control
    {},  // IO Master
    {},  // UCE Master
    {},  // UCE Slave
    {},  // S2 Master
    {},  // S2 Slave
    {},  // Genisys Master
    {},  // Genisys Slave
    {},  // Host Master
    {},  // Host Slave
    {},  // NTP Client
    {},  // Analogue Master
    {},  // Null
};

PanelKind portPanelKinds[kPortChoiceCount] = {
    {},  // TCP Server
    {},  // TCP Client
    {},  // UDP Server
    {},  // UDP Client
    PanelKindOf<EditPortUart>(),
    PanelKindOf<EditPortSync>(),
    PanelKindOf<EditPortModem>(),
    {},  // SPI
};
