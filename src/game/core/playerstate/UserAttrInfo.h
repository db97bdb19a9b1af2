#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class PlayerVo;

// Reply record of 5003 (`USER_ATTR_INFO`), no action and result header: a
// u16 word the client does not use and the attribute values.
class UserAttrInfoReceiveVo : public ReceiveVo {
public:
    // One attribute: its index (UserAttrInfoType) and its value.
    struct Entry {
        uint32_t index = 0;
        uint32_t value = 0;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.n("index", vo.index).n("value", vo.value);
        }
    };

    UserAttrInfoReceiveVo() : ReceiveVo(Protocol::USER_ATTR_INFO) {}

    uint32_t param = 0;
    std::vector<Entry> entries;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("param", vo.param).list16("entries", vo.entries);
    }
};

// Reply 5003 (`USER_ATTR_INFO`), pushed by the server: the body of
// UserAttrInfoReceiveVo. Every value is stored in the player's attributes; income and
// capacity attributes restart the prediction of their resource from now,
// crediting nothing for time already past, and a few indexes have copies in
// the player record.
class UserAttrInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

private:
    static void apply(PlayerVo& player, uint32_t index, uint32_t value, uint32_t now);
};

}  // namespace game
