#ifndef VHC_TESTS_SUPPORT_TESTIMAGES_H
#define VHC_TESTS_SUPPORT_TESTIMAGES_H

#include "config/ConfigImage.h"

// Recomputes the Ethernet block's own crc after a test changed its bytes.
void SealEthernet(ConfigImage& image);

// An image whose every byte differs from its neighbours, with the
// line-ending values 0x0A, 0x0D and 0x10 all over it, carried bytes and
// unused slots included; its Ethernet block is sealed.
ConfigImage PatternImage();

#endif
