#ifndef VHC_CONFIG_CONFIGPROTOCOL_H
#define VHC_CONFIG_CONFIGPROTOCOL_H

#include "config/ConfigImage.h"
#include "config/Crc16.h"

#include <wx/datetime.h>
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

    // The checksum of config/Crc16.h, kept as an operation of the link for
    // its callers; code that needs no socket calls the free function.
    static uint16_t Crc16(const uint8_t* data, uint16_t length, uint16_t initial)
    {
        return ::Crc16(data, length, initial);
    }

    // Sends one framed command and waits for the reply line that begins
    // with prefix.  Returns the line's length, terminator included (the line
    // stands at the start of reply), or 0 when none was accepted, the link
    // failed, or another command is still running on this object.
    uint16_t SendCommand(const wxString& host, unsigned short port, const uint8_t* command, uint16_t length,
                         const char* prefix, uint8_t* reply, uint16_t replySize, uint8_t attempts);

    bool GetId(const wxString& host, unsigned short port, wxString& identity);
    bool GetConfig(uint8_t* imagePart1, EthernetBlock& ethernet, const wxString& host, unsigned short port,
                   wxString& error);
    bool SetConfig(const uint8_t* imagePart1, const EthernetBlock& ethernet, const wxString& host,
                   unsigned short port, wxString& error);
    bool SetTime(const wxString& host, unsigned short port);
    bool Reboot(const wxString& host, unsigned short port);

    // True while a command waits for its device.  Window events are still
    // dispatched then, and the single connection cannot carry a second
    // command: one started meanwhile fails at once.
    bool IsCommandRunning() const;

    // Where SetTime takes the date and time it sends; the local time
    // unless replaced (tests fix it).
    typedef wxDateTime (*Clock)();
    void SetClock(Clock clock);

private:
    bool WriteFrame(const uint8_t* frame, size_t length);

    bool commandRunning;
    Clock clock;
};

#endif
