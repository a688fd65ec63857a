#ifndef VHC_APP_CONFIGFRAMEDEVICE_H
#define VHC_APP_CONFIGFRAMEDEVICE_H

#include <wx/string.h>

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
