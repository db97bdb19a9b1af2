#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace game {

// The player's attribute values by attribute index. The named indexes sit in
// a fixed array; any other index the server sends goes into a map, so an
// index chosen by the server never sizes an allocation. An index never sent
// reads as 0.
class UserAtts {
public:
    static constexpr uint32_t KNOWN_COUNT = 66;  // indexes 0 to 65

    uint32_t get(uint32_t index) const {
        if (index < KNOWN_COUNT) return _known[index];
        auto it = _others.find(index);
        return it == _others.end() ? 0 : it->second;
    }
    uint32_t operator[](uint32_t index) const { return get(index); }

    void set(uint32_t index, uint32_t value) {
        if (index < KNOWN_COUNT) {
            _known[index] = value;
            _sent[index] = true;
        } else {
            _others[index] = value;
        }
    }
    // Whether the server has sent a value for the index.
    bool has(uint32_t index) const { return index < KNOWN_COUNT ? _sent[index] : _others.count(index) != 0; }

private:
    std::array<uint32_t, KNOWN_COUNT> _known{};
    std::array<bool, KNOWN_COUNT> _sent{};
    std::map<uint32_t, uint32_t> _others;
};

}  // namespace game
