#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The toast service in least form: it queues what it is asked to show, for
// the overlay that draws and drains the queues. Until that overlay exists
// nothing drains them, so each keeps only its newest MAX_WAITING entries.
class HintView {
public:
    // One entry of an item-gain flight.
    struct HintIcon {
        std::string icon;  // image address
        int64_t num = 0;
        std::optional<int64_t> data;
    };
    // The arguments of one `hint` call.
    struct HintRequest {
        std::string words;
        std::vector<HintIcon> icons;
        std::string title;
        uint32_t type = 0;
    };

    static constexpr size_t MAX_WAITING = 64;

    // With icons: an item-gain flight (words and title are not shown);
    // without: a text toast of kind `type`.
    static void hint(const std::string& words, std::vector<HintIcon> icons = {},
                     const std::string& title = {}, uint32_t type = 0);

    // Waiting text toasts and item flights, oldest first.
    static std::deque<HintRequest>& saveArray();
    static std::deque<HintRequest>& saveItems();

    static void resetForTests();
};

}  // namespace game
