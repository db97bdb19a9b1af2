/*
 * Checks when a device counts as being on wifi, by giving isWifi made-up interface lists and
 * platform names. Both inputs are process-wide, the Device singleton and GameConfig::OS, so each
 * test clears what it has set at its end.
 */
#include "game/utils/NetworkUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameConfig.h"
#include "runtime/app/Device.h"

namespace {

TEST(NetworkUtilsTest, WifiIsAnActiveInterfaceOfThatNameOrNoInformation) {
    using Interfaces = std::optional<std::vector<rt::NetworkInterfaceInfo>>;
    // A missing list counts as wifi, but an empty list does not: there the interfaces are known
    // and none fits.
    const std::pair<Interfaces, bool> cases[] = {
        {std::nullopt, true},
        {std::vector<rt::NetworkInterfaceInfo>{}, false},
        {std::vector<rt::NetworkInterfaceInfo>{{"WiFi", true}}, true},
        {std::vector<rt::NetworkInterfaceInfo>{{"wifi", false}, {"mobile", true}}, false},
        {std::vector<rt::NetworkInterfaceInfo>{{"wlan0", true}}, false},
    };
    rt::Device& device = rt::Device::getInstance();
    for (const auto& [interfaces, wifi] : cases) {
        device.setInterfaceSource([list = interfaces] { return list; });
        EXPECT_EQ(game::NetworkUtils::isWifi(), wifi);
    }
    device.setInterfaceSource(nullptr);
}

TEST(NetworkUtilsTest, ADesktopCountsAsWifiWhateverItsInterfaces) {
    rt::Device& device = rt::Device::getInstance();
    // eth0 is not the accepted name, so a true result can only come from the platform.
    device.setInterfaceSource([] { return std::vector<rt::NetworkInterfaceInfo>{{"eth0", true}}; });
    const std::pair<const char*, bool> cases[] = {{"win", true}, {"android", false}, {"ios", false}};
    for (const auto& [os, wifi] : cases) {
        engine::GameConfig::OS = os;
        EXPECT_EQ(game::NetworkUtils::isWifi(), wifi) << os;
    }
    // Without this the last value, ios, would carry over into later tests of the same process.
    engine::GameConfig::OS.clear();
    device.setInterfaceSource(nullptr);
}

}  // namespace
