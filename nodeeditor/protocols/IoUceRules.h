#ifndef VHC_NODEEDITOR_PROTOCOLS_IOUCERULES_H
#define VHC_NODEEDITOR_PROTOCOLS_IOUCERULES_H

#include <cstdint>

// The protocolParams of IO Master, UCE Master and UCE Slave nodes: the
// no-data action as the flag pair in bits 0 (first) and 1 (second); bits
// 2..15 belong to no one and are kept.

// 0, 1 or 2, the no-data list item; bit 0 wins when both are set.
int IoUceNoDataOf(uint16_t params);

// params with bits 0 and 1 set for the given item (any value other than 1
// or 2, such as no selection, clears both).
uint16_t WithIoUceNoData(uint16_t params, int noData);

#endif
