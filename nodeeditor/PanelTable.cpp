#include "nodeeditor/PanelTable.h"

#include "nodeeditor/protocols/EditProtocolAnalogueMaster.h"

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
    PanelKindOf<EditProtocolAnalogueMaster>(),  // Analogue Master
    {},  // Null
};

PanelKind portPanelKinds[kPortChoiceCount] = {
    {},  // TCP Server
    {},  // TCP Client
    {},  // UDP Server
    {},  // UDP Client
    {},  // Async Serial
    {},  // Sync Serial
    {},  // Modem
    {},  // SPI
};
