#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Rules of the alliance ranks and their rights.
class AllianceSubManagerAuthLogic {
public:
    static AllianceSubManagerAuthLogic& getInstance();

    // The five rank titles, highest first: rank r (1 to 5) is entry 5 - r.
    static std::vector<std::string> autoName();
    // The title of a rank (5 the leader, 1 a soldier); empty for a rank
    // outside 1 to 5, which has none.
    std::string autoNameStr(int32_t rank = 1) const;

private:
    AllianceSubManagerAuthLogic() = default;
};

}  // namespace game
