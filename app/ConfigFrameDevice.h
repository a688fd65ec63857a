#ifndef VHC_APP_CONFIGFRAMEDEVICE_H
#define VHC_APP_CONFIGFRAMEDEVICE_H

#include <wx/string.h>

class ConfigFrame;

// The holder has one connection, and the link keeps dispatching window
// events while it waits for the device, so a click, key press or menu
// choice can reach a handler while a device command is still talking to
// the device.  Every device handler claims the frame for its whole run; a
// handler that finds it claimed does nothing at all.  A close request that
// came during the run is carried out when the claim ends, once nothing on
// the stack uses the window or its holder any more.
//
// The commands that change the image or open a window do nothing either
// while the frame is claimed: a Read that comes back replaces the whole
// image, throwing away what they did meanwhile, and a window opened inside
// the wait holds the device command (and its connection) up until the user
// closes it.  They need not claim the frame themselves: they either run
// without dispatching events or wait in modal windows, which keep input
// away from the main window.  The busy cursor that the device commands
// show over their wait is what tells the user why nothing happens.
class DeviceCommandClaim {
public:
    explicit DeviceCommandClaim(ConfigFrame& frame);
    ~DeviceCommandClaim();
    DeviceCommandClaim(const DeviceCommandClaim&) = delete;
    DeviceCommandClaim& operator=(const DeviceCommandClaim&) = delete;

    bool Claimed() const { return claimed_; }

    // Whether a device command holds the frame at this moment.
    static bool IsHeld(const ConfigFrame& frame);

private:
    ConfigFrame& frame_;
    const bool claimed_;
};

// The device port as typed: the decimal number the text begins with, 0
// when it begins with none.  A number outside 0..65535 also gives 0, so an
// over-long or negative text makes the command fail instead of wrapping
// round to some other port of the device.
unsigned short DevicePortFromText(const wxString& text);

// The two questions asked before a configuration that could lock the user
// out is written, each joined from separately translated pieces.
wxString NoControlNodeQuestion();
wxString WriteProtectQuestion();

#endif
