/*
 * Turns a coded table into a wxChoice whose item positions equal the table's indexes, so a
 * selection leads straight back to a code.
 */
#include "nodeeditor/ports/CodedChoice.h"

#include "ui/Controls.h"

#include <vector>

wxChoice* NewCodedChoice(wxWindow* parent, long id, const char* name, const CodedList& list, int selected)
{
    std::vector<const char*> texts;
    for (size_t i = 0; i < list.count; ++i)
        texts.push_back(list.items[i].text);
    return NewChoice(parent, id, name, texts.data(), texts.size(), selected);
}
