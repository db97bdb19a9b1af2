#include "game/utils/CoolDownUtil.h"

#include "runtime/app/Clock.h"

namespace game {

namespace {

// Milliseconds from `since` to `now` on the wrapping 32-bit counter, so a wrap
// of the counter between two uses does not block the action.
uint32_t elapsedSince(int32_t since, int32_t now) {
    return static_cast<uint32_t>(now) - static_cast<uint32_t>(since);
}

}  // namespace

CoolDownUtil& CoolDownUtil::getIntance() {
    static CoolDownUtil instance;
    return instance;
}

void CoolDownUtil::addEventListener(const std::string& name, int32_t delay) {
    CoolDownVo& vo = _records[name];
    vo.nearTimer = rt::getTimer();
    vo.delay = delay;
}

bool CoolDownUtil::operate(const std::string& name) {
    auto it = _records.find(name);
    if (it == _records.end()) return false;
    CoolDownVo& vo = it->second;
    const int32_t now = rt::getTimer();
    if (vo.isFrist) {
        vo.isFrist = false;
        vo.nearTimer = now;
        return false;
    }
    const bool passes = vo.delay < 0 || elapsedSince(vo.nearTimer, now) > static_cast<uint32_t>(vo.delay);
    if (!passes) return true;
    vo.nearTimer = now;
    return false;
}

void CoolDownUtil::remove(const std::string& name) {
    _records.erase(name);
}

}  // namespace game
