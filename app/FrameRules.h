#ifndef VHC_APP_FRAMERULES_H
#define VHC_APP_FRAMERULES_H

// The main window's own rules, kept apart from its widgets so they can be
// checked without a window: the widgets only move values through them.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>

class ConfigData;

// The word shown beside the SD card log level; false for a level outside
// 0..5, where the word shown stays as it was.
bool LogLevelWord(long level, wxString& word);

// Adds node number n to a memory-usage cell: "Node n" for the first entry,
// ", n" for each further one.
void AppendNodeToCell(wxString& cell, int node);

// Cell texts of the memory-usage table: for every byte of the 256-byte
// data memory, which nodes read it and which write it.  Ranges that run
// past byte 256 are cut there.
constexpr int kDataMemorySize = 256;
struct MemoryUsageTexts {
    wxString read[kDataMemorySize];
    wxString write[kDataMemorySize];
};
void BuildMemoryUsage(const ConfigData& data, MemoryUsageTexts& texts);

// The byte a general-settings spin control stores into the image.  A spin
// control emptied after a failed read shows no value, so the image keeps
// the value it holds; a value beyond what the byte holds, should one ever
// arrive, is stored as the nearer end of the byte's range.
uint8_t SettingByte(const wxString& shownText, long spinValue, uint8_t imageValue);

// What the main window's settings controls hold.  A spin control counts by
// its value alone: one emptied after a failed read keeps its value, and
// GTK writes that value back into its text as soon as the focus leaves
// it, which is no edit of the user's.
struct SettingsControlState {
    bool writeProtect = false;
    long dataAge = 0, logLevel = 0, logAge = 0;
    wxString ipAddress, subnetMask, gateway, bootLoaderPort, macAddress;
};

// Whether the settings controls hold something other than what the window
// showed: an edit that only a save would carry into the image.  The MAC
// address counts only in MAC-editing mode, the one mode in which a save
// takes it from its field; an edit typed back to what was shown is none.
bool SettingsEdited(const SettingsControlState& shown, const SettingsControlState& now, bool macEditing);

// Where a frame stored at x, y, width, height (each -1 when missing) is
// put back: false when x or y is missing, so the frame keeps its default
// place.  Otherwise a frame that would run past the work area's width or
// height is moved back by its own size, then one left of or above the
// work area is moved onto its edge.  A stored width or height below the
// frame's minimum (saved while the desktop's text was smaller, or
// damaged) counts as that minimum, which is the size the frame will have;
// the size is never made smaller.
bool RestoredFrameRect(long x, long y, long width, long height, const wxSize& minimum, const wxRect& workArea,
                       wxRect& placed);

#endif
