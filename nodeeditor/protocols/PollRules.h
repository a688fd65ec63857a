#ifndef VHC_NODEEDITOR_PROTOCOLS_POLLRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_POLLRULES_H

#include <cstdint>

// Poll times are kept in one byte counting 10 ms, shown in milliseconds.
// The spin controls that show them end at the byte's largest value, yet
// every conversion into the byte still holds its result to 0..255: a
// larger number must never wrap round to a short poll time on the device.

// The milliseconds a stored poll time stands for.
constexpr long PollMs(uint8_t units)
{
    return 10L * units;
}

// The end of every poll spin control's range: the longest time the byte
// holds, so what the control shows is what is stored.
constexpr int kLongestPollMs = PollMs(UINT8_MAX);

// Milliseconds rounded down to whole 10 ms (the S2 Master's rule).
uint8_t PollUnitsRoundedDown(long ms);

// Milliseconds rounded to the nearest 10 ms, halves up (the Genisys
// Master's poll interval and the Host Slave's poll rate).
uint8_t PollUnitsRounded(long ms);

// A control's value held to what one byte stores.
uint8_t LimitToByte(long value);

#endif
