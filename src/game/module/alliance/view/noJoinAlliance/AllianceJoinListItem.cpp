/*
 * Draws one alliance as a reusable list row and sends the request when its button is tapped.
 * setData turns an id into a Shown through recordOf, which reads the search store or the page
 * store by the search flag shared in AllianceViewState. onJoin looks the same id up again, so it
 * acts on the record as it is at the tap and not as it was drawn. The parts come from initUI;
 * until that has run, setData can only clear the row.
 */
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JSrocllText.h"
#include "game/customUI/others/RowParts.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/text/TextRenderer.h"

namespace game {

namespace {

// Light texts: the rows stand on the dark dialog and panel backgrounds.
constexpr uint32_t GOLD = 0xFFE27A;
constexpr uint32_t PALE = 0xFFF2CC;
constexpr double SIDE = 10;
constexpr double ICON_SIZE = 90;
constexpr double LINE_HEIGHT = 26;
constexpr double NAME_SIZE = 20;
// Used by setData for an application already in the store and by onJoin right after a tap, so both
// show the same caption.
constexpr const char* APPLY_WAITING = "alliance.noJoinAlliance.joinAlliance.applyCancel";
// A headline of exactly this text counts as none, just like an empty one.
constexpr const char* NO_HEADLINE = "0";

}  // namespace

void AllianceJoinListItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_TimeQueueItemBg", _width, HEIGHT);
    _icon = RowParts::addPicture(*_title, SIDE, (HEIGHT - ICON_SIZE) / 2);
    // Two columns of texts between the emblem and the button; the wider one
    // on the left takes the long numbers.
    const double left = SIDE + ICON_SIZE + SIDE;
    // At a width of 600, left is 110 and the texts get 600 - 110 - 130 - 20 = 340, split into
    // columns of 204 and 136. The lower bound keeps the width positive in a row too narrow for its
    // parts.
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    const double column = textWidth * 0.6;
    auto text = [&](double x, double y, double width, double size, uint32_t colour = PALE) {
        return RowParts::addLine(*_title, x, y, width, LINE_HEIGHT, size, colour);
    };
    _name = text(left, 10, column, NAME_SIZE, GOLD);
    // The headline scrolls beside the name.
    _headline = engine::ViewBaseSkin::create<JSrocllText>(std::max(1.0, textWidth - column), LINE_HEIGHT);
    _headline->setTouchable(false);
    _headline->setX(left + column);
    _headline->setY(10);
    _title->addChild(_headline);
    // The lines below the name start at 42, 68 and 94, so the last one ends at 120, inside the
    // row's height of 130.
    _leader = text(left, 10 + LINE_HEIGHT + 6, column, 16);
    _members = text(left + column, 10 + LINE_HEIGHT + 6, textWidth - column, 16);
    _kills = text(left, 10 + 2 * LINE_HEIGHT + 6, column, 16);
    _giftLevel = text(left + column, 10 + 2 * LINE_HEIGHT + 6, textWidth - column, 16);
    _power = text(left, 10 + 3 * LINE_HEIGHT + 6, textWidth, 16);
    _join = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _join->setX(_width - SIDE - BUTTON_WIDTH);
    _join->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _join->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // onJoin starts the cool-down under this same flag; the two have to match for the button to be
    // held.
    _join->setCdFlag(CdFlag::MEMBER);
    _joinListener = _join->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onJoin(); });
    _title->addChild(_join);
}

// What a row shows, from a page record or a search record.
struct AllianceJoinListItem::Shown {
    int32_t id = 0;
    uint32_t icon = 0;
    std::string name, leader, headline, kills, power;
    uint32_t giftLevel = 0, members = 0;
    // waiting means an application is pending; open means a tap joins without one.
    bool waiting = false, open = true;
};

// Returns a copy, or nothing when the chosen store lacks the id. The search flag is read on each
// call, so an id drawn from one store is looked up in the other once search mode changes.
std::optional<AllianceJoinListItem::Shown> AllianceJoinListItem::recordOf(int32_t id) {
    Shown shown;
    if (AllianceViewState::getInstance().isSearch) {
        auto found = AllianceSearchInfoData::getInstance().getOne(static_cast<uint32_t>(id));
        if (!found) return std::nullopt;
        // The values are matched by position, so their order has to follow the fields of Shown,
        // here and in the page record below.
        shown = {static_cast<int32_t>(found->idAlliance),
                 found->sIcon,
                 "[" + found->szInittials + "]" + found->szName,
                 found->szLeaderName,
                 found->szHeadLine,
                 found->i64TotalKillNumbers.toString(),
                 found->i64TotalFC.toString(),
                 found->nGiftLev,
                 found->sMemberNumber,
                 found->sReqeustState == 1,
                 found->sRecruit == 0};
        return shown;
    }
    auto listed = AllianceListRespondInfoData::getInstance().getListRespondInfoVo(id);
    if (!listed) return std::nullopt;
    // The page record's gift level and member count are signed: a -1 cast directly would show as
    // 4294967295, so negatives become 0 first. The name reads "(AB) Name" here and "[AB]Name" for
    // a search record.
    shown = {listed->idAlliance,
             static_cast<uint32_t>(listed->sIcon),
             "(" + listed->szInitials + ") " + listed->szAllianceName,
             listed->szLeaderName,
             listed->szHeadLine,
             listed->i64TotalKillNumbers.toString(),
             listed->i64TotalCapacity.toString(),
             static_cast<uint32_t>(std::max(0, listed->sGiftLev)),
             static_cast<uint32_t>(std::max(0, listed->sMemberCount)),
             listed->sRequest == 1,
             listed->sRecuit == 0};
    return shown;
}

void AllianceJoinListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // value ends in an empty row like an unknown id does.
    const int32_t* id = std::any_cast<int32_t>(&value);
    const auto alliance = id ? recordOf(*id) : std::nullopt;
    if (!alliance || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // Rows are reused: everything is set anew from this alliance.
    _id = alliance->id;
    // clear hides the button, so a row filled again after being emptied has to bring it back.
    _join->setVisible(true);
    // Without a headline its tag is hidden rather than shown empty, and its strip stays still.
    const bool hasHeadline = alliance->headline != NO_HEADLINE && !alliance->headline.empty();
    _headline->setVisible(hasHeadline);
    _headline->setText(hasHeadline ? alliance->headline : "");
    if (hasHeadline) {
        _headline->start();
    } else {
        _headline->stop();
    }
    const std::string emblem = HeroLogic::getAllianceUrl(alliance->icon);
    if (emblem.empty()) rt::traceDebugf("alliance {} has no emblem picture", alliance->id);
    // An emblem without its row shows none rather than the last alliance's.
    _icon->setUrl(emblem);
    _icon->setVisible(!emblem.empty());
    // The name keeps to its one line beside the headline: a long one is drawn smaller.
    _name->setText(alliance->name);
    // The room for the name is its field less a gutter at each end.
    ButtonLabelFit::fitLine(*_name, NAME_SIZE, _name->width() - 2 * rt::TextRenderer::GUTTER);
    _leader->setText(languageText("alliance.word3") + alliance->leader);
    _kills->setText(languageText("alliance.word4") + alliance->kills);
    _giftLevel->setText(languageText("alliance.word5") + std::to_string(alliance->giftLevel));
    // The limit follows from the alliance's gift level by the player's own tables; without player
    // data it shows as 0, such as "12/0".
    const uint32_t limit =
        CityData::player ? CityData::player->allianceMemberLimitAt(alliance->giftLevel) : 0;
    _members->setText(languageText("alliance.word6") + std::to_string(alliance->members) + "/" +
                      std::to_string(limit));
    _power->setText(languageText("alliance.word7") + alliance->power);
    // A pending application is tested first, so it shows as waiting even if the alliance is open
    // by now.
    _join->setText(languageText(alliance->waiting ? APPLY_WAITING
                                : alliance->open  ? "alliance.noJoinAlliance.joinAlliance.applyEnter"
                                                  : "alliance.noJoinAlliance.joinAlliance.apply"));
    // Set in both directions, since the row may have been disabled for the alliance it showed
    // before.
    _join->setEnabled(!alliance->waiting);
    _join->setName(std::string(BUTTON_PREFIX) + std::to_string(_id));  // for the desktop's control input
}

// Before initUI there are no parts to empty, and only the id and the base class are reset. The
// headline is stopped as well as blanked, so that an empty row does not go on scrolling.
void AllianceJoinListItem::clear() {
    _id = 0;
    if (_name) {
        _headline->setText("");
        _headline->stop();
        _headline->setVisible(false);
        _icon->setUrl("");
        _icon->setVisible(false);
        for (const auto& text : {_name, _leader, _kills, _giftLevel, _members, _power}) text->setText("");
        _join->setName("");
        _join->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

// An alliance gone from the store, or one whose application became pending since the row was
// drawn, sends nothing.
void AllianceJoinListItem::onJoin() {
    const auto alliance = recordOf(_id);
    if (!alliance || alliance->waiting || !_join) return;
    // Joining and applying send the same request; the two cases differ only in what happens to the
    // button afterwards.
    AllianceNetLogic::requestAlliance(static_cast<uint32_t>(alliance->id));
    // An application waits for the alliance; the store learns of it from the reply.
    if (!alliance->open) {
        _join->setEnabled(false);
        _join->setText(languageText(APPLY_WAITING));
        return;
    }
    // Joining an open alliance keeps the button until the answer: a second tap would ask again.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::MEMBER);
}

void AllianceJoinListItem::dispose() {
    if (isDisposed()) return;
    // The listener's callback holds a bare this, so it is dropped before the parts it works on.
    _joinListener.reset();
    _join.reset();
    if (_headline) _headline->dispose();
    _headline.reset();
    _icon.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
