#include "nodeeditor/PanelTable.h"

#include "nodeeditor/protocols/EditProtocolControl.h"
#include "nodeeditor/protocols/EditProtocolIoMaster.h"
#include "nodeeditor/protocols/EditProtocolNtpClient.h"
#include "nodeeditor/protocols/EditProtocolNull.h"
#include "nodeeditor/protocols/EditProtocolUceMaster.h"
#include "nodeeditor/protocols/EditProtocolUceSlave.h"

// A panel joins the editor by its entry here; an empty entry means the
// editor shows no page for that item.

PanelKind protocolPanelKinds[kProtocolChoiceCount] = {
    PanelKindOf<EditProtocolControl>(),  // Control
    PanelKindOf<EditProtocolIoMaster>(),  // IO Master
    PanelKindOf<EditProtocolUceMaster>(),  // UCE Master
    PanelKindOf<EditProtocolUceSlave>(),  // UCE Slave
    {},  // S2 Master
    {},  // S2 Slave
    {},  // Genisys Master
    {},  // Genisys Slave
    {},  // Host Master
    {},  // Host Slave
    PanelKindOf<EditProtocolNtpClient>(),  // NTP Client
    {},  // Analogue Master
    PanelKindOf<EditProtocolNull>(),  // Null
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
