// The player's own alliance reached from outside its hub, through another
// player's information page and through an alliance row of the search: its
// profile's member list offers a mail on every row, as for any other alliance,
// and not the member actions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/display/JList.h"
#include "engine/display/JTabButtonGroup.h"
#include "game/common/PlayerPageHook.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerInfoPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/information/view/InformationSkin.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/view/search/SearchListItem.h"
#include "game/module/more/view/search/SearchMediator.h"
#include "game/module/more/view/search/SearchPage.h"
#include "game/module/more/view/search/SearchSkin.h"

namespace {

using game::AllianceSubManagerInfoPage;

// The sample search's Northmen, here the player's own alliance.
constexpr uint32_t OWN_ALLIANCE = 900, OTHER_PLAYER = 70004, FELLOW = 8001;

// Reaches the player's own alliance by two roads, another player's information page and the
// alliance search, and checks that its member list then offers mail on every row. Each road ends
// with the alliance's profile open; membersOfTheOpenProfile() goes on from there to the member
// list and fills it. Server replies are played by handing records to InterFaceManager or by
// filling the data singletons. The roads share the static flag AllianceLogic::allianceSend, which
// has to be set on the way in and cleared when the pages close.
class OwnAllianceSeenFromOutsideTest : public moretest::MorePanelFixture {
protected:
    // The player must belong to the alliance being visited, or the test would show any other
    // alliance's list. The flag and the member list are static state, so both are cleared before a
    // road is taken.
    void SetUp() override {
        MorePanelFixture::SetUp();
        if (IsSkipped()) return;
        game::CityData::player->allianceId = OWN_ALLIANCE;
        game::CityData::player->sRank = 5;
        game::AllianceLogic::allianceSend = false;
        game::AllianceMemberListData::getInstance().clear();
    }
    // The pages are closed first, while the fixture still stands, and the flag is then cleared by
    // hand in case a failed test left it set.
    void TearDown() override {
        closeAll();
        game::AllianceLogic::allianceSend = false;
        game::AllianceMemberListData::getInstance().clear();
        MorePanelFixture::TearDown();
    }

public:
    // Another player of the own alliance, on their information page: its alliance button.
    void throughInformationPage() {
        // Goes through the hook that the base fixture's SetUp() has InformationMediator register.
        game::PlayerPageHook::open(OTHER_PLAYER);
        frame();
        auto information = openPanel<game::InformationMediator>();
        ASSERT_TRUE(information);
        game::UserProfileInfoReceiveVo profile;
        profile.idTarget = game::UInt64(OTHER_PLAYER, 0);
        // The alliance's id in the reply is what leads from this player to the own alliance; the
        // button has to be visible before it is tapped.
        profile.idAlliance = game::UInt64(OWN_ALLIANCE, 0);
        profile.szName = "Ana";
        game::InterFaceManager::getInstance().update(&game::IInformation::updateInformation, profile);
        const auto& button = information->page()->allianceButton();
        ASSERT_TRUE(button && button->visible());
        tap(button);
        frame();
    }
    // The own alliance found by the search: its row's view button.
    void throughSearch() {
        auto search = open<game::SearchMediator>();
        ASSERT_TRUE(search);
        // The second tab lists alliances. The sample alliances are put straight into the search
        // data, and updateAllianceSearch() then brings them into the list.
        search->skin()->tabs()->setSelectedIndex(1);
        auto& page = *search->skin()->page();
        moresamples::alliances();
        page.updateAllianceSearch();
        auto* row = dynamic_cast<game::SearchListItem*>(page.list()->getItemByIndex(0).get());
        ASSERT_TRUE(row);
        // The sample adds Northmen, id 900, first, so row 0 has to be the own alliance; a
        // different order would open a stranger's profile.
        ASSERT_EQ(row->id(), OWN_ALLIANCE);
        row->viewButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
        frame();
    }
    // The member list of the profile that is open, filled with the player and one fellow member.
    std::shared_ptr<game::AllianceMemberContentPage> membersOfTheOpenProfile() {
        // Every missing panel or page on the way gives null, which the caller asserts on, so a
        // broken step ends the test instead of being dereferenced.
        auto host = openPanel<game::AllianceSubManageMediator>();
        if (!host) return nullptr;
        EXPECT_EQ(host->pageType(), uint32_t(game::AllianceSubManageMediator::INFO_PAGE));
        EXPECT_EQ(host->allianceId(), OWN_ALLIANCE);
        auto profile = std::dynamic_pointer_cast<AllianceSubManagerInfoPage>(host->page());
        if (!profile) return nullptr;
        game::AllianceProfileReceiveVo record;
        record.idAlliance = OWN_ALLIANCE;
        record.szAllianceName = "Northmen";
        // The profile's record is delivered before the members button is used, as a reply to the
        // opened page would be.
        game::InterFaceManager::getInstance().update(&game::IAllianceProfile::updateProfile, record);
        profile->onButton(AllianceSubManagerInfoPage::MEMBERS);
        frame();
        auto hub = openPanel<game::AllianceDetailPageContentMediator>();
        if (!hub) return nullptr;
        // The player's own row is in the list beside a fellow's, so the test also covers the row
        // of the player who is looking.
        for (const auto& [id, rank, name] : {std::tuple{FELLOW, 4u, "Brenna"}, {OWN_CITY, 5u, "Me"}}) {
            auto vo = std::make_shared<game::AllianceMemberListVo>();
            vo->idUser = id;
            vo->nRank = rank;
            vo->i64FC = game::UInt64::fromValue(1000);
            vo->szName = name;
            game::AllianceMemberListData::getInstance().update(vo);
        }
        // Filling the data does not by itself count as a reply; this call tells the open member
        // page that the list has arrived.
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
        return std::dynamic_pointer_cast<game::AllianceMemberContentPage>(hub->content()->page());
    }
};

TEST_F(OwnAllianceSeenFromOutsideTest, ItsProfilesMemberListOffersMailOnEveryRow) {
    struct Road {
        const char* name;
        std::function<void(OwnAllianceSeenFromOutsideTest&)> open;
    };
    const Road roads[] = {
        {"the information page", [](OwnAllianceSeenFromOutsideTest& t) { t.throughInformationPage(); }},
        {"the search", [](OwnAllianceSeenFromOutsideTest& t) { t.throughSearch(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.open(*this);
        // A fatal assertion inside a road returns from that helper alone, so the test has to stop
        // here itself before it uses panels that may not be open.
        if (HasFatalFailure()) return;
        EXPECT_TRUE(game::AllianceLogic::allianceSend);
        auto members = membersOfTheOpenProfile();
        ASSERT_TRUE(members);
        ASSERT_EQ(members->list()->datas().size(), 2u);
        for (int i = 0; i < 2; ++i) {
            auto row =
                std::dynamic_pointer_cast<game::AllianceMemberListItem>(members->list()->getItemByIndex(i));
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->mailShown()) << "row " << i;
        }
        closeAll();
        // This also keeps the roads apart: the second one starts with the flag cleared, so finding
        // it set there is that road's own doing.
        EXPECT_FALSE(game::AllianceLogic::allianceSend) << "closing the pages ends the mail mode";
    }
}

}  // namespace
