// A flood of refused input, however its records differ, costs a few lines of
// log: the first ten of a kind, then one count.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceMemberListVo.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

using nettest::Bytes;

void receive(const Bytes& frame) {
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

struct Flood {
    std::string name;
    std::string firstLine;  // what the first line of the flood holds
    std::function<void(uint32_t n)> refuse;
};

class RefusalFloodsTest : public nettest::NetTest {};

TEST_F(RefusalFloodsTest, AThousandRefusalsOfAKindWriteTenLinesAndACount) {
    const std::vector<Flood> floods = {
        {"frames of a thousand unknown ids", "[ERROR] 6000",
         [](uint32_t n) { receive(nettest::serverFrame(6000 + n, nettest::WireBytes().u32(n))); }},
        {"frames too short for an id", "[ERROR] frame of 1 bytes dropped", [](uint32_t) { receive({0x35}); }},
        {"members of a rank no alliance has", "[ERROR] AllianceMemberListData: member 0 with rank 9 refused",
         [](uint32_t n) {
             auto vo = std::make_shared<game::AllianceMemberListVo>();
             vo->idUser = n;
             vo->nRank = 9;
             game::AllianceMemberListData::getInstance().update(vo);
         }},
        {"offers of a shop the client does not know", "[ERROR] shop offer 0 of unknown shop 77 dropped",
         [](uint32_t n) {
             game::GoodsVo vo;
             vo.index = std::to_string(n);
             vo.sShopType = 77;
             game::ShopInfoData::getInstance().addGoodsVo(vo);
         }},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        rt::LogCapture log;
        for (uint32_t n = 0; n < 1000; ++n) flood.refuse(n);
        rt::trace("after the flood");  // the count is written when another line comes
        const auto& lines = log.lines();
        ASSERT_EQ(lines.size(), 12u) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(lines[0].find(flood.firstLine), 0u) << lines[0];
        EXPECT_EQ(lines[10], "(990 more lines like the line above)");
    }
}

}  // namespace
