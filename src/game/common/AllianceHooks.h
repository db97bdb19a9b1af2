#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What the features below the alliance ask of it (the country map's
// buildings, the shop, the city's rename), set by the alliance at start-up
// (`AllianceNetLogic::registerHooks`, `AllianceSubManageMediator::registerOpener`).
// Unset, nothing happens.
struct AllianceHooks {
    // Invites a player into the player's alliance; asks to join an alliance.
    static inline std::function<void(uint32_t playerId)> invite;
    static inline std::function<void(uint32_t allianceId)> apply;
    // An honor-shop good was bought: the alliance asks again who signed for it.
    static inline std::function<void(uint32_t itemType, uint32_t data1, uint32_t data2, uint32_t packSize)>
        honorGoodBought;
    // Opens the rename page: its words (title, field title, most characters,
    // default text, text above the button), the panel's title, and what takes the typed name.
    static inline std::function<void(const std::vector<std::string>& words, const std::string& panelTitle,
                                     std::function<void(const std::string&)> takeName)>
        openRenamePage;

    static void resetForTests() {
        invite = {};
        apply = {};
        honorGoodBought = {};
        openRenamePage = {};
    }
};

}  // namespace game
