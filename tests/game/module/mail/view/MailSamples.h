// Sample mail for the pictures, the gallery and the benchmark: a box with
// every tab filled, and each report kind opened in the reader as its
// answers bring it (the read record first, then the body).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/manager/PanelManager.h"
#include "game/common/MiniItems.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/net/MailReports.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mail/view/MailSkin.h"
#include "game/module/mail/view/read/ReadMailMediator.h"

namespace mailsamples {

// The order of the values matters: openReader() turns a report kind into the mail id 200 + kind -
// 1, and fillBox() files its six reports in the same order. Scout is 1 and opens mail 200, Empty
// is 6 and opens mail 205.
enum class Report { Mail, Scout, Battle, Monster, Collect, Help, Empty };

// Builds one list header whose time and sender follow from the id, so that mails made in a loop
// differ without further arguments.
inline std::shared_ptr<game::MailListInfoVo> header(uint32_t id, uint32_t subType, uint32_t status,
                                                    const std::string& sender, const std::string& title,
                                                    const std::string& content) {
    auto vo = std::make_shared<game::MailListInfoVo>();
    vo->idMail = game::UInt64(id, 0);
    vo->sSubType = subType;
    vo->sStatus = status;
    // Each id is 61 seconds later than the one before, so both the minutes and the seconds of
    // neighbouring rows differ.
    vo->nSendTime = 1425459903 + id * 61;
    // Subtype 1 is a player's mail and gets a player id, 70008 for mail 8. Other subtypes get the
    // system sender 5002, which a caller may overwrite.
    vo->idSender = subType == 1 ? 70000 + id : 5002;
    vo->szSender = sender;
    vo->szTitle = title;
    vo->szContent = content;
    return vo;
}

// `received` player mails (every third read, the second saved) of 25 in
// all, six reports, two notices.
inline void fillBox(uint32_t received = 8) {
    // The store is shared by the whole process, so it is emptied first. Filling it twice then
    // leaves one set of mails.
    auto& box = game::MailData::getInstance();
    box.clearAll();
    const char* senders[] = {"Ann", "Bob", "Caius", "Dara"};
    // The unsigned counter runs down to 1 and stops at 0 without wrapping, so `received` = 0 files
    // no player mail.
    for (uint32_t i = received; i >= 1; --i) {
        // Bit 1 is off for every third mail and bit 4 is set for the second: mail 1 gets 1, mail 2
        // gets 1 | 4 = 5 and mail 3 gets 0.
        const uint32_t status = (i % 3 == 0 ? 0 : 1) | (i == 2 ? 4 : 0);
        auto vo = header(i, 1, status, senders[i % 4], "Supplies for the north gate " + std::to_string(i),
                         "Send wood and stone before the siege begins at dawn, friend.");
        box.add(vo, true);
        // The saved list gets the same object as the tab's own list, so a change to the header
        // shows in both.
        if (status & 4) box.addSaveInfo(vo);
    }
    // The total may exceed the mails filed: 8 received still say 25, so the tab has more to load.
    // With 40 received the total is 40.
    box.setTypeTotal(1, std::max(received, 25u));
    // System mail as the sample world sends it: reports from the report herald (5002) and the kingdom's
    // notice (5003), each titled by a configured text (scout, battle, hunt, gathering, help, march).
    const char* reports[] = {"32021", "32020", "32023", "32022", "32025", "32024"};
    // Ids 200 to 205, with the status alternating between 0 and 1. The title is the id of a
    // configured text, and sender and content stay empty.
    for (uint32_t i = 0; i < 6; ++i) box.add(header(200 + i, 60, i % 2, "", reports[i], ""), true);
    box.setTypeTotal(2, 6);
    auto notice = header(300, 101, 0, "", "32026", "32027");
    // header() gives 5002 to every subtype but 1, so the sender of the notice is replaced before
    // it is filed.
    notice->idSender = 5003;
    box.add(notice, true);
    box.setTypeTotal(4, 1);
    // Type 3 is the saved list. With the default eight mails it holds just mail 2.
    box.setTypeTotal(3, 1);
}

inline std::shared_ptr<game::MailMediator> openBox(uint32_t tab) {
    // Opens the box panel, fills the store and only then shows a tab. As the mails come after the
    // panel, the IMail notification at the end is what tells it to draw them.
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::MailMediator>());
    auto mail = std::dynamic_pointer_cast<game::MailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::MailMediator>()));
    // No panel of this type is open, so there is nothing to fill and the caller gets null.
    if (!mail) return nullptr;
    fillBox();
    mail->skin()->selectTab(tab);
    game::InterFaceManager::getInstance().update(&game::IMail::update);
    return mail;
}

