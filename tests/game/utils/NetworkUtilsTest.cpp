#include "game/utils/NetworkUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "runtime/app/Device.h"

namespace {

TEST(NetworkUtilsTest, WifiIsAnActiveInterfaceOfThatNameOrNoInformation) {
    using Interfaces = std::optional<std::vector<rt::NetworkInterfaceInfo>>;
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

}  // namespace
