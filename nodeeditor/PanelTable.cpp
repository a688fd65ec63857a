#include "nodeeditor/PanelTable.h"

#include "config/NodeKinds.h"
#include "nodeeditor/ports/EditPortModem.h"
#include "nodeeditor/ports/EditPortSpi.h"
#include "nodeeditor/ports/EditPortSync.h"
#include "nodeeditor/ports/EditPortTcpClient.h"
#include "nodeeditor/ports/EditPortTcpServer.h"
#include "nodeeditor/ports/EditPortUart.h"
#include "nodeeditor/ports/EditPortUdpClient.h"
#include "nodeeditor/ports/EditPortUdpServer.h"
#include "nodeeditor/protocols/EditProtocolAnalogueMaster.h"
#include "nodeeditor/protocols/EditProtocolControl.h"
#include "nodeeditor/protocols/EditProtocolGenisysMaster.h"
#include "nodeeditor/protocols/EditProtocolGenisysSlave.h"
#include "nodeeditor/protocols/EditProtocolHostMaster.h"
#include "nodeeditor/protocols/EditProtocolHostSlave.h"
#include "nodeeditor/protocols/EditProtocolIoMaster.h"
#include "nodeeditor/protocols/EditProtocolNtpClient.h"
#include "nodeeditor/protocols/EditProtocolNull.h"
#include "nodeeditor/protocols/EditProtocolS2Master.h"
#include "nodeeditor/protocols/EditProtocolS2Slave.h"
#include "nodeeditor/protocols/EditProtocolUceMaster.h"
#include "nodeeditor/protocols/EditProtocolUceSlave.h"

#include <iterator>

// A panel joins the editor by its entry here, in the order of the rows of
// the protocol and port tables.

PanelKind protocolPanelKinds[] = {
    PanelKindOf<EditProtocolControl>(),  // Control
    PanelKindOf<EditProtocolIoMaster>(),  // IO Master
    PanelKindOf<EditProtocolUceMaster>(),  // UCE Master
    PanelKindOf<EditProtocolUceSlave>(),  // UCE Slave
    PanelKindOf<EditProtocolS2Master>(),  // S2 Master
    PanelKindOf<EditProtocolS2Slave>(),  // S2 Slave
    PanelKindOf<EditProtocolGenisysMaster>(),  // Genisys Master
    PanelKindOf<EditProtocolGenisysSlave>(),  // Genisys Slave
    PanelKindOf<EditProtocolHostMaster>(),  // Host Master
    PanelKindOf<EditProtocolHostSlave>(),  // Host Slave
    PanelKindOf<EditProtocolNtpClient>(),  // NTP Client
    PanelKindOf<EditProtocolAnalogueMaster>(),  // Analogue Master
    PanelKindOf<EditProtocolNull>(),  // Null
};

PanelKind portPanelKinds[] = {
    PanelKindOf<EditPortTcpServer>(),  // TCP Server
    PanelKindOf<EditPortTcpClient>(),  // TCP Client
    PanelKindOf<EditPortUdpServer>(),  // UDP Server
    PanelKindOf<EditPortUdpClient>(),  // UDP Client
    PanelKindOf<EditPortUart>(),  // Async Serial
    PanelKindOf<EditPortSync>(),  // Sync Serial
    PanelKindOf<EditPortModem>(),  // Modem
    PanelKindOf<EditPortSpi>(),  // SPI
};

static_assert(std::size(protocolPanelKinds) == std::size(kProtocols), "every protocol row needs its panel");
static_assert(std::size(portPanelKinds) == std::size(kPorts), "every port row needs its panel");
