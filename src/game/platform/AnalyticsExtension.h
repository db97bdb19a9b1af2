#pragma once

#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class ExtensionContext;
}

namespace game {

// The usage-analytics service's native extension. Each operation is one
// call on the extension; without the extension (the runtime carries none of
// that id) every operation does nothing.
class AnalyticsExtension : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.sarnholt.Analytics";

    AnalyticsExtension();
    ~AnalyticsExtension() override;

    void init();
    void gameOver();
    void onEvent(const std::string& eventId, const std::string& customInfo);
    void onEventBegin(const std::string& eventId);
    void onEventEnd(const std::string& eventId);

    bool available() const { return _context != nullptr; }

private:
    std::shared_ptr<rt::ExtensionContext> _context;
};

}  // namespace game
