/*
 * Answers questions about the device from values set by the caller, and asks SDL or the operating
 * system where none was set. Screen size and network interfaces are looked up afresh on each such
 * call, while the system name and processor family are stored strings. One shared instance holds
 * the settings, and its constructor and the test reset share the same defaults. Nothing here
 * locks.
 */
#include "runtime/app/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {

std::string_view buildProcessorFamily() {
#if defined(__aarch64__) || defined(__arm__)
    return Device::ARM;
#else
    return Device::X86;
#endif
}

// Writes the sizes only on success, and reads display 0.
bool desktopDisplaySize(int& width, int& height) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

}  // namespace

Device& Device::getInstance() {
    static Device instance;
    return instance;
}

Device::Device() {
    resetForTests();
}

void Device::resetForTests() {
    _screenWidth = _screenHeight = 0;
    _screenSet = false;
    _os = "win";
    _processorFamily = buildProcessorFamily();
    _interfaceSource = nullptr;
}

int Device::screenWidth() const {
    int w = 0, h = 0;
    // A flag marks a set size, so a size set to 0 by 0 is reported as such and does not fall
    // through to the desktop.
    if (!_screenSet && desktopDisplaySize(w, h)) return w;
    return _screenWidth;
}

int Device::screenHeight() const {
    int w = 0, h = 0;
    if (!_screenSet && desktopDisplaySize(w, h)) return h;
    return _screenHeight;
}

void Device::setScreenSize(int width, int height) {
    // Checked before either field is written, so a refused size leaves the old one in place.
    if (width < 0 || height < 0) throw std::invalid_argument("screen size must not be negative");
    _screenWidth = width;
    _screenHeight = height;
    _screenSet = true;
}

void Device::setOs(std::string_view os) {
    if (os != "ios" && os != "android" && os != "win")
        throw std::invalid_argument("os must be \"ios\", \"android\" or \"win\"");
    _os = os;
}

void Device::setProcessorFamily(std::string_view family) {
    if (family != X86 && family != ARM)
        throw std::invalid_argument("processor family must be \"x86\" or \"ARM\"");
    _processorFamily = family;
}

std::optional<std::vector<NetworkInterfaceInfo>> Device::networkInterfaces() const {
    return _interfaceSource ? _interfaceSource() : systemInterfaces();
}

void Device::setInterfaceSource(InterfaceSource source) {
    _interfaceSource = std::move(source);
}

std::optional<std::vector<NetworkInterfaceInfo>> Device::systemInterfaces() {
    ifaddrs* list = nullptr;
    // No value means the query failed; an empty list means it worked and found nothing.
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<NetworkInterfaceInfo> found;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        const bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        // getifaddrs lists an interface once per address family.
        auto it =
            std::find_if(found.begin(), found.end(), [&](const auto& i) { return i.name == a->ifa_name; });
        // Entries of one name merge: if any of them is both up and running, the interface counts
        // as active. Names are copied into strings, so the system's list can be freed before
        // returning.
        if (it == found.end())
            found.push_back({a->ifa_name, active});
        else
            it->active = it->active || active;
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace rt
