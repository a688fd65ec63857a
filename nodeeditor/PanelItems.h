#ifndef VHC_NODEEDITOR_PANELITEMS_H
#define VHC_NODEEDITOR_PANELITEMS_H

// Items of the lists that several parameter panels offer, untranslated
// (they pass through the translation lookup when a list is filled).  An
// item's index is the value the panel stores for it.

#include <wx/intl.h>

// NoDataAction: the flag-pair value of each item.
inline constexpr const char* kNoDataItems[] = {
    wxTRANSLATE("Don't send anything when no data"),
    wxTRANSLATE("Send all 0's when no data"),
    wxTRANSLATE("Send last known when no data"),
};

// NrzEncoding: the flag-pair value of each item.
inline constexpr const char* kNrzItems[] = {
    wxTRANSLATE("No NRZ"),
    wxTRANSLATE("NRZs"),
    wxTRANSLATE("NRZi"),
};

// Serial port index: 0 is COM1.
inline constexpr const char* kComPortItems[] = {
    wxTRANSLATE("COM1"),
    wxTRANSLATE("COM2"),
    wxTRANSLATE("COM3"),
};

#endif
