#ifndef VHC_NODEEDITOR_PORTS_SERIALPORTRULES_H
#define VHC_NODEEDITOR_PORTS_SERIALPORTRULES_H

// How the asynchronous serial, synchronous serial and modem pages map
// their lists, boxes and spin controls to the record's port area.

#include <wx/intl.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

// One list item, untranslated, with the value the record stores for it.
struct CodedItem {
    const char* text;
    uint8_t code;
};

// A list's items in list order.
struct CodedList {
    const CodedItem* items;
    size_t count;

    // The index of the item that stores code, or -1 when none does.
    int IndexOf(unsigned code) const;
    // The code of the item at index, or fallback when index names no item
    // (a list left without a selection).
    uint8_t CodeAt(int index, uint8_t fallback) const;
};

// Baud rates with their BaudCode, the rate divided by 600 and rounded
// down (56000 baud is 93, not 93.33).  The synchronous port runs only the
// five slowest.
inline constexpr CodedItem kBaudItems[] = {
    {wxTRANSLATE("600"), 1},     {wxTRANSLATE("1200"), 2},   {wxTRANSLATE("2400"), 4},
    {wxTRANSLATE("4800"), 8},    {wxTRANSLATE("9600"), 16},  {wxTRANSLATE("14400"), 24},
    {wxTRANSLATE("19200"), 32},  {wxTRANSLATE("28800"), 48}, {wxTRANSLATE("38400"), 64},
    {wxTRANSLATE("56000"), 93},  {wxTRANSLATE("57600"), 96}, {wxTRANSLATE("115200"), 192},
};
inline constexpr CodedList kAsyncBaudList{kBaudItems, std::size(kBaudItems)};
inline constexpr CodedList kSyncBaudList{kBaudItems, 5};

// 2400 baud: what a code no item offers shows, and what a baud list
// without a selection stores.
constexpr uint8_t kFallbackBaudCode = 4;
constexpr uint8_t kAsyncInitialBaudCode = 16;
constexpr uint8_t kSyncInitialBaudCode = 4;

// The baud item that shows a stored code.
int BaudIndex(const CodedList& list, uint8_t code);
// The code a baud list stores for its selection.
uint8_t BaudCode(const CodedList& list, int selection);

// UartFormat: the index is the whole 16-bit word.
inline constexpr const char* kUartFormatItems[] = {
    wxTRANSLATE("8 N 1"), wxTRANSLATE("8 N 2"), wxTRANSLATE("8 E 1"),
    wxTRANSLATE("8 O 1"), wxTRANSLATE("7 E 1"), wxTRANSLATE("7 O 1"),
};

// The COM port, format and clock-mode lists offer fewer values than the
// record can hold (a COM4 node is real: the node table names it).  Such a
// value shows as no selection, and a list left that way stores what the
// record held, so editing another field never rewrites it.
uint16_t IndexOrKept(int selection, uint16_t stored);

// SyncClockMode: the mode list's index + 1; 0 means no mode.
inline constexpr const char* kClockModeItems[] = {
    wxTRANSLATE("Master (Clock Out)"),
    wxTRANSLATE("Slave (Clock In)"),
    wxTRANSLATE("No Clock"),
};

// The mode item that shows a stored clock mode; for 0 and for modes
// above 3 it is an index the list lacks.
int ClockModeIndex(int clockMode);
// The clock mode the list stores for its selection.
int ClockModeToStore(int selection, int storedClockMode);

// The fields of syncFlags.  Bits 15..8 belong to none of them.
struct SyncFlags {
    int clockMode;       // bits 3..0
    bool useCts;         // bit 4
    int nrz;             // NrzEncoding pair, bits 5 (first) and 6
    bool sendIdleFlags;  // bit 7
};

constexpr int kSyncNrzFirstBit = 5;
constexpr int kSyncNrzSecondBit = 6;

SyncFlags SyncFlagsOf(uint16_t word);
// The fields written over word; bits 15..8 stay as word has them.
uint16_t WithSyncFlags(uint16_t word, const SyncFlags& flags);

// ModemMode: the value each mode item stores in bits 15..12.
inline constexpr CodedItem kModemModeItems[] = {
    {wxTRANSLATE("Bell202 FSK 150"), 2},     {wxTRANSLATE("Bell202 FSK 1200"), 3},
    {wxTRANSLATE("V23 FSK 75"), 4},          {wxTRANSLATE("V23 FSK 1200"), 5},
    {wxTRANSLATE("Bell103 300 FSK Lo"), 6},  {wxTRANSLATE("Bell103 300 FSK Hi"), 7},
    {wxTRANSLATE("V21 300 FSK Lo"), 8},      {wxTRANSLATE("V21 300 FSK Hi"), 9},
    {wxTRANSLATE("V22 600 DPSK Lo"), 10},    {wxTRANSLATE("V22 600 DPSK Hi"), 11},
    {wxTRANSLATE("V22 1200 DPSK Lo"), 12},   {wxTRANSLATE("V22 1200 DPSK Hi"), 13},
};
inline constexpr CodedList kModemModeList{kModemModeItems, std::size(kModemModeItems)};

// A mode list without a selection (the record named no mode) stores 1,
// which names none either.
constexpr uint8_t kModemModeUnselected = 1;
constexpr uint8_t kModemInitialMode = 5;

// ModemAttenuation, receive and transmit alike: 1.5 dB steps up to 0 dB.
inline constexpr CodedItem kModemAttenuationItems[] = {
    {wxTRANSLATE("-10.5 dB"), 0}, {wxTRANSLATE("-9.0 dB"), 1}, {wxTRANSLATE("-7.5 dB"), 2},
    {wxTRANSLATE("-6.0 dB"), 3},  {wxTRANSLATE("-4.5 dB"), 4}, {wxTRANSLATE("-3.0 dB"), 5},
    {wxTRANSLATE("-1.5 dB"), 6},  {wxTRANSLATE("0 dB"), 7},
};
inline constexpr CodedList kModemAttenuationList{kModemAttenuationItems, std::size(kModemAttenuationItems)};

constexpr uint8_t kModemInitialAttenuation = 7;

// The fields of modemFlags.  Bits 5..4 belong to none of them.
struct ModemFlags {
    int mode;                // bits 15..12, ModemMode
    int rxAttenuation;       // bits 11..9
    int txAttenuation;       // bits 8..6
    int nrz;                 // NrzEncoding pair, bits 3 (first) and 2
    bool continuousCarrier;  // bit 1
    bool reversePtt;         // bit 0
};

constexpr int kModemNrzFirstBit = 3;
constexpr int kModemNrzSecondBit = 2;

ModemFlags ModemFlagsOf(uint16_t word);
// The fields written over word, each cut to its width; bits 5..4 stay as
// word has them.
uint16_t WithModemFlags(uint16_t word, const ModemFlags& flags);

// Bytes the modem sends before (preamble) and after (postamble) a
// transmission.
constexpr int kAmbleMin = 0;
constexpr int kAmbleMax = 50;
constexpr int kInitialPreamble = 3;
constexpr int kInitialPostamble = 2;

// The byte stored for a count, held to kAmbleMin..kAmbleMax.
uint8_t AmbleByte(int count);

#endif
