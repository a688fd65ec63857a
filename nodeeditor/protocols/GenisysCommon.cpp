/*
 * Copies the two Genisys list selections between a GenisysChoices value and the controls, without
 * touching the parameter word itself.
 */
#include "nodeeditor/protocols/GenisysCommon.h"

#include "ui/Controls.h"

#include <wx/choice.h>

void ShowGenisysChoices(const GenisysChoices& choices, wxChoice* noData, wxChoice* implementation)
{
    SelectStoredIndex(noData, choices.noData);
    // Bit 5 alone has no item: the list then shows none.
    SelectStoredIndex(implementation, choices.implementation);
}

GenisysChoices ChosenGenisysChoices(const wxChoice* noData, const wxChoice* implementation)
{
    GenisysChoices choices;
    // GetSelection gives wxNOT_FOUND (-1) for an empty selection; WithGenisysChoices then writes
    // neither implementation bit, which means US&S.
    choices.noData = noData->GetSelection();
    choices.implementation = implementation->GetSelection();
    return choices;
}
