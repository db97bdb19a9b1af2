// The march set-up views over the sample UI pack, on the city panels'
// fixture: three troop types (carry 20, 10 and 5) with 70, 60 and 50 troops
// in the city, a march capacity of 100, two free generals (one of them
// adds 50 % to the march cap, the other cuts nothing), a language table whose
// texts are their own key paths, and a game connection that records what
// the client sends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JSlider.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/CountryData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/type/MapMarchType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/view/buildUI/ChooseArmyList.h"
#include "game/module/map/country/view/buildUI/ChooseArmyListItem.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutSkin.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/io/AppFolders.h"

namespace marchsetup {

using nettest::Bytes;
using nettest::WireBytes;

// Texts under their keys, nested as the language table nests them.
inline std::string textsXml(const std::vector<std::pair<std::string, std::string>>& texts) {
    struct Node {
        std::map<std::string, Node> children;
        std::string text;
    };
    // The root stands for the enclosing element and has no tag of its own, so write(root) returns
    // only its children side by side and the caller supplies the outer tag.
    Node root;
    for (const auto& [key, text] : texts) {
        // Each key is walked from the root, and operator[] creates the levels still missing.
        // "map.country.mapScoutAlertRender.spy" passes map, country and mapScoutAlertRender and
        // ends at spy, while "set" has no dot and ends after one step. Keys that share a prefix
        // share its nodes, so the table gets one <map> element instead of one per key.
        Node* at = &root;
        size_t start = 0;
        while (true) {
            const size_t dot = key.find('.', start);
            at = &at->children[key.substr(start, dot == std::string::npos ? std::string::npos : dot - start)];
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        // A key given twice ends at the same node, so the later text replaces the earlier one.
        at->text = text;
    }
    // The writer calls itself for the children, which a lambda can't do by its own name, hence the
    // std::function captured by reference. A node's own text comes before its children, and the
    // children come in name order because std::map sorts them. Nothing is escaped, so texts and
    // names must be free of markup characters.
    std::function<std::string(const Node&)> write = [&](const Node& node) {
        std::string out = node.text;
        for (const auto& [name, child] : node.children)
            out += "<" + name + ">" + write(child) + "</" + name + ">";
        return out;
    };
    return write(root);
}

// Texts whose values are their own key paths.
inline std::string keysXml(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& key : keys) texts.emplace_back(key, key);
    return textsXml(texts);
}

// A 5207 request as the panel writes it: the 44 bytes of its head and 8 per troop entry.
inline Bytes operateBody(uint32_t action, uint32_t marchType, uint32_t idUser, uint32_t param, uint32_t x,
                         uint32_t y, game::UInt64 march, game::UInt64 general,
                         const std::vector<std::pair<uint32_t, uint32_t>>& troops) {
    // The head adds up to 12 bytes in the first row (2+1+1+2+2+4), 16 for the four 32-bit fields
    // and 16 for the two 64-bit ids, 44 in all, so two troop entries make 60. The number of
    // entries goes into one byte at offset 3. The protocol number is not part of this body,
    // whereas the bodies from sent() start with it.
    WireBytes body;
    body.u16(action).u8(0).u8(static_cast<uint32_t>(troops.size())).u16(marchType).u16(0).u32(idUser);
    body.u32(param).u32(0).u32(x).u32(y).u64(march.low, march.high).u64(general.low, general.high);
    for (auto [type, num] : troops) body.u32(type).u32(num);
    return body;
}

// Base for tests of the march set-up. SetUp fills the static tables first and then the player's
// troops and generals; a test leaves a march with pending(), opens the panel, works it through
// row() and drag(), answers as the server with receive() or operateReply(), and reads what the
// client sent with sent().
class MarchSetUpFixture : public citypanel::CityPanelFixture {
protected:
    static constexpr uint32_t kCapacity = 100;

    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip raised in the base SetUp doesn't leave this override by itself. GoogleTest still
        // calls TearDown after a skip, which then resets an empty server pointer, and that is
        // harmless.
        if (IsSkipped()) return;
        // The tallest stage: three troop rows stand above the bottom bar.
        useAspect(citypanel::kAspects.front());
        // The app folders point at this test's temporary directory from here until TearDown resets
        // them.
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        game::CountryData::resetForTests();
        server = std::make_unique<nettest::LoopbackGameConnection>();
        troopRow(1, 20);
        troopRow(2, 10);
        troopRow(3, 5);
        // The city holds 180 troops, more than the capacity of 100 and more than the 150 that a 50
        // % bonus would give, so the cap is always the limit and never the stock.
        troops({{1, 70}, {2, 60}, {3, 50}});
        game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, kCapacity);
        // The effect rows are stored under the general type (101, 102), while the generals added
        // below carry ids of their own (501, 502). Their levels 4 and 9 must lie within the levels
        // 1 to 9 that generalRow writes.
        generalRow(101, 3, {{2127, 5000}, {2075, 1000}});
        generalRow(102, 2, {{2125, 300}});
        general(101, 501, 4);
        general(102, 502, 9);
    }
    void TearDown() override {
        server.reset();
        game::CountryData::resetForTests();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cutting the closing tag, 11 characters, reopens the element so that more texts can
        // follow before it is closed again at the return. This needs languageOfKeys() to end
        // exactly with that tag, without a trailing line break.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::pair<std::string, std::string>> texts;
        for (const char* key : {"map.word13",
                                "map.word18",
                                "map.word19",
                                "map.word20",
                                "map.word21",
                                "map.word22",
                                "map.word23",
                                "map.word29",
                                "map.word96",
                                "map.word97",
                                "map.word98",
                                "map.word99",
                                "map.goon",
                                "map.cannel",
                                "map.alert3",
                                "map.country.mapScoutAlertRender.spy",
                                "map.country.mapScoutAlertRender.address",
                                "map.country.mapScoutAlertRender.content",
                                "map.country.mapScoutAlertRender.cost",
                                "map.country.mapScoutAlertRender.message",
                                "map.country.mapRallyAlertRender.title",
                                "map.country.mapRallyAlertRender.message",
                                "chooseArmy.noArmyAlert",
                                "chooseMilitary.removeGeneral",
                                "chooseMilitary.tips1",
                                "chooseMilitary.tipsDes1",
                                "chooseMilitary.ownerGeneral",
                                "chooseMilitary.attackGeneral",
                                "chooseMilitary.generalState",
                                "chooseMilitary.generalHasState",
                                "chooseMilitary.station",
                                "chooseMilitary.removeStation",
                                "general.rank.rank",
                                "general.rank.rank1",
                                "general.rank.rank2",
                                "general.rank.rank3",
                                "general.rank.rank4",
                                "general.rank.rank5",
                                "general.rank.rank6",
                                "general.rank.rank7",
                                "effectType.effect2075",
                                "effectType.effect2125",
                                "effectType.effect2127",
                                "set",
                                "Z_KXY",
                                "tempWord384",
                                "tempWord385"})
            texts.emplace_back(key, key);
        // The test's own texts come last, so a key that is already in the list above takes the
        // test's value in textsXml.
        for (const auto& text : moreTexts()) texts.push_back(text);
        xml += textsXml(texts);
        // These three get values that differ from their keys, so they are written out here instead
        // of going through the key list.
        return xml + "<Z_K>K</Z_K><Z_M>M</Z_M><Z_B>B</Z_B></language>";
    }
    // Texts a test adds to the table, under their keys.
    virtual std::vector<std::pair<std::string, std::string>> moreTexts() const { return {}; }
    std::string namesXml() const override {
        // The tags must match the names that troopRow and generalRow build, "armyName" or
        // "generalName" followed by the number. A row with another id needs its name added here.
        return "<names><armyName1>Foot</armyName1><armyName2>Horse</armyName2><armyName3>Bow</armyName3>"
               "<generalName101>Zhao</generalName101><generalName102>Huang</generalName102></names>";
    }

    void troopRow(uint32_t id, uint32_t carry) {
        // Apart from the id, and the icon and name derived from it, the rows differ only in what
        // each troop carries.
        game::ArmyTypeCfgVo row;
        row.id = id;
        row.catalog = "military";
        row.icon = id;
        row.name = "armyName" + std::to_string(id);
        row.function_type = 1;
        row.original_type = 1;
        row.carry = carry;
        store->armyType.add(id, row);
    }
    static void troops(const std::vector<std::pair<uint32_t, int32_t>>& counts) {
        for (auto [type, num] : counts)
            game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(type, num));
    }
    // A general type with one level row at level 1 to 9 holding the effects.
    void generalRow(uint32_t type, uint32_t rank, const std::vector<std::pair<uint32_t, uint32_t>>& effects) {
        game::GeneralCfgVo row;
        row.id = type;
        row.generalType = type;
        row.name = "generalName" + std::to_string(type);
        row.calog = "general";
        row.icon = std::to_string(type);
        row.rankLev = rank;
        store->generals.add(type, row);
        for (uint32_t level = 1; level <= 9; ++level) {
            game::GeneralUpLevCfgVo up;
            // The row id joins type and level: type 101 at level 4 is 10104. Levels stay below
            // 100, so two types can't meet on one id.
            up.id = type * 100 + level;
            up.generalType = type;
            up.level = level;
            // The pointers let the loop reach the numbered fields by index. They point into this
            // pass's row and so have to be built anew for each level. Effects after the third are
            // dropped, and unused slots keep their defaults.
            uint32_t* types[] = {&up.effectType1, &up.effectType2, &up.effectType3};
            uint32_t* values[] = {&up.effectValue1, &up.effectValue2, &up.effectValue3};
            for (size_t i = 0; i < effects.size() && i < 3; ++i) {
                *types[i] = effects[i].first;
                *values[i] = effects[i].second;
            }
            store->generalUplev.add(up.id, up);
        }
    }
    static void general(uint32_t type, uint32_t id, uint32_t level, uint32_t state = 1) {
        auto vo = std::make_shared<game::GeneralsListVo>();
        // idWarrior takes the general type that the static rows are stored under, and i64WarriorID
        // the id of this one general.
        vo->idWarrior = type;
        vo->i64WarriorID = game::UInt64(id, 0);
        vo->sLev = level;
        vo->sStar = 1;
        vo->sState = state;
        game::GeneralsListData::getInstance().updateGenerals(vo);
    }
    static void pending(uint32_t marchType, double x, double y, uint32_t data = 0) {
        // Sets the march that is waiting for its troops, replacing an earlier one. The map's own
        // openers leave it in the same place before the panel comes up, so call this before
        // openSendTroops.
        auto march = std::make_shared<game::MarchWithVo>();
        march->marchType = marchType;
        march->pos = {x, y};
        march->data = data;
        game::CountryData::getInstance().mMarch = march;
    }
    static void noHeroRemind(bool on) {
        game::SettingLogic::getInstance().getNoHeroRemind();  // the first read writes every switch
        // The stored value is the reverse of the argument: on is kept as 0 and off as 1. Written
        // before the read above, it would be overwritten by that first read.
        game::LocalStore::put("noherowarRemindopen", rt::Value(on ? 0 : 1));
    }
    // Opens the send-troops panel by "add_panel", as the openers do.
    std::shared_ptr<game::ChooseArmyOutSkin> openSendTroops(std::optional<int32_t> sType = std::nullopt) {
        auto panel = engine::Mediator::create<game::ChooseArmyOutMediator>();
        // The type has to be set before the event goes out, since the dispatch is what opens the
        // panel.
        if (sType) panel->setSType(*sType);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        // The panel is looked up again after the dispatch instead of using the one created above,
        // so a panel that didn't open gives nullptr. Tests should assert the result before using
        // it.
        auto open = openPanel<game::ChooseArmyOutMediator>();
        return open ? open->view() : nullptr;
    }
    static std::shared_ptr<game::ChooseArmyListItem> row(const game::ChooseArmyOutSkin& skin, int index) {
        return skin.armyList()->row(index);
    }
    // A count set as the slider reports a drag.
    static void drag(const game::ChooseArmyOutSkin& skin, int index, uint32_t value) {
        auto item = row(skin, index);
        // ASSERT_TRUE leaves only this helper. For a missing row the failure is recorded and the
        // test itself goes on.
        ASSERT_TRUE(item);
        item->slider()->setValue(value);
    }
    static void receive(uint32_t protocol, const Bytes& body) {
        // An incoming message is the protocol number and then the body, low byte first. It has no
        // leading two bytes such as the sent frames carry.
        Bytes frame = WireBytes().u16(protocol);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // A successful 5207 reply of that action, cell and two parameters.
    static void operateReply(uint32_t action, uint32_t param, uint32_t param2 = 0, uint32_t x = 0,
                             uint32_t y = 0) {
        // Fields that aren't set here keep their defaults, and those stand for success.
        game::MapMarchOperateReceiveVo reply;
        reply.sAction = action;
        reply.nParam = param;
        reply.nParam2 = param2;
        reply.nPosX = x;
        reply.nPosY = y;
        receive(5207, game::FieldsWrite::bytesOf(reply));
    }
    // The bodies of the requests sent since the last call, up to a marker request that is sent now.
    std::vector<Bytes> sent() {
        game::CountryNetLogic::queryOwnerMarch();  // the marker: 5207 action 16
        std::vector<Bytes> bodies;
        // Asks for one frame more each time until the newest one is the marker. Whatever the
        // client sent before the call then lies in front of it, so no fixed waiting time is
        // needed. Fewer frames than asked for means that nothing more came, and the loop gives up.
        for (size_t want = _seen + 1;; ++want) {
            auto frames = server->frames(want);
            if (frames.size() < want) break;
            const Bytes& last = frames.back();
            // In a sent frame the protocol is at bytes 2 and 3 and the action at 4 and 5, low byte
            // first: 5207 arrives as 87 and 20, and 87 + 20 * 256 = 5207. The size is tested first
            // so that a short frame isn't read past its end.
            if (last.size() >= 6 && (last[2] | last[3] << 8) == 5207 && (last[4] | last[5] << 8) == 16) {
                // The bound i + 1 leaves out the marker itself.
                for (size_t i = _seen; i + 1 < frames.size(); ++i) {
                    const Bytes& f = frames[i];
                    // Two bytes in front and eight at the end are cut off, so the body starts with
                    // the protocol number.
                    bodies.emplace_back(f.begin() + 2, f.end() - 8);
                }
                // The marker counts as seen too, so the next call starts behind it.
                _seen = frames.size();
                return bodies;
            }
        }
        // On this path _seen is unchanged, and a later call would collect the same frames again.
        ADD_FAILURE() << "the marker never arrived";
        return bodies;
    }
    // Of the bodies, the 5207 requests of that action.
    static size_t countOperate(const std::vector<Bytes>& bodies, uint32_t action) {
        // Expects bodies as sent() returns them, so the protocol is at bytes 0 and 1 and the
        // action at 2 and 3, two places earlier than in the raw frame.
        size_t n = 0;
        for (const Bytes& b : bodies)
            if (b.size() >= 4 && (b[0] | b[1] << 8) == 5207 && uint32_t(b[2] | b[3] << 8) == action) ++n;
        return n;
    }

    // Declared before the server and therefore destroyed after it.
    testsupport::TempDir documents;
    std::unique_ptr<nettest::LoopbackGameConnection> server;
    maptest::MapStores mapStores;

private:
    // Index of the first frame of the server that sent() hasn't dealt with yet. GoogleTest builds
    // a new fixture for each test and SetUp a new server, so both start from zero together.
    size_t _seen = 0;
};

}  // namespace marchsetup
