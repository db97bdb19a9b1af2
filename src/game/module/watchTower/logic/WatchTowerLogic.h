#pragma once

#include <cstdint>
#include <optional>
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

    // How far a march has come from `start` to `end` (server milliseconds)
    // at `now`, 0 to 1; none once it has arrived. A march that arrives where
    // it set out counts as all the way.
    static std::optional<double> arrivalRatio(double now, double start, double end);

private:
    WatchTowerLogic() = default;
};

}  // namespace game
