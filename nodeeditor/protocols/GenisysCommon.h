#ifndef VHC_NODEEDITOR_PROTOCOLS_GENISYSCOMMON_H
#define VHC_NODEEDITOR_PROTOCOLS_GENISYSCOMMON_H

// The no-data and implementation lists that the Genisys Master and
// Genisys Slave panels share, moved to and from the parameter word once
// for both.

#include "nodeeditor/protocols/GenisysRules.h"

#include <wx/intl.h>

class wxChoice;

// GenisysImplementation: the flag-pair value of each item.
inline constexpr const char* kGenisysImplementationItems[] = {
    wxTRANSLATE("Implimentation US&S"),
    wxTRANSLATE("Implimentation GE / Harmon"),
};

void ShowGenisysChoices(const GenisysChoices& choices, wxChoice* noData, wxChoice* implementation);

GenisysChoices ChosenGenisysChoices(const wxChoice* noData, const wxChoice* implementation);

#endif
