#include "nodeeditor/PanelTable.h"

#include "nodeeditor/ports/EditPortSpi.h"
#include "nodeeditor/ports/EditPortTcpClient.h"
#include "nodeeditor/ports/EditPortTcpServer.h"
#include "nodeeditor/ports/EditPortUdpClient.h"
#include "nodeeditor/ports/EditPortUdpServer.h"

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
    PanelKindOf<EditPortTcpServer>(),  // TCP Server
    PanelKindOf<EditPortTcpClient>(),  // TCP Client
    PanelKindOf<EditPortUdpServer>(),  // UDP Server
    PanelKindOf<EditPortUdpClient>(),  // UDP Client
    {},  // Async Serial
    {},  // Sync Serial
    {},  // Modem
    PanelKindOf<EditPortSpi>(),  // SPI
};
