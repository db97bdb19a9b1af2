/*
 * Turns analytics operations into named calls on a native extension context. The constructor asks
 * for the context once and nothing here asks again, so a null result leaves the object inert for
 * its whole life. Event ids and custom text travel as rt::Value arguments.
 */
#include "game/platform/AnalyticsExtension.h"

#include "runtime/ext/ExtensionContext.h"

namespace game {

AnalyticsExtension::AnalyticsExtension()
    : _context(rt::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {}

AnalyticsExtension::~AnalyticsExtension() = default;

void AnalyticsExtension::init() {
    if (_context) _context->call("init");
}

void AnalyticsExtension::gameOver() {
    if (_context) _context->call("gameOver");
}

void AnalyticsExtension::onEvent(const std::string& eventId, const std::string& customInfo) {
    if (_context) _context->call("event", {rt::Value(eventId), rt::Value(customInfo)});
}

void AnalyticsExtension::onEventBegin(const std::string& eventId) {
    if (_context) _context->call("eventBegin", {rt::Value(eventId)});
}

void AnalyticsExtension::onEventEnd(const std::string& eventId) {
    if (_context) _context->call("eventEnd", {rt::Value(eventId)});
}

}  // namespace game
