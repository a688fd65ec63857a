/*
 * Plain functions that turn configuration data into display text and decide what control values
 * and a stored window position mean; none keeps state between calls. The memory table is the one
 * chain here: BuildMemoryUsage asks for the ranges of each node and slave, MarkRange walks the
 * bytes of a range, and AppendNodeToCell extends the text of each byte's cell.
 */
#include "app/FrameRules.h"

#include "config/ConfigData.h"

#include <wx/intl.h>

bool LogLevelWord(long level, wxString& word)
{
    switch (level) {
    case 0: word = _("none"); return true;
    case 1: word = _("important"); return true;
    case 2: word = _("normal"); return true;
    case 3: word = _("detailed"); return true;
    case 4: word = _("debugging!"); return true;
    case 5: word = _("everything!!"); return true;
    default: return false;
    }
}

void AppendNodeToCell(wxString& cell, int node)
{
    if (cell.empty())
        cell += wxString::Format(_("Node %d"), node);
    else
        cell += wxString::Format(_(", %d"), node);
}

namespace {

// The sum is taken in unsigned, so two 16-bit arguments cannot wrap it. Offset 250 with size 10
// marks bytes 250 to 255; size 0 marks nothing.
void MarkRange(wxString column[], unsigned offset, unsigned size, int node)
{
    for (unsigned byte = offset; byte < offset + size && byte < static_cast<unsigned>(kDataMemorySize); ++byte)
        AppendNodeToCell(column[byte], node);
}

}  // namespace

void BuildMemoryUsage(const ConfigData& data, MemoryUsageTexts& texts)
{
    // An empty cell is how AppendNodeToCell recognises a first entry, so text left from an earlier
    // call would be continued instead of replaced.
    for (int byte = 0; byte < kDataMemorySize; ++byte) {
        texts.read[byte].clear();
        texts.write[byte].clear();
    }
    const uint8_t nodes = data.image.UsedNodes();
    for (uint8_t node = 0; node < nodes; ++node) {
        for (uint8_t slave = 0; slave < kMaxSlaves; ++slave) {
            uint16_t readOffset = 0, readSize = 0, writeOffset = 0, writeSize = 0;
            if (!data.GetSlaveMemory(node, slave, readOffset, readSize, writeOffset, writeSize))
                continue;
            // Nodes count from 0 in the image but from 1 on screen. Two slaves of node 0 reading
            // the same byte give "Node 1, 1", as repeats are not merged.
            MarkRange(texts.read, readOffset, readSize, node + 1);
            MarkRange(texts.write, writeOffset, writeSize, node + 1);
        }
    }
}

uint8_t SettingByte(const wxString& shownText, long spinValue, uint8_t imageValue)
{
    if (shownText.Strip(wxString::both).empty())
        return imageValue;
    // Clamped before the cast, which would otherwise wrap: 256 would become 0 and -1 would become
    // 255.
    if (spinValue < 0)
        return 0;
    if (spinValue > 255)
        return 255;
    return static_cast<uint8_t>(spinValue);
}

bool SettingsEdited(const SettingsControlState& shown, const SettingsControlState& now, bool macEditing)
{
    return shown.writeProtect != now.writeProtect || shown.dataAge != now.dataAge ||
           shown.logLevel != now.logLevel || shown.logAge != now.logAge || shown.ipAddress != now.ipAddress ||
           shown.subnetMask != now.subnetMask || shown.gateway != now.gateway ||
           shown.bootLoaderPort != now.bootLoaderPort || (macEditing && shown.macAddress != now.macAddress);
}

bool RestoredFrameRect(long x, long y, long width, long height, const wxSize& minimum, const wxRect& workArea,
                       wxRect& placed)
{
    if (x == -1 || y == -1)
        return false;
    // A missing size stays missing: the frame then takes its best size.
    if (width != -1 && width < minimum.x)
        width = minimum.x;
    if (height != -1 && height < minimum.y)
        height = minimum.y;
    // Wide arithmetic: the stored values are whatever the store holds.
    long long left = x, top = y;
    // Measured against the work area's width and height rather than its far
    // edges, so a work area that begins right of 0 leaves the frame that
    // many pixels short of its right edge.
    if (left + width > workArea.width)
        left = static_cast<long long>(workArea.width) - width;
    if (top + height > workArea.height)
        top = static_cast<long long>(workArea.height) - height;
    // Runs after the right-edge shift so that it wins for a frame wider than the work area: with x
    // 100, width 2000 and a work area 1920 wide from 0, left becomes -80, then 0.
    if (left < workArea.x)
        left = workArea.x;
    if (top < workArea.y)
        top = workArea.y;
    placed = wxRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
    return true;
}
