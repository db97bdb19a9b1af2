#pragma once

namespace game {

// Whether the device is on Wi-Fi, asked by the resource update before it downloads.
class NetworkUtils {
public:
    // True on a desktop (OS "win"), when a network interface named "wifi" (in
    // any case) is active, or when the platform gives no network information.
    static bool isWifi();
};

}  // namespace game
