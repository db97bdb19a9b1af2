/*
 * Builds the category labels by joining short keys to one shared language path and looking each
 * up.
 */
#include "game/module/alliance/logic/AllianceShopShowLogic.h"

#include "game/net/core/LanguageText.h"

namespace game {

AllianceShopShowLogic& AllianceShopShowLogic::getInstance() {
    static AllianceShopShowLogic instance;
    return instance;
}

std::vector<std::string> AllianceShopShowLogic::itemNameList() const {
    std::vector<std::string> labels;
    // The order of the keys fixes each label's position: "war" is entry 3, counted from 0.
    for (const char* key : {"special", "resource", "speed", "war", "gift"})
        labels.push_back(languageText(
            std::string("alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.") + key));
    return labels;
}

}  // namespace game
