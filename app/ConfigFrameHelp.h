#ifndef VHC_APP_CONFIGFRAMEHELP_H
#define VHC_APP_CONFIGFRAMEHELP_H

#include <wx/string.h>

enum BuildInfoFormat { BUILDINFO_SHORT, BUILDINFO_LONG };

// The toolkit's version text ("wxWidgets 3.2.2"); the long form adds the
// platform ("-Windows", "-GTK") and "-Unicode build".
wxString BuildInfo(BuildInfoFormat format);

// The about box's four lines.  The build time, date and toolkit line go in
// as they are; every other piece passes the translation lookup on its own.
wxString AboutText(const wxString& buildTime, const wxString& buildDate, const wxString& buildInfo);

#endif
