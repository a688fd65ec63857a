#ifndef VHC_TESTS_SUPPORT_TOOLKITENVIRONMENT_H
#define VHC_TESTS_SUPPORT_TOOLKITENVIRONMENT_H

#include <gtest/gtest.h>
#include <wx/init.h>

// The toolkit's sockets need an initialised toolkit; a test program
// without windows registers this once:
//     const auto* toolkit = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override { wxUninitialize(); }
};

#endif
