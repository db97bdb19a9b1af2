#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Server addresses arrive in replies (the entrance's game server, a kick's new
// entrance); a connect goes only to an IPv4 or IPv6 literal or a host name, on
// a port from 1 to 65535.
class ServerAddress {
public:
    static bool isPlausible(std::string_view host, uint32_t port);
};

}  // namespace game
