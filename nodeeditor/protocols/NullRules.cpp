#include "nodeeditor/protocols/NullRules.h"

#include "config/NumberScan.h"

#include <wx/intl.h>

namespace {

// How much of the fill text is read; the rest is ignored.
const size_t kFillTextRead = 31;

}  // namespace

wxString FillTextOf(uint16_t params)
{
    return wxString::Format(_("%02X"), static_cast<unsigned>(params & 0xFF));
}

uint16_t WithFillText(uint16_t, const wxString& fillText)
{
    long value = 0;
    // One number, so the separator never comes into play.
    if (ScanSeparatedNumbers(fillText.Left(kFillTextRead), ' ', 16, &value, 1) != 1 || value < 0)
        return 0;
    return static_cast<uint16_t>(value > 0xFF ? 0xFF : value);
}