// Joins the items with "&" as the record texts have them: {"1_600", "2_400"} gives "1_600&2_400",
// and an empty list gives an empty text.
inline std::string entries(std::initializer_list<const char*> items) {
    std::string out;
    for (const char* item : items) out += (out.empty() ? "" : "&") + std::string(item);
    return out;
}

// Makes one finished side of a battle. `scale` multiplies the resources and losses, so that the
// two sides of a picture show different numbers.
inline game::MailFightReceiveVo side(uint32_t id, uint32_t which, const std::string& name, uint32_t scale) {
    game::MailFightReceiveVo vo;
    vo.idMail = game::UInt64(id, 0);
    vo.nAction = which;
    vo.nMoney = 1200 * scale;
    vo.nWood = 800 * scale;
    vo.nFood = which == 1 ? 0 : 300;
    vo.nCurServerGroup = 1;
    vo.nCurPosX = 120 + which;
    vo.nCurPosY = 88;
    vo.nLostPower = 350 * scale;
    vo.nTotalLost = 140 * scale;
    // At scale 1 the troop figures add up: 60 + 140 + 800 = 1000. The traps do so at any scale: 10
    // + 40 = 50.
    vo.nTroopTotal = 1000 * scale;
    vo.nTroopSave = 60;
    vo.nTroopLost = 140 * scale;
    vo.nTroopAlive = 800;
    vo.nTrapTotal = 50;
    vo.nTrapLost = 10;
    vo.nTrapAlive = 40;
    vo.nEndFlag = 1;
    // The place of an entry is its meaning: 0 is the name, 1 the initials, and 4 the first group
    // that getArmyArr() lists. An entry with nothing in it is written "#*#" to keep the later ones
    // in place.
    vo.szData = {name,
                 "TAG",
                 entries({"2075_5", "2125_10"}),
                 entries({"2127_3"}),
                 entries({"1_600", "2_400"}),
                 entries({"3_50"}),
                 "#*#"};
    return vo;
}

// The records of one report kind for mail `id`; `parts` repeats a battle's
// effect lists as a report sent in that many parts would gather them.
inline std::any body(Report kind, uint32_t id, size_t parts = 1) {
    // The type put into the std::any has to be the very record type the reader casts to; a battle
    // goes in as both sides together.
    const game::UInt64 mail(id, 0);
    switch (kind) {
        case Report::Scout: {
            game::MailDetectReceiveVo vo;
            vo.idMail = mail;
            vo.nWatchTowerLev = 10;
            vo.nHadFood = 12000, vo.nHadStone = 5400, vo.nHadWood = 8800, vo.nHadMine = 0,
            vo.nHadMoney = 20500;
            vo.nWarriorLev = 12;
            // Seven entries, read by position: aramy() counts entries 2 and 3, 500 + 300 + 120 =
            // 920 troops, and help() counts entry 4, 80.
            vo.szInfo = {"#*#",
                         "#*#",
                         entries({"1_500", "2_300"}),
                         entries({"3_120"}),
                         entries({"4_80"}),
                         "#*#",
                         entries({"2075_5", "2125_10"})};
            return vo;
        }
        case Report::Battle: {
            game::MailFightSides sides{side(id, 1, "Harrowgate", 2), side(id, 2, "Ann", 1)};
            // The count starts at 1 because side() already holds the first part's effects. One
            // part adds nothing; three parts add two times three effects to the two, which makes
            // eight for each side.
            for (auto& one : sides)
                for (size_t p = 1; p < parts; ++p)
                    one.szData[2] += "&" + entries({"2075_5", "2125_10", "2127_1"});
            return sides;
        }
        case Report::Monster: {
            game::MailMonsterReceiveVo vo;
            vo.idMail = mail;
            vo.nHeroLookface = 1;
            vo.nMonsterType = 12, vo.nMonsterLev = 3;  // the sample's monster 1203
            vo.nMaxLife = 3000, vo.nLostLife = 1000, vo.nLeftLife = 2000;
            vo.nHitCount = 12, vo.nCritCount = 3, vo.nStreakCount = 4, vo.nDamageAdd = 150;
            vo.nServerGroup = 1, vo.nPosX = 40, vo.nPosY = 41;
            vo.szData = {"Aldric", entries({"2075_5"}), "#*#"};
            return vo;
        }
        case Report::Collect: {
            game::MailCollectReceiveVo vo;
            vo.idMail = mail;
            vo.nMoneyType = 104, vo.nMoneyData = 3000;
            return vo;
        }
        case Report::Help: {
            game::MailHelpReceiveVo vo;
            vo.idMail = mail;
            vo.nFood = 500, vo.nStone = 250;
            return vo;
        }
        case Report::Empty: {
            game::MailNullReceiveVo vo;
            vo.idMail = mail;
            vo.nServerGroup = 1, vo.nSourcePosX = 10, vo.nSourcePosY = 20, vo.nTargetPosX = 30,
            vo.nTargetPosY = 40;
            vo.nWarriorType = 101, vo.nWarriorLev = 5;  // the sample's 赵云
            vo.szArmyInfo = {entries({"1_12", "2_8"})};
            return vo;
        }
        // A player's mail has no report body, so the result is an empty std::any. openReader()
        // hands over items instead.
        case Report::Mail:
            break;
    }
    return {};
}

