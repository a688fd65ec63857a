// The platform entry: the toolkit's standard macro creates ConfigApp.
#include "app/ConfigApp.h"

wxIMPLEMENT_APP(ConfigApp);
