// The alliance panel over the sample UI pack: a language table whose
// alliance texts are their own key paths, a player with or without an
// alliance, badge counts, and the requests the client wrote to a loopback
// server, read back as (protocol, body).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../city/panel/CityPanelFixture.h"
#include "../../city/panel/PanelFinger.h"
#include "engine/core/Pools.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/tips/GameTipsVo.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/alliance/view/AllianceSkin.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace alliancepanel {

using Request = std::pair<uint32_t, std::vector<uint8_t>>;

// The alliance texts the panel, its tabs, rows and main page show.
inline const std::vector<std::string> kAllianceKeys = {
    "buildCommonname024",
    "alliance.hasJoinAlliance.allianceHelp.empty",
    "alliance.noJoinAlliance.inviteAlliance.emptySend",
    "alliance.noJoinAlliance.inviteAlliance.emptyReceive",
    "tempWord234",
    "tempWord272",
    "alliance.word1",
    "alliance.word2",
    "alliance.word3",
    "alliance.word4",
    "alliance.word5",
    "alliance.word6",
    "alliance.word7",
    "alliance.noJoinAlliance.create",
    "alliance.noJoinAlliance.join",
    "alliance.noJoinAlliance.apply",
    "alliance.noJoinAlliance.joinAlliance.homePage",
    "alliance.noJoinAlliance.joinAlliance.prePage",
    "alliance.noJoinAlliance.joinAlliance.nextPage",
    "alliance.noJoinAlliance.joinAlliance.endPage",
    "alliance.noJoinAlliance.joinAlliance.joinNoAllianceDes",
    "alliance.noJoinAlliance.joinAlliance.joinNoSeachAllianceDes",
    "alliance.noJoinAlliance.joinAlliance.applyEnter",
    "alliance.noJoinAlliance.joinAlliance.apply",
    "alliance.noJoinAlliance.joinAlliance.applyCancel",
    "alliance.hasJoinAlliance.search",
    "alliance.hasJoinAlliance.cancel",
    "alliance.hasJoinAlliance.edit",
    "alliance.hasJoinAlliance.sendAllAllianceMember",
    "alliance.hasJoinAlliance.applier",
    "alliance.hasJoinAlliance.allianceGetGiftBtn",
    "alliance.hasJoinAlliance.allianceLeader",
    "alliance.hasJoinAlliance.alliancePower",
    "alliance.hasJoinAlliance.allianceMember",
    "alliance.hasJoinAlliance.noNotice",
    "alliance.hasJoinAlliance.allianceGiftLevel",
    "alliance.hasJoinAlliance.allianceGiftLevelDes",
    "alliance.hasJoinAlliance.allianceHeadNum",
    "alliance.hasJoinAlliance.editHeadline",
};

// A table whose texts are their key paths, nested as the paths say.
inline std::string keyTree(const std::vector<std::string>& keys) {
    struct Node {
        std::map<std::string, Node> children;
        std::string text;
    };
    Node root;
    for (const std::string& key : keys) {
        Node* node = &root;
        size_t from = 0;
        while (true) {
            const size_t dot = key.find('.', from);
            node = &node->children[key.substr(from, dot - from)];
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        node->text = key;
    }
    std::function<std::string(const Node&)> write = [&](const Node& node) {
        std::string xml = node.text;
        for (const auto& [name, child] : node.children)
            xml += "<" + name + ">" + write(child) + "</" + name + ">";
        return xml;
    };
    return write(root);
}

class AlliancePanelFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        // A fresh view state, registered for the logout like every store.
        game::AllianceViewState::resetForTests();
        game::AllianceViewState::getInstance();
        game::GameTipsInfoData::getInstance().dataDispose();
        server = std::make_unique<nettest::LoopbackGameConnection>();
    }
    void TearDown() override {
        server.reset();
        game::AllianceViewState::getInstance().dataDispose();
        game::AllianceViewState::resetForTests();
        game::GameTipsInfoData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        return xml.insert(xml.rfind("</language>"), keyTree(kAllianceKeys));
    }
    std::string namesXml() const override {
        return "<names><buildCommonname024>Alliance</buildCommonname024></names>";
    }

    static void member(uint32_t allianceId, int32_t rank = 1) {
        auto& player = *game::CityData::player;
        player.allianceId = allianceId;
        player.sRank = rank;
        player.allianceName = allianceId ? "Wolves" : "";
        player.allianceInitials = allianceId ? "WLF" : "";
        player.allianceGiftLevel = allianceId ? 2 : 0;
    }
    // The server refuses a row's request (invite, accept, refuse, withdraw: its action), which ends the
    // request lock on every row's buttons; its error dialog is closed.
    static void rowRequestRefused(uint16_t action) {
        const nettest::Bytes frame =
            nettest::serverFrame(5101, nettest::WireBytes().u16(action).u16(1).u32(0).bytes());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        engine::JAlert::closeAll();
    }
    static void tips(uint32_t type, uint32_t count) {
        auto vo = std::make_shared<game::GameTipsVo>();
        vo->sType = type;
        vo->sCount = count;
        game::GameTipsInfoData::getInstance().update(vo);
    }
    // Opens the panel as "show_alliance" does.
    std::shared_ptr<game::AllianceMediator> openAlliance() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::AllianceMediator>());
        frame();
        return openPanel<game::AllianceMediator>();
    }
    std::shared_ptr<game::AllianceSkin> skin() {
        auto panel = openPanel<game::AllianceMediator>();
        return panel ? panel->skin() : nullptr;
    }
    // The requests written since the last call, waiting for `count` of them.
    std::vector<Request> sent(size_t count) {
        std::vector<Request> out;
        const auto frames = server->frames(_taken + count);
        for (size_t i = _taken; i < frames.size(); ++i) {
            const auto& f = frames[i];
            // Length and protocol ahead of the body, the counter and check word after it.
            if (f.size() < 12) continue;
            out.emplace_back(f[2] | f[3] << 8, std::vector<uint8_t>(f.begin() + 4, f.end() - 8));
        }
        _taken = frames.size();
        return out;
    }
    // The protocols of the requests written since the last call, after a short wait.
    std::vector<uint32_t> sentProtocols(size_t expected) {
        std::vector<uint32_t> out;
        for (const Request& r : sent(expected)) out.push_back(r.first);
        return out;
    }

    std::unique_ptr<nettest::LoopbackGameConnection> server;

private:
    size_t _taken = 0;
};

}  // namespace alliancepanel
