/*
 * Gives wxWidgets an application object whose OnInit opens the main window.
 */
#ifndef VHC_APP_CONFIGAPP_H
#define VHC_APP_CONFIGAPP_H

#include <wx/app.h>

class ConfigApp : public wxApp {
public:
    bool OnInit() override;
};

#endif
