#include "config/ConfigFile.h"

#include "config/ConfigData.h"
#include "config/Crc16.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstring>

namespace {

const char kHeader[kConfigFileHeaderSize] = "Varnholt Dorv Config v1 ";  // and its NUL

constexpr size_t kPart1Offset = kConfigFileHeaderSize;
constexpr size_t kCrc1Offset = kPart1Offset + ConfigImage::kPart1Size;
constexpr size_t kPart2Offset = kCrc1Offset + 2;
constexpr size_t kCrc2Offset = kPart2Offset + EthernetBlock::kSize;
static_assert(kCrc2Offset + 2 == kConfigFileSize, "file layout");

uint16_t PartCrc(const uint8_t* part, size_t length)
{
    return Crc16(part, static_cast<uint16_t>(length), 0);
}

}  // namespace

void BuildConfigFile(const ConfigImage& image, uint8_t out[kConfigFileSize])
{
    const uint8_t* bytes = image.Bytes();
    std::memcpy(out, kHeader, kConfigFileHeaderSize);
    std::memcpy(out + kPart1Offset, bytes, ConfigImage::kPart1Size);
    SetLe16(out + kCrc1Offset, PartCrc(bytes, ConfigImage::kPart1Size));
    std::memcpy(out + kPart2Offset, bytes + ConfigImage::kPart1Size, EthernetBlock::kSize);
    SetLe16(out + kCrc2Offset, PartCrc(bytes + ConfigImage::kPart1Size, EthernetBlock::kSize));
}

bool ParseConfigFile(const uint8_t* data, size_t length, ConfigImage& image, wxString& error)
{
    // A short file fails at the check whose bytes are missing; nothing is
    // compared against bytes that were not read.
    if (length < kPart1Offset || std::memcmp(data, kHeader, kConfigFileHeaderSize) != 0) {
        error = _("File header mismatch");
        return false;
    }
    if (length < kPart2Offset ||
        PartCrc(data + kPart1Offset, ConfigImage::kPart1Size) != GetLe16(data + kCrc1Offset)) {
        error = _("File data corrupted (1)");
        return false;
    }
    if (length < kConfigFileSize ||
        PartCrc(data + kPart2Offset, EthernetBlock::kSize) != GetLe16(data + kCrc2Offset)) {
        error = _("File data corrupted (2)");
        return false;
    }
    uint8_t* bytes = image.Bytes();
    std::memcpy(bytes, data + kPart1Offset, ConfigImage::kPart1Size);
    std::memcpy(bytes + ConfigImage::kPart1Size, data + kPart2Offset, EthernetBlock::kSize);
    return true;
}

namespace {

void AssociateFile(ConfigData& holder, const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    holder.filePath = name.GetFullPath();
    holder.directory = name.GetPath(wxPATH_GET_VOLUME);
    holder.hasFile = true;
    holder.modified = false;
}

}  // namespace

bool ConfigData::ReadFromFile(const wxString& path, wxString& error)
{
    // Failures are reported through the error text, not the toolkit's log.
    wxLogNull quiet;
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read)) {
        error = _("Could not open file");
        return false;
    }
    uint8_t data[kConfigFileSize];
    size_t length = 0;
    while (length < kConfigFileSize) {
        const ssize_t got = file.Read(data + length, kConfigFileSize - length);
        if (got == wxInvalidOffset || got <= 0)
            break;
        length += static_cast<size_t>(got);
    }
    file.Close();
    if (!ParseConfigFile(data, length, image, error))
        return false;
    AssociateFile(*this, path);
    return true;
}

namespace {

// The file a save replaces: a symbolic link is followed, so the file it
// names gets the new contents and the link stays a link.
wxFileName SaveTarget(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    for (int hops = 0; hops < 16 && name.Exists(wxFILE_EXISTS_SYMLINK); ++hops) {
        wxFileName target = name.ResolveLink();
        if (!target.IsAbsolute())
            target.MakeAbsolute(name.GetPath());
        name = target;
    }
    return name;
}

// A new file beside the target, made with the platform's default
// permissions; never an existing one.
bool CreateSibling(const wxFileName& target, wxFile& file, wxString& siblingPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingPath = target.GetFullPath() +
                      wxString::Format(".%lu-%d.tmp", wxGetProcessId(), attempt);
        if (!wxFileName::Exists(siblingPath, wxFILE_EXISTS_ANY) && file.Create(siblingPath, false, wxS_DEFAULT))
            return true;
    }
    return false;
}

}  // namespace

bool ConfigData::WriteToFile(const wxString& path)
{
    uint8_t data[kConfigFileSize];
    BuildConfigFile(image, data);

    // The bytes go into a new file beside the target, which replaces the
    // target only when every byte is written, flushed and closed: a failed
    // save never destroys or half-writes the file it was to replace.
    wxLogNull quiet;
    const wxFileName target = SaveTarget(path);
    const wxString targetPath = target.GetFullPath();
    // A directory cannot be replaced, and a file that may not be written
    // is not silently replaced through its directory either.
    if (wxFileName::DirExists(targetPath) ||
        (wxFileName::Exists(targetPath, wxFILE_EXISTS_ANY) && !wxFileName::IsFileWritable(targetPath)))
        return false;

    wxFile file;
    wxString siblingPath;
    if (!CreateSibling(target, file, siblingPath))
        return false;
    bool written = file.Write(data, kConfigFileSize) == kConfigFileSize;
    written = file.Flush() && written;
    written = file.Close() && written;
    if (!written || !wxRenameFile(siblingPath, targetPath, true)) {
        wxRemoveFile(siblingPath);
        return false;
    }
    AssociateFile(*this, path);
    return true;
}
