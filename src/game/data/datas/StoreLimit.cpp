#include "game/data/datas/StoreLimit.h"

#include "runtime/app/Log.h"

namespace game {

bool StoreLimit::admits(size_t size) {
    if (size < _limit) {
        _refusing = false;
        return true;
    }
    if (!_refusing)
        rt::traceErrorf("{}: full at {} records; what the server sends beyond them is refused", _store,
                        _limit);
    _refusing = true;
    return false;
}

}  // namespace game
