#include "runtime/ext/DesktopExtensions.h"

#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace rt {

namespace {

using Timing = StandInExtension::Timing;

void installPublisher(std::function<std::string()> loginData) {
    ExtensionRegistry& registry = ExtensionRegistry::getInstance();
    registry.unregisterExtension(DesktopExtensions::PUBLISHER_ID);
    std::shared_ptr<StandInExtension> sdk = registry.standIn(DesktopExtensions::PUBLISHER_ID);
    sdk->statusOnCall("init", "", "INITSUCCESS");
    std::weak_ptr<StandInExtension> weak = sdk;
    // The login answer holds the SDK's credentials: it goes to the game only, never to the log.
    sdk->answerWith("login", [weak, loginData](const std::vector<Value>&) {
        if (auto self = weak.lock()) {
            const std::string answer = loginData();
            if (answer.empty())
                self->sendStatus("", "LOGINFAIL");
            else
                self->sendStatus(answer, "LOGINSUCCESS");
        }
        return Value();
    });
    sdk->answerWith("exit", [](const std::vector<Value>&) {
        NativeApplication::getInstance().exit();
        return Value();
    });
    // The purchase is named (price first, then the order's tie to the city and the product), so a
    // desktop run keeps a record of what was bought.
    sdk->answerWith("pay", [](const std::vector<Value>& args) {
        // Missing arguments become empty text instead of an out-of-range read: with two arguments,
        // word(2) yields "".
        const auto word = [&](size_t at) { return at < args.size() ? args[at].toText() : std::string(); };
        tracef("the publisher's purchase of {} for {} ({}) is not offered on the desktop", word(2), word(0),
               word(1));
        return Value();
    });
}

void installPusher() {
    ExtensionRegistry& registry = ExtensionRegistry::getInstance();
    registry.unregisterExtension(DesktopExtensions::PUSHER_ID);
    std::shared_ptr<StandInExtension> pusher = registry.standIn(DesktopExtensions::PUSHER_ID);
    pusher->answerWith("ane_push", [](const std::vector<Value>& args) {
        const std::string title = args.empty() ? std::string() : args[0].toText();
        const std::string message = args.size() < 2 ? std::string() : args[1].toText();
        tracef("local notification: {} {}", title, message);
        return Value();
    });
    pusher->statusOnCall("ane_update", "ane_update", "unsupported");
}

}  // namespace

void DesktopExtensions::publisherLogout() {
    ExtensionRegistry::getInstance().standIn(PUBLISHER_ID)->sendStatus("", "LOGINOUTSUCCESS");
}

void DesktopExtensions::install(const Options& options) {
    _publisherLoginData = options.publisherLoginData;
    // The lambda reads the static member when it is called. Passing the string's present value
    // instead would freeze the login answer at install time.
    installPublisher([] { return _publisherLoginData; });
    installPusher();
    ExtensionRegistry& registry = ExtensionRegistry::getInstance();
    registry.unregisterExtension(ANALYTICS_ID);
    registry.standIn(ANALYTICS_ID);
}

void DesktopExtensions::setPublisherLoginData(std::string loginData) {
    _publisherLoginData = std::move(loginData);
}

}  // namespace rt
