#pragma once

#include <string>
#include <vector>

namespace game {

// The honor shop's category labels.
class AllianceShopShowLogic {
public:
    static AllianceShopShowLogic& getInstance();

    // Special, resource, speed, war and gift, in this order: a new list at every call.
    std::vector<std::string> itemNameList() const;

private:
    AllianceShopShowLogic() = default;
};

}  // namespace game
