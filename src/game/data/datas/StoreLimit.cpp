#include "game/data/datas/StoreLimit.h"

#include "runtime/app/Log.h"

namespace game {

bool StoreLimit::admits(size_t size) {
    if (size < _limit) {
        if (size <= _limit / 2) _refusing = false;
        return true;
    }
    // By its text, not its format: each store's line folds apart from the others'.
    if (!_refusing)
        rt::traceError(fmt::format("{}: full at {} records; what the server sends beyond them is refused",
                                   _store, _limit));
    _refusing = true;
    return false;
}

}  // namespace game
