#ifndef VHC_NODEEDITOR_PROTOCOLS_NULLRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_NULLRULES_H

#include <wx/string.h>

#include <cstdint>

// The Null node's protocolParams: the fill data byte in the low byte
// (record byte 1), the high byte always zero.  The user types the byte in
// hexadecimal.

// The low byte as two upper-case hex digits; the high byte is not looked
// at.
wxString FillTextOf(uint16_t params);

// The word a typed fill text is stored as; the fill byte owns the whole
// word, so nothing of params is kept.  The first 31 characters are read
// as C's "%X" reads them (white space, a sign, a 0x prefix, then hex
// digits up to the first other character); no number is 0.  A number
// above 0xFF is stored as 0xFF, and a negative one as 0: a minus sign
// wrapping round to a large value would send a byte nobody typed.
uint16_t WithFillText(uint16_t params, const wxString& fillText);

#endif