// Opens the reader on mail `id` of the list, then hands it the mail's read
// record and the report's records (or, for a player's mail, its items).
inline std::shared_ptr<game::ReadMailMediator> openReader(Report kind, size_t parts = 1) {
    // The default of eight player mails matters here, since the plain mail opened below is number
    // 8.
    fillBox();
    const uint32_t id = kind == Report::Mail ? 8 : 200 + uint32_t(kind) - 1;
    const uint32_t type = kind == Report::Mail ? 1 : 2;
    auto& box = game::MailData::getInstance();
    box.currentType = type;
    box.currentList = box.getCurrentList(type);
    // The list and the index are looked up after fillBox(), which has emptied and rebuilt the
    // store. They are set before the panel opens, so the reader finds its place in the list.
    box.currentIndex = game::MailData::cheakListExcst(*box.currentList, game::UInt64(id, 0));
    // The reader has to be open before the records are sent, as they reach it only as
    // notifications to the observers.
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::ReadMailMediator>());
    game::MailReadWriteReceiveVo read;
    read.sAction = 1;
    read.idData1 = game::UInt64(id, 0);
    read.nData1 = kind == Report::Mail ? 70000 + id : 0;
    read.szReceiver = kind == Report::Mail ? "Dara" : "";
    read.szTitle = kind == Report::Mail ? "Supplies for the north gate" : "";
    read.szContent = kind == Report::Mail
                         ? "Send wood and stone before the siege begins at dawn, friend. "
                           "The gate holds one more night; bring the archers of the east wall."
                         : "";
    read.sSubType = type == 1 ? 1 : 60;
    auto& observers = game::InterFaceManager::getInstance();
    // The read record goes first with an empty body. It is a local passed by pointer, so it is
    // valid only until this function returns.
    observers.update(&game::IReadMail::update, &read, std::any());
    if (kind == Report::Mail) {
        game::MiniItemsReceiveVo items;
        items.sAction = game::MiniItemsActionType::ACTION_MAIL_ITEM;
        items.i64RelatioID = game::UInt64(id, 0);
        items.szContent = "300002_0_0_2&700036_0_0_1";  // two of the sample's items
        // Parses szContent into the item rows. It has to run before the observers are told, as
        // they are handed the finished record.
        items.stringToItems();
        observers.update(&game::IMiniItems::updateMiniItems, items);
    } else {
        // A null record marks the second argument as a report body. The cast gives the bare
        // nullptr the pointer type that the update call expects.
        observers.update(&game::IReadMail::update, static_cast<const game::MailReadWriteReceiveVo*>(nullptr),
                         body(kind, id, parts));
    }
    return std::dynamic_pointer_cast<game::ReadMailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ReadMailMediator>()));
}

}  // namespace mailsamples
