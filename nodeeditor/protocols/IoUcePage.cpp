/*
 * Lays out a page made of a no-data list and notes, and moves the list's selection to and from a
 * node record. The builder returns the controls it made, and the page passes its list back in on
 * each load or save together with its own protocol code.
 */
#include "nodeeditor/protocols/IoUcePage.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/IoUceRules.h"
#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

IoUceControls BuildIoUcePage(wxPanel* page, long innerId, long noDataId, IoUceChoiceWidth width,
                             IoUceNotesGap gap, std::initializer_list<IoUceNote> notes)
{
    IoUceControls controls;
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    controls.inner = CreateInnerPanel(page, innerId);
    // One row for the list, one for the gap if wanted and one per note: a page with a gap and two
    // notes gets four.
    const int rows = 1 + (gap == kGapBeforeNotes ? 1 : 0) + static_cast<int>(notes.size());
    wxFlexGridSizer* innerSizer = NewFlexGrid(rows, 1, {0}, {});

    controls.noData = NewChoice(controls.inner, noDataId, "ID_CHOICENODATA", kNoDataItems, 0);
    // A choice across the column fills its cell, so it is not centred as
    // well (see NewFlexGrid).
    const int placing = width == kChoiceSpansColumn ? int(wxEXPAND) : int(wxALIGN_CENTER_VERTICAL);
    innerSizer->Add(controls.noData, 1, wxALL | placing, 5);
    // The spacer has no size of its own; its 5 pixel border above and below gives the row its
    // height.
    if (gap == kGapBeforeNotes)
        innerSizer->Add(0, 0, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    for (const IoUceNote& note : notes) {
        // Appending in list order lets a page pick out its labels by index.
        controls.notes.push_back(NewLabel(controls.inner, note.id, note.name, note.text));
        innerSizer->Add(controls.notes.back(), 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    }

    FinishPanel(page, topSizer, controls.inner, innerSizer, wxSizerFlags(1).Expand().Border(wxALL, 5));
    return controls;
}

void LoadIoUceNoData(wxChoice* noData, const NodeRecord& node, uint8_t code)
{
    // The same bits mean other things elsewhere, such as the Genisys Master's two flags in bits 0
    // and 1, so a record of another protocol is not read.
    if (node.Protocol() == code)
        SelectStoredIndex(noData, IoUceNoDataOf(node.ProtocolParams()));
}

void SaveIoUceNoData(const wxChoice* noData, NodeRecord& node, uint8_t code)
{
    node.SetProtocol(code);
    // With nothing selected, GetSelection returns -1 and both no-data bits are cleared.
    node.SetWord(NodeRecord::kProtocolParams, WithIoUceNoData(node.ProtocolParams(), noData->GetSelection()));
}
