// A device that accepts the connection and never answers: every attempt
// costs its full wait, so this case has a program of its own and runs
// beside the others.
#include "config/ConfigData.h"
#include "support/DeviceDouble.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SilentDevice, ReadResendsFiveTimesThenFailsWithoutStoring)
{
    DeviceDouble device;
    device.Script("get config", DeviceReply());
    ConfigData data;
    const ConfigImage before = data.image;
    wxString error;
    EXPECT_FALSE(data.ReadFromDevice(device.Host(), device.Port(), error));
    EXPECT_EQ(error, "No response");
    EXPECT_EQ(device.Connections(), 1);
    EXPECT_EQ(device.CommandCount("get config"), 5u);
    EXPECT_EQ(std::memcmp(&data.image, &before, sizeof before), 0);
    EXPECT_FALSE(data.modified);
    EXPECT_FALSE(data.IsConnected());
}

}  // namespace
