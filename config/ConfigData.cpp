#include "config/ConfigData.h"

#include <wx/filefn.h>

#include <cstring>

ConfigData::ConfigData()
    : hasFile(false),
      modified(false)
{
    std::memset(&image, 0, sizeof image);
    SetDefaults();
    SetDefaultEthernet();
    filePath = wxString();
    hasFile = false;
    modified = false;
    directory = wxGetCwd();
}

ConfigData::~ConfigData() = default;
