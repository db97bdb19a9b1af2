#include "game/data/datas/DataStores.h"

#include <algorithm>
#include <utility>

namespace game {

std::vector<DataStores::Reset>& DataStores::enlisted() {
    static std::vector<Reset> resets;
    return resets;
}

void DataStores::enlist(Reset reset) {
    std::vector<Reset>& resets = enlisted();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void DataStores::resetAll() {
    // A store dropped may reach another as it goes: the list is taken first.
    const std::vector<Reset> resets = std::exchange(enlisted(), {});
    for (Reset reset : resets) reset();
}

}  // namespace game
