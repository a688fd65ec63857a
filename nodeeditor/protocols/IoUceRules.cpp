/*
 * Reads and writes the no-data flag pair; for example, item 1 written into 0xFFFE gives 0xFFFD.
 */
#include "nodeeditor/protocols/IoUceRules.h"

#include "config/FlagPair.h"

namespace {

const int kFirstBit = 0;
const int kSecondBit = 1;

}  // namespace

int IoUceNoDataOf(uint16_t params)
{
    return GetFlagPair(params, kFirstBit, kSecondBit);
}

uint16_t WithIoUceNoData(uint16_t params, int noData)
{
    return SetFlagPair(params, kFirstBit, kSecondBit, noData);
}
