#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct NetworkInterfaceInfo {
    std::string name;
    bool active = false;
    bool operator==(const NetworkInterfaceInfo&) const = default;
};

// What the game may ask of the device: screen size, operating system,
// processor family and network interfaces.
class Device {
public:
    static constexpr std::string_view X86 = "x86";
    static constexpr std::string_view ARM = "ARM";

    static Device& getInstance();
    void resetForTests();

    // The screen in pixels: as set by the app loop, else the desktop display
    // when the video subsystem runs, else 0 by 0.
    int screenWidth() const;
    int screenHeight() const;
    void setScreenSize(int width, int height);

    // "ios", "android" or "win", as the build settings say; "win" by default.
    const std::string& os() const { return _os; }
    void setOs(std::string_view os);

    // "ARM" on phones and tablets, "x86" on desktops; taken from the build
    // target, and settable so that a desktop run can act as a phone.
    const std::string& processorFamily() const { return _processorFamily; }
    void setProcessorFamily(std::string_view family);

    // The network interfaces, one per name; nothing when the platform gives
    // no network information.
    using InterfaceSource = std::function<std::optional<std::vector<NetworkInterfaceInfo>>()>;
    std::optional<std::vector<NetworkInterfaceInfo>> networkInterfaces() const;
    // Replaces where the interfaces come from (tests); empty restores the system's.
    void setInterfaceSource(InterfaceSource source);
    // The system's interfaces (getifaddrs); active means up and running.
    static std::optional<std::vector<NetworkInterfaceInfo>> systemInterfaces();

private:
    Device();

    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _screenSet = false;
    std::string _os;
    std::string _processorFamily;
    InterfaceSource _interfaceSource;
};

}  // namespace rt
