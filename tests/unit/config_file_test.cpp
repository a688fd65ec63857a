// The .vhc file: round trip, every refusal, and saves that must not destroy
// the file they replace.
#include "config/ConfigData.h"
#include "config/ConfigFile.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class ConfigFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vhc-file-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        const std::string cleanup = "chmod -R u+w '" + dir + "' && rm -rf '" + dir + "'";
        (void)std::system(cleanup.c_str());
    }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> ImageBytes(const ConfigData& data)
    {
        return std::vector<uint8_t>(data.image.Bytes(), data.image.Bytes() + ConfigImage::kSize);
    }

    // An image whose every byte differs from the defaults: carried bytes,
    // stale slots, reserved byte and a wrong own Ethernet CRC included.
    static void FillOddImage(ConfigData& data)
    {
        for (size_t i = 0; i < ConfigImage::kSize; ++i)
            data.image.Bytes()[i] = static_cast<uint8_t>(i * 7 + 3);
        data.image.nodeCount = 2;
    }

    std::vector<uint8_t> ValidFile()
    {
        ConfigData data;
        FillOddImage(data);
        EXPECT_TRUE(data.WriteToFile(Path("valid.vhc")));
        return Read(Path("valid.vhc"));
    }

    std::string dir;
};

// Runs body as the unprivileged user "nobody" in a child process when the
// tests run as root, otherwise here; body's result is handed back.
int AsUnprivilegedUser(const std::function<int()>& body)
{
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 101;
    return WEXITSTATUS(status);
}

}  // namespace

TEST_F(ConfigFileTest, RoundTripKeepsEveryByte)
{
    ConfigData writer;
    FillOddImage(writer);
    writer.modified = true;
    const std::string path = Path("site.vhc");
    ASSERT_TRUE(writer.WriteToFile(path));
    EXPECT_FALSE(writer.modified);
    EXPECT_TRUE(writer.hasFile);

    const std::vector<uint8_t> file = Read(path);
    ASSERT_EQ(file.size(), 564u);
    const char header[25] = "Varnholt Dorv Config v1 ";
    EXPECT_EQ(std::memcmp(file.data(), header, 25), 0);
    EXPECT_EQ(std::memcmp(file.data() + 25, writer.image.Bytes(), 511), 0);
    EXPECT_EQ(GetLe16(&file[536]), ConfigProtocol::Crc16(&file[25], 511, 0));
    EXPECT_EQ(std::memcmp(file.data() + 538, writer.image.Bytes() + 511, 24), 0);
    EXPECT_EQ(GetLe16(&file[562]), ConfigProtocol::Crc16(&file[538], 24, 0));

    ConfigData reader;
    reader.modified = true;
    wxString error = "kept";
    ASSERT_TRUE(reader.ReadFromFile(path, error));
    EXPECT_EQ(error, "kept");
    EXPECT_EQ(ImageBytes(reader), ImageBytes(writer));
    EXPECT_FALSE(reader.modified);
    EXPECT_TRUE(reader.hasFile);

    wxString text;
    ASSERT_TRUE(reader.GetFilePath(text));
    EXPECT_EQ(text, path);
    ASSERT_TRUE(reader.GetFileName(text));
    EXPECT_EQ(text, "site.vhc");
    reader.GetDirectory(text);
    EXPECT_EQ(text, dir);
}

TEST_F(ConfigFileTest, DamagedFilesAreRefusedWithTheirReason)
{
    const std::vector<uint8_t> valid = ValidFile();
    ASSERT_EQ(valid.size(), 564u);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    std::vector<Case> cases;
    auto changed = [&valid](size_t offset, uint8_t value) {
        std::vector<uint8_t> bytes = valid;
        bytes[offset] = value;
        return bytes;
    };
    cases.push_back({"version 2", changed(22, '2'), "File header mismatch"});
    cases.push_back({"header without its NUL", changed(24, ' '), "File header mismatch"});
    cases.push_back({"first image byte", changed(25, static_cast<uint8_t>(valid[25] ^ 1)), "File data corrupted (1)"});
    cases.push_back({"last carried byte", changed(535, static_cast<uint8_t>(valid[535] ^ 0x80)), "File data corrupted (1)"});
    cases.push_back({"first CRC", changed(537, static_cast<uint8_t>(valid[537] ^ 1)), "File data corrupted (1)"});
    cases.push_back({"Ethernet block", changed(538, static_cast<uint8_t>(valid[538] ^ 1)), "File data corrupted (2)"});
    cases.push_back({"block's own CRC", changed(561, static_cast<uint8_t>(valid[561] ^ 1)), "File data corrupted (2)"});
    cases.push_back({"second CRC", changed(563, static_cast<uint8_t>(valid[563] ^ 1)), "File data corrupted (2)"});
    // Every truncation fails at the step whose bytes are missing.
    for (size_t length = 0; length < 564; ++length) {
        const char* error = length < 25 ? "File header mismatch"
                            : length < 538 ? "File data corrupted (1)"
                                           : "File data corrupted (2)";
        cases.push_back({"truncated to " + std::to_string(length),
                         std::vector<uint8_t>(valid.begin(), valid.begin() + static_cast<long>(length)), error});
    }

    ConfigData holder;
    const std::vector<uint8_t> before = ImageBytes(holder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Path("damaged.vhc"), c.bytes);
        holder.modified = true;
        wxString error;
        EXPECT_FALSE(holder.ReadFromFile(Path("damaged.vhc"), error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ImageBytes(holder), before);
        EXPECT_TRUE(holder.modified);
        EXPECT_FALSE(holder.hasFile);
    }
}

