#include "peer/PeerFrames.h"

#include "peer/Wire.h"

namespace testpeer {

PeerFrames::Bytes PeerFrames::entranceReply(uint32_t line, std::string_view gameHost, uint32_t gamePort) {
    return FrameWriter(ENTRANCE).u32(line).fixedStr(gameHost, 16).u32(gamePort).bytes();
}

PeerFrames::Bytes PeerFrames::kick(uint16_t protocol, uint32_t code, uint32_t port, std::string_view address,
                                   uint32_t time) {
    return FrameWriter(protocol).u32(code).u32(time).u32(port).fixedStr(address, 64).bytes();
}

PeerFrames::Bytes PeerFrames::cityList(const PeerAccount& account) {
    FrameWriter frame(CITY_LIST);
    frame.u32(account.playerId).u32(static_cast<uint32_t>(account.cities.size()));
    for (const auto& city : account.cities) {
        frame.u32(city.cityId).fixedStr(city.cityName, 32).u32(city.heroId).fixedStr(city.heroName, 32);
        frame.u32(0);                                               // last login
        frame.u32(city.mainBuildLevel).u32(city.heroLevel).u32(0);  // hero experience
        frame.u32(city.cash).u32(city.coins).u32(city.stone).u32(city.wood).u32(city.mineral).u32(city.food);
        frame.u32(0).u32(0).u32(0);  // VIP experience, VIP end, loyalty
        frame.u64(0);                // score
    }
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::cityFullInfo(const PeerAccount& account, const PeerCity& city) {
    FrameWriter frame(CITY_FULL_INFO);
    frame.u32(city.cityId).u32(account.playerId).u32(0);  // type
    frame.u32(0).u32(0).u32(0);                           // last login, creation, last logout
    frame.u16(city.serverGroup).u16(1).i16(city.posX).i16(city.posY);
    frame.fixedStr(city.cityName, 32);
    frame.u32(0).u32(0);  // chat ban end, alliance id
    frame.fixedStr("", 8).fixedStr("", 32);
    frame.u32(0);  // title
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::buildingPage(const std::vector<PeerBuilding>& buildings) {
    FrameWriter frame(CITY_BUILD_INFO);
    frame.u16(1).u16(BUILD_PAGE);
    for (int i = 0; i < 6; ++i) frame.u32(0);
    frame.u32(static_cast<uint32_t>(buildings.size()));
    for (const auto& b : buildings) frame.u64(b.id).u32(b.type).u16(b.level).u16(b.index).u32(b.status);
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::buildingEnd() {
    return FrameWriter(CITY_BUILD_INFO).u16(1).u16(BUILD_END).bytes();
}

PeerFrames::Bytes PeerFrames::serverTime(uint64_t millis) {
    return FrameWriter(SYSTEM).u16(1).u16(0).u64(millis).bytes();
}

PeerFrames::Bytes PeerFrames::systemReply(uint16_t action, uint16_t result) {
    return FrameWriter(SYSTEM).u16(action).u16(result).bytes();
}

}  // namespace testpeer
