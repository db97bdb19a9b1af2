/*
 * Decides whether the connection counts as Wi-Fi, leaning towards yes when the platform cannot
 * tell.
 */
#include "game/utils/NetworkUtils.h"

#include <algorithm>

#include "engine/configs/OSType.h"
#include "engine/core/GameConfig.h"
#include "game/data/text/Utf8Text.h"
#include "runtime/app/Device.h"

namespace game {

bool NetworkUtils::isWifi() {
    // A desktop has no mobile data to spare.
    if (engine::GameConfig::OS == engine::OSType::WIN) return true;
    auto interfaces = rt::Device::getInstance().networkInterfaces();
    if (!interfaces) return true;
    // An empty list matches nothing and gives false, unlike an absent one, which gave true above.
    return std::any_of(interfaces->begin(), interfaces->end(), [](const rt::NetworkInterfaceInfo& info) {
        return info.active && Utf8Text::toLowerCase(info.name) == "wifi";
    });
}

}  // namespace game
