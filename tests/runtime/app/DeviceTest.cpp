/*
 * Checks the settings of the Device singleton and its list of network interfaces. Values are set,
 * read back, and refused when out of range or unknown. The interface list comes from the system
 * unless a test puts its own source in place. Since every test shares the one instance, the
 * fixture resets it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/app/Device.h"

namespace {

using rt::Device;
using rt::NetworkInterfaceInfo;

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::getInstance().resetForTests(); }
    Device& device() { return Device::getInstance(); }
};

TEST_F(DeviceTest, SettingsAreCheckedAndKept) {
    // The default before anything is set, so it relies on earlier tests having reset the device.
    EXPECT_EQ(device().os(), "win");
    for (const char* os : {"ios", "android", "win"}) {
        device().setOs(os);
        EXPECT_EQ(device().os(), os);
    }
    EXPECT_THROW(device().setOs("linux"), std::invalid_argument);
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(device().processorFamily(), "x86");
#endif
    device().setProcessorFamily(Device::ARM);
    EXPECT_EQ(device().processorFamily(), "ARM");
    EXPECT_THROW(device().setProcessorFamily("arm64"), std::invalid_argument);
    device().setScreenSize(2048, 1536);
    EXPECT_EQ(device().screenWidth(), 2048);
    EXPECT_EQ(device().screenHeight(), 1536);
    EXPECT_THROW(device().setScreenSize(-1, 2), std::invalid_argument);
}

TEST_F(DeviceTest, NetworkInterfacesFromTheSystemOrASource) {
    auto system = Device::systemInterfaces();
    // Stops the test when there is no list, since the next check reads it.
    ASSERT_TRUE(system.has_value());
    // Every Linux machine has a loopback interface, listed once.
    EXPECT_EQ(std::count_if(system->begin(), system->end(), [](const auto& i) { return i.name == "lo"; }), 1);

    const std::vector<NetworkInterfaceInfo> fake = {{"WIFI", true}, {"mobile", false}};
    device().setInterfaceSource([&] { return fake; });
    EXPECT_EQ(device().networkInterfaces(), fake);
    // No value means the list could not be had, which callers can tell apart from an empty list.
    device().setInterfaceSource([] { return std::nullopt; });
    EXPECT_FALSE(device().networkInterfaces().has_value());
    // A null source brings the system's own list back.
    device().setInterfaceSource(nullptr);
    EXPECT_TRUE(device().networkInterfaces().has_value());
}

}  // namespace
