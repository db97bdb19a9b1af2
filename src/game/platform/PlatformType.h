#pragma once

#include <array>
#include <string_view>

namespace game {

// The platform codes of this build, one row per code and operating system,
// with what each code selects: its adapter, its logo placement on the
// loading scene and its splash image. The channel codes are this build's
// own; "qv" (the maker's), "pellam" (the publisher's Android build) and
// "dededavoz" (the publisher's iOS build) are fixed.
class PlatformType {
public:
    static constexpr const char* WIN_QV = "qv";
    static constexpr const char* ANDROID_QV = "qv";
    static constexpr const char* IOS_QV = "qv";
    static constexpr const char* ANDROID_PELLAM = "pellam";
    static constexpr const char* IOS_DEDEDAVOZ = "dededavoz";

    enum class Adapter {
        Desktop,    // WinPlatform
        Publisher,  // PellamAndroidPlatform
        // The channel adapters (ChannelPlatform), by what they do without an SDK binding:
        Aggregator,       // no exit of their own
        QuitConfirm,      // the base's quit confirmation
        QuitConfirmIdle,  // the same, and an initialisation that does nothing at all
        NoExit,           // no exit at all
        IosGiftRefresh,   // iOS: the gift lists refresh on activation
        IosPlain,         // iOS
        None,             // an iOS code without adapter
    };
    enum class Logo { Keep, Top, Corner };

    struct Row {
        const char* constant;
        const char* code;
        Adapter adapter;
        Logo logo;
        const char* splash;  // the channel's own splash image, or null
    };

    static const std::array<Row, 42>& rows();
    // The first row of the code, or null for a code this build does not know.
    static const Row* find(std::string_view code);
    // Android and iOS channel codes; the factory creates adapters only for Android ones.
    static bool isIos(Adapter adapter);
};

}  // namespace game
