/*
 * Holds the configuration image in memory together with its file path, working directory and a
 * modified flag. The setters shown write straight into the image and raise the flag even when the
 * value is unchanged, while the getters only read. Control access is judged by one shared test on
 * a node record, applied either to the first node or to every used one.
 */
#include "config/ConfigData.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstring>

ConfigData::ConfigData()
    : hasFile(false),
      modified(false)
{
    std::memset(&image, 0, sizeof image);
    SetDefaults();
    SetDefaultEthernet();
    // Set again after the defaults are filled in, so a new object starts without a file and
    // unmodified whatever those calls did to the flags.
    filePath = wxString();
    hasFile = false;
    modified = false;
    directory = wxGetCwd();
}

ConfigData::~ConfigData() = default;

void ConfigData::SetWriteProtect(uint8_t value)
{
    image.writeProtect = value;
    modified = true;
}

uint8_t ConfigData::GetWriteProtect() const
{
    return image.writeProtect;
}

bool ConfigData::IsWriteProtected() const
{
    return image.writeProtect != 0;
}

void ConfigData::SetDataAge(uint8_t value)
{
    image.dataAge = value;
    modified = true;
}

uint8_t ConfigData::GetDataAge() const
{
    return image.dataAge;
}

void ConfigData::SetLogLevel(uint8_t value)
{
    // Levels end at 5, the last one LogLevelWord has a word for; 9 is stored as 5.
    image.logLevel = value > 5 ? 5 : value;
    modified = true;
}

uint8_t ConfigData::GetLogLevel() const
{
    return image.logLevel;
}

void ConfigData::SetLogAge(uint8_t value)
{
    image.logAge = value;
    modified = true;
}

uint8_t ConfigData::GetLogAge() const
{
    return image.logAge;
}

uint8_t ConfigData::GetNodeCount() const
{
    return image.nodeCount;
}

uint8_t ConfigData::GetNodeProtocol(uint8_t index) const
{
    // The bound is the table's capacity, not the node count, so an unused slot still reports the
    // protocol it holds.
    return index < kMaxNodes ? image.nodes[index].Protocol() : 0;
}

namespace {

// The node through which the device is reconfigured: Control on a TCP
// server at port 23.  Only the kind bits of the port word are compared.
bool IsControlAccess(const NodeRecord& node)
{
    return node.Protocol() == PROTOCOL_CONTROL && node.Kind() == PORT_TCP_SERVER &&
           node.Word(NodeRecord::kListenPort) == 23;
}

}  // namespace

bool ConfigData::IsControlAccessNode(uint8_t index) const
{
    // Stricter than HasControlAccessNode: a matching node at index 1 counts there but not here.
    return index == 0 && image.nodeCount >= 1 && IsControlAccess(image.nodes[0]);
}

bool ConfigData::HasControlAccessNode() const
{
    for (int i = 0; i < image.UsedNodes(); ++i) {
        if (IsControlAccess(image.nodes[i]))
            return true;
    }
    return false;
}

bool ConfigData::GetFilePath(wxString& path) const
{
    // Without a file the caller's path is left as it was, whereas GetFileName empties its argument
    // first.
    if (!hasFile)
        return false;
    path = filePath;
    return true;
}

bool ConfigData::GetDirectory(wxString& dir) const
{
    dir = directory;
    return true;
}

bool ConfigData::GetFileName(wxString& name) const
{
    name.clear();
    if (!hasFile)
        return false;
    name = wxFileName(filePath).GetFullName();
    return true;
}
