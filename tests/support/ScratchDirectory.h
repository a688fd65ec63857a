#ifndef VHC_TESTS_SUPPORT_SCRATCHDIRECTORY_H
#define VHC_TESTS_SUPPORT_SCRATCHDIRECTORY_H

#include <cstdlib>
#include <string>
#include <unistd.h>

// A fresh directory under /tmp for one test, removed with everything in it
// (read-only parts included) when the object goes.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const char* prefix = "vhc-test")
    {
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(&pattern[0]) != nullptr)
            path_ = pattern;
    }
    ~ScratchDirectory()
    {
        if (!path_.empty())
            (void)std::system(("chmod -R u+w '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'").c_str());
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    bool IsOk() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

#endif
