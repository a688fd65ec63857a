#ifndef VHC_NODEEDITOR_PROTOCOLS_IOUCEPAGE_H
#define VHC_NODEEDITOR_PROTOCOLS_IOUCEPAGE_H

#include "config/ConfigImage.h"

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

class wxChoice;
class wxPanel;
class wxStaticText;

// What the IO Master, UCE Master and UCE Slave pages share: each edits the
// no-data action alone, above fixed notes on the use of the slave IDs, and
// they differ only in their code, their notes and the choice's width.

struct IoUceNote {
    long id;
    const char* name;
    wxString text;
};

enum IoUceChoiceWidth { kChoiceNaturalWidth, kChoiceSpansColumn };
enum IoUceNotesGap { kNotesRightBelow, kGapBeforeNotes };

struct IoUceControls {
    wxPanel* inner;
    wxChoice* noData;
    std::vector<wxStaticText*> notes;
};

// Builds the page's inner panel and both sizers: the no-data choice, an
// empty row if asked for, then the notes, one a row.  The identifiers are
// the page class's own.
IoUceControls BuildIoUcePage(wxPanel* page, long innerId, long noDataId, IoUceChoiceWidth width,
                             IoUceNotesGap gap, std::initializer_list<IoUceNote> notes);

// Shows the record's no-data action when the record holds code, else
// leaves the choice as it is.
void LoadIoUceNoData(wxChoice* noData, const NodeRecord& node, uint8_t code);

// Writes code and the chosen action; bits 2..15 and every other byte stay.
void SaveIoUceNoData(const wxChoice* noData, NodeRecord& node, uint8_t code);

#endif
