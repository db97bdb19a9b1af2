#pragma once

#include <string>

namespace rt {
class Event;
}

namespace game {

// What both connections do on an input/output error.
class SocketErrors {
public:
    // While a reconnection runs the error only ends the current attempt (a
    // log line); otherwise the warning dialog with the language text under
    // `textKey` opens, and closing it quits the application.
    static void ioError(const std::string& connection, const std::string& textKey, const rt::Event& event);
    // The log line of a connection event: the connection's name, what happened and its detail.
    static void trace(const std::string& connection, const std::string& event,
                      const std::string& detail = {});
};

}  // namespace game
