#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// Light texts: the rows stand on the dark dialog and panel backgrounds.
constexpr uint32_t GOLD = 0xFFE27A;
constexpr uint32_t PALE = 0xFFF2CC;
constexpr double SIDE = 10;
constexpr double ICON_SIZE = 90;
constexpr double LINE_HEIGHT = 26;
constexpr const char* APPLY_WAITING = "alliance.noJoinAlliance.joinAlliance.applyCancel";

std::shared_ptr<AllianceListRespondInfoVo> recordOf(int32_t id) {
    return AllianceListRespondInfoData::getInstance().getListRespondInfoVo(id);
}

}  // namespace

void AllianceJoinListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT);
    bg->setTouchable(false);
    _title->addChild(bg);
    _icon = std::make_shared<engine::JImage>();
    _icon->setTouchable(false);
    _icon->setX(SIDE);
    _icon->setY((HEIGHT - ICON_SIZE) / 2);
    _title->addChild(_icon);
    // Two columns of texts between the emblem and the button; the wider one
    // on the left takes the long numbers.
    const double left = SIDE + ICON_SIZE + SIDE;
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    const double column = textWidth * 0.6;
    auto text = [&](double x, double y, double width, double size, uint32_t colour = PALE) {
        auto field = engine::JTextField::line(width, LINE_HEIGHT, size, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setX(x);
        field->setY(y);
        _title->addChild(field);
        return field;
    };
    _name = text(left, 10, textWidth, 20, GOLD);
    _leader = text(left, 10 + LINE_HEIGHT + 6, column, 16);
    _members = text(left + column, 10 + LINE_HEIGHT + 6, textWidth - column, 16);
    _kills = text(left, 10 + 2 * LINE_HEIGHT + 6, column, 16);
    _giftLevel = text(left + column, 10 + 2 * LINE_HEIGHT + 6, textWidth - column, 16);
    _power = text(left, 10 + 3 * LINE_HEIGHT + 6, textWidth, 16);
    _join = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _join->setX(_width - SIDE - BUTTON_WIDTH);
    _join->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _joinListener = _join->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onJoin(); });
    _title->addChild(_join);
}

void AllianceJoinListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const int32_t* id = std::any_cast<int32_t>(&value);
    auto alliance = id ? recordOf(*id) : nullptr;
    // Without a record the row stays as it was.
    if (!alliance || !_name) return;
    _id = alliance->idAlliance;
    _icon->setUrl(HeroLogic::getAllianceUrl(alliance->sIcon));
    _name->setText("(" + alliance->szInitials + ") " + alliance->szAllianceName);
    _leader->setText(languageText("alliance.word3") + alliance->szLeaderName);
    _kills->setText(languageText("alliance.word4") + alliance->i64TotalKillNumbers.toString());
    _giftLevel->setText(languageText("alliance.word5") + std::to_string(alliance->sGiftLev));
    const uint32_t limit = CityData::player ? CityData::player->allianceMemberLimitAt(alliance->sGiftLev) : 0;
    _members->setText(languageText("alliance.word6") + std::to_string(alliance->sMemberCount) + "/" +
                      std::to_string(limit));
    _power->setText(languageText("alliance.word7") + alliance->i64TotalCapacity.toString());
    const bool waiting = alliance->sRequest == 1;
    const bool open = alliance->sRecuit == 0;
    _join->setText(languageText(waiting ? APPLY_WAITING
                                : open  ? "alliance.noJoinAlliance.joinAlliance.applyEnter"
                                        : "alliance.noJoinAlliance.joinAlliance.apply"));
    _join->setEnabled(!waiting);
    _join->setName(std::string(BUTTON_PREFIX) + std::to_string(_id));  // for the desktop's control input
}

void AllianceJoinListItem::onJoin() {
    auto alliance = recordOf(_id);
    if (!alliance || alliance->sRequest == 1 || !_join) return;
    AllianceNetLogic::requestAlliance(static_cast<uint32_t>(alliance->idAlliance));
    // An application waits for the alliance; the store learns of it from the reply.
    if (alliance->sRecuit != 0) {
        _join->setEnabled(false);
        _join->setText(languageText(APPLY_WAITING));
    }
}

void AllianceJoinListItem::dispose() {
    if (isDisposed()) return;
    _joinListener.reset();
    _join.reset();
    _icon.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
