#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace game {

class GeneralItem;

// How the training ground draws an entry (an item type) on a general tile:
// an item row of the general sort as that general, another item by its
// picture and name without stars, level and badge, and an item type the
// tables do not know as an empty tile.
class GymnosEntry {
public:
    static constexpr uint32_t GENERAL_SORT = 523;

    // The general type shown, 0 for an item; none for an empty tile.
    static std::optional<uint32_t> show(GeneralItem& tile, uint32_t itemType);
    // The general card of that type; nothing for 0.
    static void openCard(uint32_t generalType);
    // The language text of `key` with "{0}", "{1}", ... replaced by `args` in order.
    static std::string word(const std::string& key, std::initializer_list<std::string> args);
};

}  // namespace game
