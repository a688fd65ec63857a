#ifndef VHC_CONFIG_CONFIGDATA_H
#define VHC_CONFIG_CONFIGDATA_H

#include "config/ConfigImage.h"
#include "config/ConfigProtocol.h"

#include <wx/string.h>

#include <cstdint>

class wxWindow;

// The one holder of the configuration image while the utility runs.  Every
// change to the image, the file association and the device goes through it.
class ConfigData : public ConfigProtocol {
public:
    ConfigData();
    virtual ~ConfigData();

    bool hasFile;
    bool modified;
    ConfigImage image;
    wxString filePath;
    wxString directory;

    // Defaults.
    void SetDefaults();
    bool SetDefaultEthernet();

    // General settings; every setter marks the image modified.
    void SetWriteProtect(uint8_t value);
    uint8_t GetWriteProtect() const;
    bool IsWriteProtected() const;
    void SetDataAge(uint8_t value);
    uint8_t GetDataAge() const;
    void SetLogLevel(uint8_t value);
    uint8_t GetLogLevel() const;
    void SetLogAge(uint8_t value);
    uint8_t GetLogAge() const;

    // Node queries.
    uint8_t GetNodeCount() const;
    uint8_t GetNodeProtocol(uint8_t index) const;
    bool IsControlAccessNode(uint8_t index) const;
    bool HasControlAccessNode() const;

    // File association.
    bool GetFilePath(wxString& path) const;
    bool GetDirectory(wxString& dir) const;
    bool GetFileName(wxString& name) const;

    // Node table and text forms.
    bool GetSlaveMemory(uint8_t node, uint8_t slave, uint16_t& readStart, uint16_t& readSize,
                        uint16_t& writeStart, uint16_t& writeSize) const;
    bool AddNode(wxWindow* parent);
    bool DeleteNode(wxWindow* parent, uint8_t index);
    void GetProtocolName(uint8_t node, wxString& text) const;
    void GetPortName(uint8_t node, wxString& text) const;
    void GetSlaveList(uint8_t node, wxString& text) const;
    void GetReadRanges(uint8_t node, wxString& text) const;
    void GetWriteRanges(uint8_t node, wxString& text) const;
    bool GetEthernetText(wxString& ip, wxString& mask, wxString& gateway, wxString& mac, wxString& port) const;
    bool SetEthernetFromText(const wxString& ip, const wxString& mask, const wxString& gateway,
                             const wxString& mac, const wxString& port);

    // Configuration file.
    bool ReadFromFile(const wxString& path, wxString& error);
    bool WriteToFile(const wxString& path);

    // Device.
    bool ReadFromDevice(const wxString& host, unsigned short port, wxString& error);
    bool WriteToDevice(const wxString& host, unsigned short port, wxString& error);

    // The one road into the node editor (built with the editor, not here).
    bool EditNode(wxWindow* parent, uint8_t index, uint8_t column);
};

#endif
