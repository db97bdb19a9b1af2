#pragma once

#include <cstdint>
#include <string>

namespace game {

// The resource kinds with their name texts, pictures and icon addresses.
class ResourceType {
public:
    static constexpr uint32_t COIN = 1;
    static constexpr uint32_t STONE = 2;
    static constexpr uint32_t WOOD = 3;
    static constexpr uint32_t FOOD = 4;
    static constexpr uint32_t MINE = 5;
    static constexpr uint32_t GOLD = 6;
    static constexpr uint32_t GOLD_2 = 20;

    static inline const std::string COIN_LARGE = "img_coin";
    static inline const std::string COIN_SMALL = "img_coin_s";
    static inline const std::string STONE_LARGE = "img_stone";
    static inline const std::string STONE_SMALL = "img_stone_s";
    static inline const std::string WOOD_LARGE = "img_wood";
    static inline const std::string WOOD_SMALL = "img_wood_s";
    static inline const std::string FOOD_LARGE = "img_food";
    static inline const std::string FOOD_SMALL = "img_food_s";
    static inline const std::string MINE_LARGE = "img_ore";
    static inline const std::string MINE_SMALL = "img_ore_s";
    static inline const std::string GOLD_LARGE = "img_gold";
    static inline const std::string GOLD_SMALL = "img_gold_s";
    static inline const std::string FIGHT_LARGE = "img_fight";
    static inline const std::string FIGHT_SMALL = "img_fight_s";

    // The language text of the kind's name; "" for other codes.
    static std::string getNameWordByType(uint32_t type);
    // The picture name, with "_s" appended when `small` (so "_s" alone for other codes).
    static std::string getNameByType(uint32_t type, bool small = true);
    // The icon address; "" for other codes.
    static std::string getPic(uint32_t type);
};

}  // namespace game
