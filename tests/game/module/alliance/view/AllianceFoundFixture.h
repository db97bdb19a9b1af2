// The alliance panel's fixture with the texts of founding, answering
// invitations, managing and recruiting: key paths again, with the
// placeholders the inputs show as attributes; the sample emblems priced,
// one of another table type, and a banned word.
#pragma once

#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "engine/core/Pools.h"
#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/IconChooseCfgVo.h"
#include "game/utils/WordUtils.h"
#include "runtime/codec/XmlTree.h"

namespace alliancepanel {

// Prepares the data that tests of founding and managing an alliance read: language texts, priced
// emblems, hero portraits and a word list. SetUp fills the tables on top of what the base fixture
// made, and TearDown drops the word list again because it lives in a static. languageXml turns
// these key paths and the base's into elements that hold their own path as text, so a test can
// expect a key where a player would read a sentence. A text that a new test expects has to be
// listed here or among the base's keys.
inline const std::vector<std::string> kFoundKeys = {
    "alert.title.hint",
    "alliance.word8",
    "alliance.word11",
    "alliance.hintChangeOK",
    "iconSus.choose",
    "information.chooseIcon",
    "alliance.noJoinAlliance.createAlliance.chooseFirName",
    "alliance.noJoinAlliance.createAlliance.chooseSecName",
    "alliance.noJoinAlliance.createAlliance.chooseTirName",
    "alliance.noJoinAlliance.createAlliance.remainChar",
    "alliance.noJoinAlliance.createAlliance.createTitle",
    "alliance.noJoinAlliance.createAlliance.createDes",
    "alliance.noJoinAlliance.createAlliance.browse",
    "alliance.noJoinAlliance.createAlliance.create",
    "alliance.noJoinAlliance.createAlliance.createError",
    "alliance.noJoinAlliance.createAlliance.enterAccordAlliance",
    "alliance.noJoinAlliance.createAlliance.chooseIcon",
    "alliance.noJoinAlliance.inviteAlliance.sendApply",
    "alliance.noJoinAlliance.inviteAlliance.receiveApply",
    "alliance.noJoinAlliance.inviteAlliance.powerNum",
    "alliance.noJoinAlliance.inviteAlliance.peopleNum",
    "alliance.noJoinAlliance.inviteAlliance.killNum",
    "alliance.noJoinAlliance.inviteAlliance.delApply",
    "alliance.noJoinAlliance.inviteAlliance.accept",
    "alliance.noJoinAlliance.inviteAlliance.detele",
    "alliance.hasJoinAlliance.allianceManage.allianceInvite",
    "alliance.hasJoinAlliance.allianceManage.allianceAuth",
    "alliance.hasJoinAlliance.allianceManage.allianceINfo",
    "alliance.hasJoinAlliance.allianceManage.allianceName",
    "alliance.hasJoinAlliance.allianceManage.allianceDec",
    "alliance.hasJoinAlliance.allianceManage.allianceRecruit",
    "alliance.hasJoinAlliance.allianceManage.allianceMark",
    "alliance.hasJoinAlliance.allianceManage.allianceLeader",
    "alliance.hasJoinAlliance.allianceManage.allianceDismiss",
    "alliance.hasJoinAlliance.allianceManage.allianceDismissAlert",
    "alliance.hasJoinAlliance.allianceManage.allianceDismissDes",
    "alliance.hasJoinAlliance.allianceManage.allianceZiliao",
    "alliance.hasJoinAlliance.allianceManage.mark.currentIcon",
    "alliance.hasJoinAlliance.allianceManage.mark.returnIcon",
    "alliance.hasJoinAlliance.allianceManage.mark.browse",
    "alliance.hasJoinAlliance.allianceManage.mark.confirmChange",
    "alliance.hasJoinAlliance.sendInvite",
    "alliance.hasJoinAlliance.apply",
    "alliance.hasJoinAlliance.hasInvite",
    "alliance.hasJoinAlliance.invite",
    "alliance.hasJoinAlliance.accept",
    "alliance.hasJoinAlliance.refuse",
    "alliance.hasJoinAlliance.deleteinfo",
    "alliance.hasJoinAlliance.applyName",
};

// A fixture derived from this one that overrides SetUp, TearDown or languageXml has to call the
// version here, or it loses this data.
class AllianceFoundFixture : public AlliancePanelFixture {
protected:
    static constexpr const char* SEARCH_PLACEHOLDER = "Name to invite";

    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // A skip inside the base's SetUp ends that function alone, so it is asked for again before
        // store is touched.
        if (IsSkipped()) return;
        // Emblems 1 to 4 at 0, 200, 400 and 600 gold; 9 is of another type and never offered.
        for (uint32_t id : {1u, 2u, 3u, 4u, 9u}) {
            game::IconChooseCfgVo emblem;
            emblem.id = id;
            emblem.type = id == 9 ? 3 : 2;
            emblem.catalog = "alliance";
            emblem.icon = id;
            // Steps of 200 from a free first one: id 3 costs (3 - 1) * 200 = 400. Id 9 is set
            // apart, as the formula would give it 1600.
            emblem.prize = id == 9 ? 0 : (id - 1) * 200;
            store->iconChoose.add(id, emblem);
        }
        // The portraits share ids 1 to 3 with the emblems but sit in another table under another
        // catalog, so an id alone does not tell the two apart.
        for (uint32_t id : {1u, 2u, 3u}) {
            game::HeroIconCfgVo portrait;
            portrait.id = id;
            portrait.catalog = "hero";
            portrait.icon = id;
            store->heroIcon.add(id, portrait);
        }
        // One banned word. The reset follows the new list, so WordUtils carries nothing over from
        // the words of an earlier test.
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><w>evil</w></w>"));
        game::WordUtils::resetForTests();
    }
    // The list goes first, then what WordUtils holds, and the base comes last, the reverse of
    // SetUp.
    void TearDown() override {
        engine::Pools::languageWord.reset();
        game::WordUtils::resetForTests();
        AlliancePanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::vector<std::string> keys = kAllianceKeys;
        keys.insert(keys.end(), kFoundKeys.begin(), kFoundKeys.end());
        std::string tree = keyTree(keys);
        // An attribute on the element whose text is that key path.
        auto attribute = [&tree](const std::string& key, const std::string& attributes) {
            // The search is for the opening tag together with the whole key path, because element
            // names repeat: browse stands under createAlliance and again under mark.
            const std::string element = key.substr(key.rfind('.') + 1);
            const std::string open = "<" + element + ">" + key + "<";
            const size_t at = tree.find(open);
            // A key that is not in the tree changes nothing. Otherwise the opening tag is
            // replaced, its name and two brackets: 5 + 2 = 7 characters for apply.
            if (at != std::string::npos)
                tree.replace(at, element.size() + 2, "<" + element + " " + attributes + ">");
        };
        attribute("alliance.noJoinAlliance.createAlliance.chooseFirName", "name=\"Name here\"");
        attribute("alliance.noJoinAlliance.createAlliance.chooseSecName", "name=\"Initials here\"");
        // Built from the constant, so a test can compare the input's prompt with
        // SEARCH_PLACEHOLDER.
        attribute("alliance.hasJoinAlliance.sendInvite", std::string("name=\"") + SEARCH_PLACEHOLDER + "\"");
        attribute("alliance.hasJoinAlliance.apply", "power=\"Power \" kill=\"Kills \"");
        std::string xml = languageOfKeys();
        // The tree goes in front of the last closing language tag, which has to be there: insert
        // at npos throws.
        return xml.insert(xml.rfind("</language>"), tree);
    }
};

}  // namespace alliancepanel
