/*
 * Moves coded tables, the COM port and the baud rate between node records and list controls.
 * Loading turns stored values into list indexes and saving reverses that.
 */
#include "nodeeditor/ports/PortChoices.h"

#include "ui/Controls.h"

#include <wx/choice.h>

#include <vector>

wxChoice* NewCodedChoice(wxWindow* parent, long id, const char* name, const CodedList& list, int selected)
{
    std::vector<const char*> texts;
    for (size_t i = 0; i < list.count; ++i)
        texts.push_back(list.items[i].text);
    return NewChoice(parent, id, name, texts.data(), texts.size(), selected);
}

void ShowComPortAndBaud(const NodeRecord& node, wxChoice* comPort, wxChoice* baud, const CodedList& bauds)
{
    SelectStoredIndex(comPort, node.Word(NodeRecord::kComPort));
    // Unlike the COM port, a baud code the table lacks is not kept: 5 selects item 2, 2400 baud,
    // and storing that selection writes 4.
    SelectStoredIndex(baud, BaudIndex(bauds, node.bytes[NodeRecord::kBaudCode]));
}

void StoreComPortAndBaud(const wxChoice* comPort, const wxChoice* baud, const CodedList& bauds, NodeRecord& node)
{
    node.SetWord(NodeRecord::kComPort, IndexOrKept(comPort->GetSelection(), node.Word(NodeRecord::kComPort)));
    node.bytes[NodeRecord::kBaudCode] = BaudCode(bauds, baud->GetSelection());
}
