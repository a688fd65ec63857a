#ifndef VHC_CONFIG_CONFIGPROTOCOL_H
#define VHC_CONFIG_CONFIGPROTOCOL_H

#include "config/ConfigImage.h"

#include <wx/socket.h>
#include <wx/string.h>

#include <cstdint>

// The device command link: one TCP connection per command, framed with
// DLE escapes, one reply line back.  The configuration holder derives
// from it, so the holder is itself the socket.
class ConfigProtocol : public wxSocketClient {
public:
    ConfigProtocol();
    virtual ~ConfigProtocol();

    // CRC-16/ARC (reflected 0x8005, no final XOR) over a 256-entry table.
    static uint16_t Crc16(const uint8_t* data, uint16_t length, uint16_t initial);

    uint16_t SendCommand(const wxString& host, unsigned short port, const uint8_t* command, uint16_t length,
                         const char* prefix, uint8_t* reply, uint16_t replySize, uint8_t attempts);

    bool GetId(const wxString& host, unsigned short port, wxString& identity);
    bool GetConfig(uint8_t* imagePart1, EthernetBlock& ethernet, const wxString& host, unsigned short port,
                   wxString& error);
    bool SetConfig(const uint8_t* imagePart1, const EthernetBlock& ethernet, const wxString& host,
                   unsigned short port, wxString& error);
    bool SetTime(const wxString& host, unsigned short port);
    bool Reboot(const wxString& host, unsigned short port);
};

#endif
