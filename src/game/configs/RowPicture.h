#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The picture address of a configuration row: its catalog, "/", its icon,
// an optional suffix and ".img". Rows come from a file the client does not
// control, so an address that would leave the asset folders (absolute, a
// ".." segment, a backslash) gives no picture and an "[ERROR] " line.
class RowPicture {
public:
    static std::string url(std::string_view catalog, std::string_view icon, std::string_view suffix = {});
    static std::string url(std::string_view catalog, uint32_t icon, std::string_view suffix = {});
};

}  // namespace game
