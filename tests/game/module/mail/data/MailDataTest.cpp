// The mail store: the five lists with their totals and fetched flags, the
// store-wide filing and removal, selection, and the shown texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/module/mail/data/MailData.h"

namespace {

using game::MailData;
using game::MailListInfoVo;
using game::UInt64;
using Ids = std::vector<std::string>;

// Files small headers in the singleton mail store and reads the lists back as strings of ids, so
// order, membership and totals can be compared at a glance. The helper below makes a header from
// an id, a sub type that decides its own list, and a status. A list's total is kept apart from its
// length, since it can be set or cleared without touching the entries, and several tests drive the
// two apart on purpose.
std::shared_ptr<MailListInfoVo> mail(uint32_t id, uint32_t subType = 1, uint32_t status = 0) {
    auto vo = std::make_shared<MailListInfoVo>();
    vo->idMail = UInt64(id, 0);
    vo->sSubType = subType;
    vo->sStatus = status;
    return vo;
}

// Tests reach the store through box, a reference to the singleton, so what they change is the same
// object that the static helper ids() reads.
class MailDataTest : public storetest::StoreTest {
protected:
    // The names that the text tests resolve to. The marks around 【100%s】 are not part of the shown
    // text: filled with Ann, the template reads "Report of Ann".
    std::string namesXml() const override {
        return "<names><sys>Herald</sys><tpl>Report of 【100%s】</tpl></names>";
    }
    // Dereferences the list without a check, so it may be called only for types 1 to 5; type 0,
    // for one, gives a null list.
    static Ids ids(uint32_t type) { return *MailData::getInstance().getCurrentList(type); }
    MailData& box = MailData::getInstance();
};

// The flag of the add methods chooses the end of the list: true appends, false puts in front.
// Adding 1 and 2 with true and 3 with false gives 3, 1, 2.
TEST_F(MailDataTest, EachListCountsItsNewIdsAndKeepsAHeldIdInPlace) {
    using Add = void (MailData::*)(const std::shared_ptr<MailListInfoVo>&, bool);
    using Remove = bool (MailData::*)(const UInt64&);
    // Pointers to members let the same steps run over four lists that have separately named
    // methods. The search list stays out because its add method takes no flag.
    struct Family {
        uint32_t type;
        Add add;
        Remove remove;
    };
    const Family families[] = {{MailData::TYPE_1, &MailData::addReceiveInfo, &MailData::removeReceiveInfo},
                               {MailData::TYPE_2, &MailData::addReportInfo, &MailData::removeReportInfo},
                               {MailData::TYPE_3, &MailData::addSaveInfo, &MailData::removeSaveInfo},
                               {MailData::TYPE_4, &MailData::addNotifyInfo, &MailData::removeNotifyInfo}};
    MailData& mails = MailData::getInstance();
    for (const Family& list : families) {
        SCOPED_TRACE(list.type);
        EXPECT_FALSE(mails.hasData(list.type));
        (mails.*list.add)(mail(1), true);
        (mails.*list.add)(mail(2), true);
        (mails.*list.add)(mail(3), false);
        // A fresh object with a held id. The id keeps its place and the total stays 3, but a
        // lookup must return the new record with the title "new".
        auto replaced = mail(1);
        replaced->szTitle = "new";
        (mails.*list.add)(replaced, true);
        EXPECT_EQ(ids(list.type), (Ids{"3", "1", "2"}));
        EXPECT_EQ(mails.getTypeTotal(list.type), 3u);
        EXPECT_EQ(mails.getBrief(list.type, UInt64(1, 0))->szTitle, "new") << "only the record is replaced";
        EXPECT_TRUE(mails.hasData(list.type));

        EXPECT_TRUE((mails.*list.remove)(UInt64(2, 0)));
        EXPECT_FALSE((mails.*list.remove)(UInt64(2, 0))) << "not held: the total stays";
        EXPECT_EQ(mails.getTypeTotal(list.type), 2u);
        // This clears the total to 0 while the list still holds 3 and 1. The removal that follows
        // succeeds on the list and must not wrap the unsigned total.
        mails.removeTypeTotal(list.type);
        EXPECT_TRUE((mails.*list.remove)(UInt64(3, 0)));
        EXPECT_EQ(mails.getTypeTotal(list.type), 0u) << "never below 0";
    }
    // The search list appends and counts for itself, one for each new id, without a total being
    // set.
    mails.addSearchInfo(mail(8));
    mails.addSearchInfo(mail(9));
    EXPECT_EQ(ids(MailData::TYPE_5), (Ids{"8", "9"}));
    EXPECT_EQ(mails.getTypeTotal(MailData::TYPE_5), 2u);
    EXPECT_FALSE(mails.hasData(MailData::TYPE_5)) << "the search list has no flag";
}

TEST_F(MailDataTest, AHeaderPutFirstIntoAnEmptyListLeavesItUnfetched) {
    // Putting a header in front does not prove that a page was fetched, so the flag stays down on
    // an empty list. The second header finds the list occupied, and the flag goes up.
    box.addSaveInfo(mail(1), false);
    EXPECT_FALSE(box.hasData(MailData::TYPE_3));
    box.addSaveInfo(mail(2), false);
    EXPECT_TRUE(box.hasData(MailData::TYPE_3)) << "the list held one before";
}

TEST_F(MailDataTest, ARefreshMovesAHeldHeaderToTheEnd) {
    // Unlike the add methods, a refresh takes a held id out of its place and appends it: 1, 2 and
    // then 1 again gives 2, 1, with the total still 2.
    box.updataReceiveInfo(mail(1));
    box.updataReceiveInfo(mail(2));
    box.updataReceiveInfo(mail(1));
    EXPECT_EQ(ids(MailData::TYPE_1), (Ids{"2", "1"}));
    EXPECT_EQ(box.getTypeTotal(MailData::TYPE_1), 2u);
    // With the total cleared, refreshing the held mail 2 adds no entry, yet the total must rise to
    // 1 so that it does not claim an empty list.
    box.removeTypeTotal(MailData::TYPE_1);
    box.updataReceiveInfo(mail(2));
    EXPECT_EQ(box.getTypeTotal(MailData::TYPE_1), 1u) << "a total of 0 becomes 1";
}

TEST_F(MailDataTest, HeadersAreFiledBySubType) {
    // The values sit on both sides of the boundaries: up to 50 goes to the inbox, 51 to 100 to the
    // reports, and 101 to the notices.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {50, MailData::TYPE_1}, {51, MailData::TYPE_2}, {100, MailData::TYPE_2}, {101, MailData::TYPE_4}};
    uint32_t id = 1;
    for (auto [subType, type] : cases) {
        box.add(mail(id, subType), true);
        EXPECT_NE(box.getBrief(type, UInt64(id, 0)), nullptr) << subType;
        ++id;
    }
    // Filing by sub type does not reach the saved or the search list; those are filled by their
    // own methods.
    EXPECT_TRUE(ids(MailData::TYPE_3).empty());
    EXPECT_TRUE(ids(MailData::TYPE_5).empty());
    // Types outside 1 to 5 are answered with null or 0, so callers have to check the pointer
    // before they use it.
    EXPECT_EQ(box.getBrief(9, UInt64(1, 0)), nullptr);
    EXPECT_EQ(box.getCurrentList(0), nullptr);
    EXPECT_EQ(box.getTypeTotal(6), 0u);
}

TEST_F(MailDataTest, AFavouriteStandsInBothListsAndLeavesItsOwnFirst) {
    // Sub type 1 makes the inbox this mail's own list, and the saved status is what lets it stand
    // in the saved list as well.
    auto header = mail(5, 1, MailListInfoVo::STATUS_SAVED);
    box.addReceiveInfo(header);
    box.addSaveInfo(header, false);
    // A lookup by id alone must give the same object as the inbox lookup. The removals below
    // follow the same preference: the first call takes the mail from the inbox, the second from
    // the saved list.
    EXPECT_EQ(box.getBriefById(UInt64(5, 0)), box.getReceiveInfo(UInt64(5, 0)));
    box.remove(UInt64(5, 0));
    EXPECT_TRUE(ids(MailData::TYPE_1).empty());
    EXPECT_EQ(ids(MailData::TYPE_3), Ids{"5"});
    box.remove(UInt64(5, 0));
    EXPECT_TRUE(ids(MailData::TYPE_3).empty()) << "then from the saved list";
}

// A whole list deleted leaves that list empty, a favourite held in its own list too; a saved
// copy of a mail deleted with its own list stays saved.
TEST_F(MailDataTest, EmptyingAListLeavesItEmpty) {
    box.addReceiveInfo(mail(1));
    box.addSaveInfo(box.getReceiveInfo(UInt64(1, 0)));
    box.addSaveInfo(mail(2));
    box.addReportInfo(mail(3, 60));
    // Mail 1 stands in both lists, so emptying the saved list also takes it out of the inbox and
    // no lookup finds it any more. Report 3 is not saved and stays.
    box.removeAll(MailData::TYPE_3);
    EXPECT_TRUE(ids(MailData::TYPE_1).empty());
    EXPECT_TRUE(ids(MailData::TYPE_3).empty());
    EXPECT_EQ(box.getBriefById(UInt64(1, 0)), nullptr);
    EXPECT_EQ(box.getTypeTotal(MailData::TYPE_3), 0u);
    EXPECT_EQ(ids(MailData::TYPE_2), Ids{"3"}) << "another list is left alone";

    box.addReceiveInfo(mail(4));
    box.addSaveInfo(box.getReceiveInfo(UInt64(4, 0)));
    // The other direction differs: emptying the inbox leaves the saved copy of mail 4 in place.
    box.removeAll(MailData::TYPE_1);
    EXPECT_TRUE(ids(MailData::TYPE_1).empty());
    EXPECT_EQ(ids(MailData::TYPE_3), Ids{"4"});

    box.addSearchInfo(mail(7));
    box.removeAll(MailData::TYPE_5);
    EXPECT_TRUE(ids(MailData::TYPE_5).empty());
}

// The state is 0 for nothing selected, 1 for a part and 2 for the whole list, measured against the
// total and not against the headers held. With true as the second argument the same method returns
// the number selected.
TEST_F(MailDataTest, SelectionStateAgainstTheServersTotal) {
    for (uint32_t id = 1; id <= 30; ++id) box.addReportInfo(mail(id, 60));
    box.setTypeTotal(MailData::TYPE_2, 45);
    EXPECT_EQ(box.getTypeState(MailData::TYPE_2), 0u);
    box.selectedAll(MailData::TYPE_2, true, 20);
    EXPECT_EQ(box.getTypeState(MailData::TYPE_2, true), 20u);
    box.selectedAll(MailData::TYPE_2, true);
    EXPECT_EQ(box.getTypeState(MailData::TYPE_2), 1u) << "30 of 45";
    // Nothing is selected in between: lowering the total from 45 to 30 is enough to turn the 30
    // selected mails from a part into the whole.
    box.setTypeTotal(MailData::TYPE_2, 30);
    EXPECT_EQ(box.getTypeState(MailData::TYPE_2), 2u);
    // A limit above the 30 held headers is allowed and clears them all. The next call, with true,
    // selects from the front and stops after 2.
    box.clearReportSelected(false, 99);
    EXPECT_EQ(box.getTypeState(MailData::TYPE_2, true), 0u);
    box.clearReportSelected(true, 2);
    EXPECT_EQ(box.getSelectedList(MailData::TYPE_2), (std::vector<UInt64>{UInt64(1, 0), UInt64(2, 0)}));
    EXPECT_TRUE(box.getSelectedList(7).empty());
    // The result is a position counted from 0, so id 3 is at 2; an id that is not held gives -1.
    EXPECT_EQ(MailData::cheakListExcst(ids(MailData::TYPE_2), UInt64(3, 0)), 2);
    EXPECT_EQ(MailData::cheakListExcst(ids(MailData::TYPE_2), UInt64(31, 0)), -1);
}

TEST_F(MailDataTest, ReadingAllMarksOnlyUnreadHeaders) {
    // Status 1 is unread and 2 is read; a favourite carries 4 on top. So 1 becomes 2 and 5 becomes
    // 6, while a plain 4 has no unread mark to change.
    box.addNotifyInfo(mail(1, 101, 1));
    box.addNotifyInfo(mail(2, 101, 4));
    box.addNotifyInfo(mail(3, 101, 5));
    box.readAll(MailData::TYPE_4);
    EXPECT_EQ(box.getNotifyInfo(UInt64(1, 0))->sStatus, 2u);
    EXPECT_EQ(box.getNotifyInfo(UInt64(2, 0))->sStatus, 4u);
    EXPECT_EQ(box.getNotifyInfo(UInt64(3, 0))->sStatus, 6u);
}

TEST_F(MailDataTest, OnlyASystemSendersTextsAreExpanded) {
    // Two lookups lie behind a shown text: the sender id 5002 leads to the key "sys", and the
    // names file turns that into "Herald". Text 3100 reaches its template through "tpl" in the
    // same way.
    game::ConfigTextCfgVo sender;
    sender.id = 5002;
    sender.text = "sys";
    store->configText.add(sender.id, sender);
    game::ConfigTextCfgVo report;
    report.id = 3100;
    report.text = "tpl";
    store->configText.add(report.id, report);

    auto system = mail(1);
    system->idSender = 5002;
    // The part before the underscore is the text id and the part after it fills the template. The
    // content has no such id and comes back as it is.
    system->szTitle = "3100_Ann";
    system->szContent = "plain";
    EXPECT_EQ(system->sender(), "Herald");
    EXPECT_EQ(system->title(), "Report of Ann");
    EXPECT_EQ(system->content(), "plain");

    // The title is the same as above and only the sender differs, so the sender alone decides
    // whether it is expanded.
    auto player = mail(2);
    player->idSender = 77;
    player->szSender = "Bo";
    player->szTitle = "3100_Ann";
    EXPECT_EQ(player->sender(), "Bo");
    EXPECT_EQ(player->title(), "3100_Ann") << "a player's mail cannot pose as a system text";
}

TEST_F(MailDataTest, ClosingThePanelEmptiesTheListsAndLogoutForgetsTheOpenMail) {
    box.addReceiveInfo(mail(1));
    box.addSearchInfo(mail(2));
    // Sets by hand the place of an open mail: its list, position and count, and the list it came
    // from. clearAll() must leave the type alone, while a logout resets it and drops the list.
    box.currentType = MailData::TYPE_1;
    box.currentIndex = 0;
    box.currentMax = 1;
    box.currentList = box.getCurrentList(MailData::TYPE_1);
    box.clearAll();
    EXPECT_TRUE(ids(MailData::TYPE_1).empty());
    EXPECT_TRUE(ids(MailData::TYPE_5).empty());
    EXPECT_FALSE(box.hasData(MailData::TYPE_1));
    EXPECT_EQ(box.currentType, MailData::TYPE_1) << "the panel's own clearing keeps the reader's place";

    storetest::logout();
    EXPECT_EQ(box.currentType, 0u);
    EXPECT_EQ(box.currentList, nullptr);
}

}  // namespace
