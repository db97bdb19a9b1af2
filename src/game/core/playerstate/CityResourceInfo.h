#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of the resource message 5004.
class ResourceInfoActionType {
public:
    // Amounts pushed by the server.
    static constexpr uint32_t UPDATE = 1;
    // The client asks for all amounts.
    static constexpr uint32_t QUERY = 2;
};

// Request 5004: the resource amounts (ResourceInfoActionType).
class CityResourceInfoSendVo : public SendVo {
public:
    CityResourceInfoSendVo() : SendVo(Protocol::CITY_RESOURECE_INFO) {}
    explicit CityResourceInfoSendVo(uint32_t action) : CityResourceInfoSendVo() { this->action = action; }

    uint32_t action = 0;  // 16 bits on the wire

protected:
    void fields(SendFields& out) const override { out.s("action", action).s("result", 0); }
};

// Writes request 5004: u16 action, u16 0.
class CityResourceInfoSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

// Reply record of 5004, no action and result header: a u32 action, a word the
// client does not use and the amounts.
class CityResourceInfoReceiveVo : public ReceiveVo {
public:
    // One amount: the resource code, the amount and the server's time stamp (Unix seconds).
    struct Entry {
        uint32_t type = 0;
        uint32_t value = 0;
        uint32_t time = 0;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.n("type", vo.type).n("value", vo.value).n("time", vo.time);
        }
    };

    CityResourceInfoReceiveVo() : ReceiveVo(Protocol::CITY_RESOURECE_INFO) {}

    uint32_t action = 0;
    uint32_t param = 0;
    std::vector<Entry> entries;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("action", vo.action).n("param", vo.param).list32("entries", vo.entries);
    }
};

// Reply 5004: the body of CityResourceInfoReceiveVo. Actions 1 and 2 apply
// every entry in order; other actions read the entries and drop them.
class CityResourceInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
