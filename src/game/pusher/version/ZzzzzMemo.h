#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/pusher/version/Memo.h"

namespace game {

// The read-only memo carried in the app beside the carried resource package
// ("assetsPath/zzzzz/memo.xml" of the app folder): the numbers the app's own
// package brings. Read once, at its first use.
class ZzzzzMemo {
public:
    static constexpr const char* URL = "assetsPath/zzzzz/memo.xml";

    static const ZzzzzMemo& getInstance();
    static void resetForTests();

    bool exists() const { return _memo->exists(); }
    uint32_t getValue(std::string_view name) const { return _memo->getValue(name); }
    uint32_t resource() const { return _memo->resource(); }
    uint32_t update() const { return _memo->update(); }
    uint32_t cfg() const { return _memo->cfg(); }

private:
    ZzzzzMemo();
    std::unique_ptr<Memo> _memo;
};

}  // namespace game
