// The management host's settings pages over the alliance panel's fixture:
// their texts as key paths, the rights table of every rank and the requests
// read back by action.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AllianceFoundFixture.h"
#include "game/configs/database/vo/AllianceAuthCfgVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/TextInputMethod.h"

namespace alliancepanel {

// languageXml() builds these paths into the test language with each path as its own text, so a
// test can tell from a label which key it was read from. The spelling has to match the keys the
// pages ask for.
inline const std::vector<std::string> kManagePageKeys = {
    "tips",
    "cannel",
    "Confirm",
    "alliance.open",
    "alliance.close",
    "alliance.hasJoinAlliance.allianceManage.writeDes.des",
    "alliance.hasJoinAlliance.allianceManage.allianceMax",
    "alliance.hasJoinAlliance.allianceManage.open.des",
    "alliance.hasJoinAlliance.allianceManage.open.need",
    "alliance.hasJoinAlliance.allianceManage.transferAlert",
    "alliance.hasJoinAlliance.allianceManage.auto.leader",
    "alliance.hasJoinAlliance.allianceManage.auto.general",
    "alliance.hasJoinAlliance.allianceManage.auto.partial",
    "alliance.hasJoinAlliance.allianceManage.auto.centurion",
    "alliance.hasJoinAlliance.allianceManage.auto.soldier",
    "alliance.hasJoinAlliance.allianceManage.allianceChangeCard",
    "alliance.hasJoinAlliance.allianceManage.name.remainChar",
    "alliance.hasJoinAlliance.allianceManage.name.changeName",
    "alliance.hasJoinAlliance.allianceManage.name.title",
    "alliance.hasJoinAlliance.allianceManage.name.changetitle",
    "alliance.hasJoinAlliance.allianceManage.name.allianceTitle",
    "alliance.hasJoinAlliance.allianceManage.name.nameInfo",
    "alliance.hasJoinAlliance.allianceManage.name.confirmation",
    "alliance.hasJoinAlliance.allianceManage.info.leader",
    "alliance.hasJoinAlliance.allianceManage.info.alliancePower",
    "alliance.hasJoinAlliance.allianceManage.info.member",
    "alliance.hasJoinAlliance.allianceManage.info.giftLevel",
    "alliance.hasJoinAlliance.allianceManage.info.killNum",
    "alliance.hasJoinAlliance.allianceManage.info.comments",
    "alliance.hasJoinAlliance.allianceManage.info.attribute",
    "alliance.hasJoinAlliance.allianceManage.info.contactName",
    "alliance.hasJoinAlliance.allianceManage.info.allianceDes",
    "CentralCitySkin.words2",
    "CentralCitySkin.def2",
    "CentralCitySkin.tips2",
    "CentralCitySkin.namedes2",
    "CentralCitySkin.error1",
    "CentralCitySkin.error2",
    "CentralCitySkin.Arltitle",
};

// Adds to the alliance panel's fixture what the settings pages share: a rights table, the
// language, a way to open a host by page type, and readers for toasts and request bodies.
class AllianceManagePagesFixture : public AllianceFoundFixture {
protected:
    static constexpr uint32_t ALLIANCE_CREATE = 5100, ALLIANCE_MEMBER = 5101, MEMBER_LIST = 5110;

    void SetUp() override {
        AllianceFoundFixture::SetUp();
        // After a skip in the base the store may not be there to fill.
        if (IsSkipped()) return;
        // One right held from each rank up, and one more from rank 4.
        for (uint32_t id = 1; id <= 6; ++id) {
            game::AllianceAuthCfgVo right;
            right.righttype = id;
            // Right 6 breaks the match between id and rank, so a page that compared ranks with ids
            // would mark it wrongly. Rank 4 holds rights 1, 2, 3, 4 and 6, but not 5.
            right.rank = id <= 5 ? id : 4;
            right.comment = "right " + std::to_string(id);
            store->allianceAuth.add(id, right);
        }
        game::HintView::resetForTests();
    }
    std::string languageXml() const override {
        std::vector<std::string> keys = kAllianceKeys;
        keys.insert(keys.end(), kFoundKeys.begin(), kFoundKeys.end());
        keys.insert(keys.end(), kManagePageKeys.begin(), kManagePageKeys.end());
        std::string tree = keyTree(keys);
        const std::string leader = "<allianceLeader>";
        // Gives the first such element the attribute that the transfer button's label needs. The
        // element must be in the tree in just this form: if the search finds nothing, replace()
        // throws std::out_of_range.
        tree.replace(tree.find(leader), leader.size(), "<allianceLeader transfer=\"Hand over\">");
        std::string xml = languageOfKeys();
        // Inserted before the last closing tag, so the added keys stay inside the one root
        // element.
        return xml.insert(xml.rfind("</language>"), tree);
    }
    // The host of that page type, opened as the menu opens it.
    std::shared_ptr<game::AllianceSubManageMediator> host(uint32_t type) {
        auto opened = engine::Mediator::create<game::AllianceSubManageMediator>(type);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(opened));
        frame();
        // Returns the panel found open and not the one created above, so a null result means that
        // the host did not open.
        return openPanel<game::AllianceSubManageMediator>();
    }
    // Typed as the keyboard would, through the field's limits.
    static void type(const std::shared_ptr<rt::TextInput>& input, const std::string& text) {
        input->setFocus();
        // The field is emptied first, because committed text is added to what is there. The focus
        // has to be set before, as the commit goes to the field that has it.
        input->setText("");
        rt::TextInputMethod::commitText(text);
        input->clearFocus();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& hint : game::HintView::saveArray()) out.push_back(hint.words);
        // Reading also empties the store, so each call returns only the toasts raised since the
        // last one.
        game::HintView::resetForTests();
        return out;
    }
    // The action word, and the 32-bit field at a byte offset, of a request body.
    static uint32_t action(const Request& r) { return r.second[0] | r.second[1] << 8; }
    // Lowest byte first: 43 1F 00 00 in hex gives 8003. The top byte is widened before the shift,
    // since 128 or more shifted by 24 would not fit a signed int. The caller sees to it that the
    // body reaches at + 3.
    static uint32_t field(const Request& r, size_t at) {
        const auto& b = r.second;
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
    }
};

}  // namespace alliancepanel
