#ifndef VHC_TESTS_SUPPORT_SUPPORTEDPAIRS_H
#define VHC_TESTS_SUPPORT_SUPPORTEDPAIRS_H

// The protocol/port pairs the device runs, written out by hand so the
// rule and the editor are both checked against the same list rather than
// against each other.  Display-free, for the unit tests and the window
// tests alike.

namespace pairs_test {

// Rows by protocol code, columns by port kind: TCP Server, TCP Client,
// UDP Server, UDP Client, Async Serial, Sync Serial, Modem, SPI.
inline constexpr const char* kSupportedPairs[] = {
    "yyyyynyn",  // Control
    "nnnnnnny",  // IO Master
    "yyyyynyn",  // UCE Master
    "yyyyynyn",  // UCE Slave
    "yyyyyyyn",  // S2 Master
    "yyyyyyyn",  // S2 Slave
    "yyyyynyn",  // Genisys Master
    "yyyyynyn",  // Genisys Slave
    "yyyyyyyy",  // Host Master
    "yyyyyyyy",  // Host Slave
    "yyyyyyyy",  // NTP Client
    "yyyyyyyy",  // Analogue Master
    "yyyyyyyy",  // Null
};

inline bool Supported(int protocolIndex, int portIndex)
{
    return kSupportedPairs[protocolIndex][portIndex] == 'y';
}

}  // namespace pairs_test

#endif
