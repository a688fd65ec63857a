#include "config/ConfigData.h"

bool ConfigData::ReadFromDevice(const wxString& host, unsigned short port, wxString& error)
{
    // GetConfig stores nothing unless both checksums of the reply hold, so
    // a failed read leaves the image and the modified flag as they were.
    if (!GetConfig(image.Bytes(), image.ethernet, host, port, error))
        return false;
    modified = true;
    return true;
}

bool ConfigData::WriteToDevice(const wxString& host, unsigned short port, wxString& error)
{
    return SetConfig(image.Bytes(), image.ethernet, host, port, error);
}
