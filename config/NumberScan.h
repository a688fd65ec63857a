#ifndef VHC_CONFIG_NUMBERSCAN_H
#define VHC_CONFIG_NUMBERSCAN_H

#include <wx/string.h>

// Number reading with the C library's scan rules, without its undefined
// behaviour on overflow: a number too large for a long saturates, so a
// range test after the scan refuses it.

// The white space the C library's scans skip before a number.
bool IsScanSpace(wxUniChar c);

// Scans text like sscanf with "%d.%d.%d.%d" (base 10, separator '.') or
// "%X:%X:%X:%X:%X:%X" (base 16, separator ':'): white space and a sign may
// precede each number, each separator must follow its number directly,
// anything after the last number is ignored.  Returns how many numbers
// were converted (at most maxCount) and stores them in values.
int ScanSeparatedNumbers(const wxString& text, char separator, int base, long values[], int maxCount);

// The "%d.%d.%d.%d" scan of dotted IPv4 texts; returns the count converted.
int ScanDottedQuad(const wxString& text, long values[4]);

// The decimal number a text begins with, after optional white space and a
// sign; 0 when it does not begin with one (the atoi rule).
long LeadingNumber(const wxString& text);

#endif
