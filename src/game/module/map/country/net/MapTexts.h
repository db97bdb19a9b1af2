#pragma once

#include <initializer_list>
#include <string>

namespace game {

class WireReader;

// The text list that closes the map and march records: a u8 count, then per
// entry a u16 byte length and its UTF-8. The entries fill the given texts in
// order, exactly as read ("#*#" is kept); missing ones leave them as they
// are, further ones are read and dropped.
class MapTexts {
public:
    static void read(WireReader& in, std::initializer_list<std::string*> texts);
};

}  // namespace game
