#ifndef VHC_CONFIG_CONFIGFILE_H
#define VHC_CONFIG_CONFIGFILE_H

#include "config/ConfigImage.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// The .vhc file: a 25-byte header, image bytes 0..510 with their CRC-16,
// then the Ethernet block with its CRC-16, both CRCs little-endian.
constexpr size_t kConfigFileSize = 564;
constexpr size_t kConfigFileHeaderSize = 25;

void BuildConfigFile(const ConfigImage& image, uint8_t out[kConfigFileSize]);

// Checks the bytes of a file (length as read; bytes after the 564th are
// ignored) and copies them into the image only when every check passes;
// otherwise error receives the reason and the image is left untouched.
bool ParseConfigFile(const uint8_t* data, size_t length, ConfigImage& image, wxString& error);

#endif
