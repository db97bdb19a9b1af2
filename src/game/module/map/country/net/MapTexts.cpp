#include "game/module/map/country/net/MapTexts.h"

#include <vector>

#include "game/net/core/WireReader.h"

namespace game {

void MapTexts::read(WireReader& in, std::initializer_list<std::string*> texts) {
    const std::vector<std::string*> targets(texts);
    // Each entry holds at least its length field.
    const uint32_t count = in.countU8(2);
    for (uint32_t i = 0; i < count; ++i) {
        std::string text = in.countedText(in.u16());
        if (i < targets.size()) *targets[i] = std::move(text);
    }
}

}  // namespace game
