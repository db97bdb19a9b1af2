#pragma once

#include <string>

namespace rt {

// The native extensions of the desktop build, as stand-ins that behave as
// the phone SDKs do towards the game:
// - the publisher SDK ("pellamaneas"): "init" answers the status
//   "INITSUCCESS"; "login" answers "LOGINSUCCESS" with the configured login
//   answer (JSON text) as its payload, or "LOGINFAIL" when none is
//   configured; "exit" quits the app, as the SDK does after its own
//   question; role reports and purchases are only recorded;
// - the update and push service ("drevAppPusher"): a local notification is
//   written to the log; installing a new build is not offered on the
//   desktop and answers the status ("ane_update", "unsupported");
// - the usage-analytics service: every call is only recorded.
// Statuses arrive at the next poll of the extension registry, as the SDKs'
// answers arrive between frames.
class DesktopExtensions {
public:
    static constexpr const char* PUBLISHER_ID = "pellamaneas";
    static constexpr const char* PUSHER_ID = "drevAppPusher";
    static constexpr const char* ANALYTICS_ID = "com.sarnholt.Analytics";

    struct Options {
        // The publisher SDK's login answer; "" makes every sign-in fail.
        std::string publisherLoginData;
    };

    // Registers the three stand-ins (replacing earlier ones).
    static void install(const Options& options);
    // The publisher stand-in's login answer from its next sign-in on.
    static void setPublisherLoginData(std::string loginData);
    // The player leaves the publisher account in the SDK's own window, which
    // the desktop has not: the stand-in sends the status "LOGINOUTSUCCESS".
    static void publisherLogout();

private:
    static inline std::string _publisherLoginData;
};

}  // namespace rt
