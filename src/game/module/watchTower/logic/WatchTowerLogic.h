#pragma once

#include <cstdint>
#include <string>

namespace game {

// How the watchtower names and draws the kinds of marches heading for the
// city; a kind it does not list has no name and no icon.
class WatchTowerLogic {
public:
    static WatchTowerLogic& getInstance();

    // The kind's name text.
    std::string getTypeName(uint32_t marchType) const;
    // The kind's icon path.
    std::string getTypeUrl(uint32_t marchType) const;

private:
    WatchTowerLogic() = default;
};

}  // namespace game
