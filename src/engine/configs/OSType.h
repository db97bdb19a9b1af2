#pragma once

namespace engine {

// The values of `GameConfig::OS`.
class OSType {
public:
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WIN = "win";
};

}  // namespace engine
