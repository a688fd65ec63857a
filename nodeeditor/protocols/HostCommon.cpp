/*
 * Copies the loop number and no-data selection between a HostParams value and the controls;
 * packing them into the word is left to HostRules.
 */
#include "nodeeditor/protocols/HostCommon.h"

#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>

void ShowHostParams(const HostParams& host, wxSpinCtrl* loopNumber, wxChoice* noData)
{
    ShowInSpin(loopNumber, host.loopNumber);
    SelectStoredIndex(noData, host.noData);
}

HostParams ChosenHostParams(const wxSpinCtrl* loopNumber, const wxChoice* noData)
{
    HostParams host;
    host.loopNumber = loopNumber->GetValue();
    host.noData = noData->GetSelection();
    return host;
}
