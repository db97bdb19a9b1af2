#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The line a caller puts above the goods of an item-use panel.
struct UseItemHeader {
    static constexpr uint32_t OWNED_COUNT = 1;  // `param` with {0} = the count owned
    static constexpr uint32_t GO_TO = 2;        // `param` and a button that runs `call`
    static constexpr uint32_t EMPTY_TEXT = 3;   // `param` is the empty list's text
    static constexpr uint32_t AMOUNT = 4;       // the amount of `key` against the need, once a second

    uint32_t type = 0;
    std::string param;
    std::function<void()> call;
    std::string key;
    std::string pic;  // a pack image left of the text
    std::string url;  // an image by address; wins over `pic`
    bool isTime = false;
};

}  // namespace game
