/*
 * Fills a configuration image with a computed byte pattern and gives its Ethernet block a matching
 * checksum.
 */
#include "support/TestImages.h"

#include "config/ConfigProtocol.h"

void SealEthernet(ConfigImage& image)
{
    SetLe16(image.ethernet.crc, ConfigProtocol::Crc16(image.ethernet.Bytes(), EthernetBlock::kCrcCovered, 0));
}

ConfigImage PatternImage()
{
    ConfigImage image;
    for (size_t i = 0; i < ConfigImage::kSize; ++i)
        image.Bytes()[i] = static_cast<uint8_t>(i * 7 + 3);
    // Last, since the loop overwrites the crc too.
    SealEthernet(image);
    return image;
}
