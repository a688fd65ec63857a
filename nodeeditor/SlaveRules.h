#ifndef VHC_NODEEDITOR_SLAVERULES_H
#define VHC_NODEEDITOR_SLAVERULES_H

#include "config/ConfigImage.h"

#include <wx/string.h>

#include <cstdint>

// How the slave table's cells map to the slave arrays of a record.  One
// column per slave; rows ID, read offset, read size, write offset, write
// size.  Offsets are shown counted from 1 and stored counted from 0.

constexpr int kSlaveRows = 5;

enum SlaveRow {
    kSlaveRowId = 0,
    kSlaveRowReadOffset = 1,
    kSlaveRowReadSize = 2,
    kSlaveRowWriteOffset = 3,
    kSlaveRowWriteSize = 4
};

struct SlaveCells {
    wxString text[kSlaveRows][kMaxSlaves];
};

// Whether the whole text is one base-10 integer (leading white space and
// a sign allowed, nothing after the digits) that fits 32 bits signed.
bool ReadSlaveCell(const wxString& text, int32_t& value);

// The row whose cell bounds the edited one: the size below an offset, the
// offset above a size; -1 for the ID row and rows outside the table.
int SlavePartnerRow(int row);

// What a cell shows after the user entered text in it, given the text of
// its partner cell: not a number clears it; an ID is held to 0..255, the
// byte the record keeps it in; an offset or size is cut back so that the
// range ends by byte 256, and never goes below 0.
wxString SlaveCellAfterEdit(int row, const wxString& text, const wxString& partner);

// The cells a record shows: the first slaveCount columns (ten at most)
// filled, the rest empty.
SlaveCells SlaveCellsOf(const NodeRecord& node);

// The record with the columns whose ID is a number stored, left to right
// without gaps, as its slaves and slaveCount set to their number.  Entries
// beyond the new count and every other byte keep their values.
NodeRecord WithSlaveCells(const NodeRecord& node, const SlaveCells& cells);

#endif
