/*
 * Recycles list rows: the row saved last is handed out first, and the factory runs only when none
 * is spare.
 */
#include "engine/display/ListRowPool.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<JOpenListItem> ListRowPool::take() {
    std::shared_ptr<JOpenListItem> row;
    if (!_spare.empty()) {
        row = std::move(_spare.back());
        _spare.pop_back();
    } else {
        if (_factory) row = _factory();
        if (!row) throw std::logic_error(_owner + ": the row factory made no row");
    }
    // Reused rows pass through here too, after release has cleared them.
    row->construct();
    return row;
}

void ListRowPool::release(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool save) {
    std::shared_ptr<JOpenListItem> kept = row;  // the caller's reference may be the list's own slot
    kept->clear();
    kept->removeFromParent(dispose);
    kept->setDrawer(nullptr);
    // The search keeps a row released twice from being saved twice and later handed to two takers.
    if (save && !dispose && std::find(_spare.begin(), _spare.end(), kept) == _spare.end())
        _spare.push_back(std::move(kept));
}

void ListRowPool::dispose() {
    for (const auto& row : _spare) row->dispose();
    _spare.clear();
    // From here take throws until a factory is set again.
    _factory = nullptr;
}

}  // namespace engine
