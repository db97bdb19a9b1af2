// A flood of refused input, however its records differ and however its kinds
// mix, costs a few lines of log: the first ten of each kind, then one count.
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

// Refused input of four kinds, each record naming what it refuses.
std::vector<Flood> refusalFloods() {
    return {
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
}

TEST_F(RefusalFloodsTest, AThousandRefusalsOfAKindWriteTenLinesAndACount) {
    const std::vector<Flood> floods = refusalFloods();
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        rt::LogCapture log;
        for (uint32_t n = 0; n < 1000; ++n) flood.refuse(n);
        rt::flushAllFoldedLines();  // as the run's end does
        const auto& lines = log.lines();
        ASSERT_EQ(lines.size(), 11u) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(lines[0].find(flood.firstLine), 0u) << lines[0];
        EXPECT_EQ(lines[10], "(990 more lines like \"" + lines[9] + "\")");
    }
}

// The same floods at once, a record of each kind in turn, as a hostile server may mix them.
TEST_F(RefusalFloodsTest, FloodsOfSeveralKindsInterleavedFoldKindByKind) {
    const std::vector<Flood> floods = refusalFloods();
    rt::LogCapture log;
    for (uint32_t n = 0; n < 1000; ++n)
        for (const Flood& flood : floods) flood.refuse(n);
    rt::flushAllFoldedLines();
    EXPECT_EQ(log.lines().size(), floods.size() * 11);
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        EXPECT_GE(log.count(flood.firstLine), 1u);
    }
    EXPECT_EQ(log.count("(990 more lines like "), floods.size());
}

}  // namespace