TEST_F(ConfigFileTest, UnopenablePathsAndExtraBytes)
{
    ConfigData holder;
    wxString error;
    EXPECT_FALSE(holder.ReadFromFile(Path("missing.vhc"), error));
    EXPECT_EQ(error, "Could not open file");
    EXPECT_FALSE(holder.ReadFromFile(dir, error));  // a directory is no file
    EXPECT_EQ(error, "Could not open file");

    // Bytes after the 564th are ignored; a wrong own CRC inside the
    // Ethernet block is not checked on this road and is kept as it is.
    std::vector<uint8_t> longer = ValidFile();
    longer.insert(longer.end(), 100, 0xEE);
    Write(Path("longer.vhc"), longer);
    ASSERT_TRUE(holder.ReadFromFile(Path("longer.vhc"), error));
    EXPECT_EQ(std::memcmp(holder.image.Bytes() + 511, longer.data() + 538, 24), 0);
    EXPECT_NE(GetLe16(holder.image.ethernet.crc), ConfigProtocol::Crc16(holder.image.ethernet.Bytes(), 22, 0));
}

TEST_F(ConfigFileTest, FailedSaveLeavesTheOldFileAndTheHolderAsTheyWere)
{
    ConfigData holder;
    const std::string good = Path("good.vhc");
    ASSERT_TRUE(holder.WriteToFile(good));
    const std::vector<uint8_t> oldFile = Read(good);
    holder.image.dataAge = 99;
    holder.modified = true;
    const wxString oldPath = holder.filePath;
    const wxString oldDir = holder.directory;

    // Replacing an existing file works and renames nothing else in place.
    ASSERT_TRUE(holder.WriteToFile(good));
    EXPECT_NE(Read(good), oldFile);
    EXPECT_EQ(Read(good)[25 + 1], 99);
    holder.modified = true;

    // Refusals that only an unprivileged user meets (root may write
    // anywhere): a directory that takes no new files, and a read-only
    // file, which must not be replaced through its writable directory.
    const std::string locked = Path("locked");
    const std::string lockedFile = locked + "/site.vhc";
    const std::string readOnly = Path("shared/site.vhc");
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("shared").c_str(), 0777), 0);
    Write(lockedFile, oldFile);
    Write(readOnly, oldFile);
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    const int refusals = AsUnprivilegedUser([&] {
        int failures = 0;
        failures += holder.WriteToFile(lockedFile) ? 1 : 0;
        failures += holder.WriteToFile(readOnly) ? 2 : 0;
        return failures;
    });
    EXPECT_EQ(refusals, 0) << "1: locked directory written, 2: read-only file replaced";
    EXPECT_EQ(Read(lockedFile), oldFile);
    EXPECT_EQ(Read(readOnly), oldFile);
    wxArrayString left;
    wxDir::GetAllFiles(Path("shared"), &left);
    EXPECT_EQ(left.size(), 1u);
    // A path in a directory that does not exist, and a directory as target.
    EXPECT_FALSE(holder.WriteToFile(Path("nowhere/site.vhc")));
    EXPECT_FALSE(holder.WriteToFile(dir));
    EXPECT_TRUE(holder.modified);
    EXPECT_TRUE(holder.hasFile);
    EXPECT_EQ(holder.filePath, oldPath);
    EXPECT_EQ(holder.directory, oldDir);
    EXPECT_TRUE(wxFileName::DirExists(dir));
}

TEST_F(ConfigFileTest, FailedWriteAfterCreationIsReported)
{
    // A file-size limit makes the write fail after the file was created,
    // as a full disk would: the save reports failure, the old file stays
    // whole and no temporary file is left beside it.
    ConfigData holder;
    const std::string target = Path("site.vhc");
    ASSERT_TRUE(holder.WriteToFile(target));
    const std::vector<uint8_t> oldFile = Read(target);
    holder.image.logAge = 1;
    holder.modified = true;
    holder.hasFile = false;

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = holder.WriteToFile(target);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Read(target), oldFile);
    EXPECT_TRUE(holder.modified);
    EXPECT_FALSE(holder.hasFile);
    wxArrayString left;
    wxDir::GetAllFiles(dir, &left);
    EXPECT_EQ(left.size(), 1u);
}

TEST_F(ConfigFileTest, SaveThroughALinkReplacesTheFileItNames)
{
    ConfigData holder;
    ASSERT_EQ(mkdir(Path("real").c_str(), 0755), 0);
    const std::string real = Path("real/site.vhc");
    ASSERT_TRUE(holder.WriteToFile(real));
    ASSERT_EQ(symlink("real/site.vhc", Path("link.vhc").c_str()), 0);  // relative, as users make them

    holder.image.logAge = 77;
    ASSERT_TRUE(holder.WriteToFile(Path("link.vhc")));
    struct stat info;
    ASSERT_EQ(lstat(Path("link.vhc").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(Read(real)[25 + 3], 77);
    EXPECT_EQ(holder.filePath, Path("link.vhc"));
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files);
    EXPECT_EQ(files.size(), 2u);  // the file and the link, nothing left over
}
