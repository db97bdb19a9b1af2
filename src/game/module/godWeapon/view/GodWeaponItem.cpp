/*
 * Draws one weapon card and turns an item type into its texts, icon and animated effect. initUI
 * builds the parts once, and setData refills them from the GodWeaponData store and the item
 * configuration, then calls layoutTexts because several positions depend on measured text. The
 * static helpers work out the ranking name, award date and rank line without needing a card. The
 * effect runs on its own path: loadEffect requests shared frames, a callback adds the clip when
 * they come, and releaseEffect undoes whichever stage was reached.
 */
#include "game/module/godWeapon/view/GodWeaponItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/EffectClips.h"
#include "game/configs/database/ConfigConvert.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double STRIP_HEIGHT = 34;
constexpr double STRIP_Y = 6;
// The card leaves a gap under it to the next row.
constexpr double CARD_HEIGHT = GodWeaponItem::HEIGHT - 4;
// The rank line's least room above the card's lower frame.
constexpr double CARD_MARGIN = 4;

// The "_"-joined part at a position of a text, or none past its last part.
std::optional<std::string> partAt(const std::string& text, size_t position) {
    size_t start = 0;
    for (size_t i = 0; i < position; ++i) {
        start = text.find('_', start);
        if (start == std::string::npos) return std::nullopt;
        ++start;
    }
    // For "3_1_2" and position 1, start is 2 and the next "_" is at 3, which gives "1"; position 3
    // gives none. After the last "_" the count is huge and substr stops at the end of the text.
    return text.substr(start, text.find('_', start) - start);
}

std::shared_ptr<engine::JTextField> leftText(double width, double height, double size, uint32_t colour) {
    auto text = engine::JTextField::line(width, height, size, colour);
    text->setHAlign(rt::HAlign::Left);
    return text;
}

}  // namespace

std::string GodWeaponItem::rankName(int32_t topType) {
    const std::string order = CommUtil::getParam(GodWeaponData::RANK_ORDER_PARAM);
    // Two parallel lists are matched by position: with the order "3_1_2", a topType of 1 is found
    // at 1 and takes the second name. The loop ends when the order runs out, and an unknown type
    // gives an empty name.
    for (size_t i = 0;; ++i) {
        const auto part = partAt(order, i);
        if (!part) return {};
        if (ConfigConvert::textToU32(*part) == uint32_t(topType))
            return TypeTexts::dbName(partAt(CommUtil::getParam(RANK_NAMES_PARAM), i).value_or(""));
    }
}

std::string GodWeaponItem::awardTime(int position) {
    const auto offset =
        position < 0 ? std::nullopt : partAt(CommUtil::getParam(AWARD_OFFSETS_PARAM), size_t(position));
    // The offset is in seconds and a missing one counts as 0, which leaves the opening time.
    // Opening at 1000000 with an offset of 86400 gives 1086400 s, passed on as 1086400000 ms; the
    // 64-bit sum keeps real times from overflowing.
    const int64_t seconds = int64_t(GodWeaponData::getInstance().nOpenTime) +
                            int64_t(offset ? ConfigConvert::textToU32(*offset) : 0);
    return TimeUtils::getDateTime(seconds * 1000);
}

std::string GodWeaponItem::rankLine(const TopEffectVo& line, uint32_t state) {
    // This test comes first, so a line marked NO_PLACE shows nothing even if it names a holder.
    if (line.nRank == TopEffectVo::NO_PLACE) return {};
    const std::string own =
        TypeTexts::word("more.ownrank") +
        (line.nRank == TopEffectVo::NOT_RANKED ? TypeTexts::word("more.noRank") : std::to_string(line.nRank));
    // The holder appears only when the state is not 1 and a name is present. With nRank 5, state 1
    // ends the line in "5", while state 2 with initials "AB" and the name "hero" ends it in
    // "[AB]hero".
    if (state == 1 || line.szUserName.empty()) return own;
    const std::string initials = line.szInitials.empty() ? std::string() : "[" + line.szInitials + "]";
    return TypeTexts::word("map.word57") + initials + line.szUserName;
}

GodWeaponItem::GodWeaponItem(double width) : _width(width) {}

void GodWeaponItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(std::make_shared<ExplainBg>(uint32_t(_width), uint32_t(CARD_HEIGHT)));
    auto strip = engine::SkinAssets::s9("s9_redBlock", _width - 20, STRIP_HEIGHT);
    strip->setX(10);
    strip->setY(STRIP_Y);
    _title->addChild(strip);
    _rankName = leftText(_width / 2, STRIP_HEIGHT - 8, 20, 0xFFE27A);
    _rankName->setX(10 + 10);
    _rankName->setY(STRIP_Y + 4);
    _title->addChild(_rankName);
    _time = leftText(_width / 2, STRIP_HEIGHT - 8, 20, 0xFFFFFF);
    _time->setY(_rankName->y());
    _title->addChild(_time);

    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setX(20);
    // Centres the icon in the space under the strip: that space starts at 40 and is 120 high, so
    // an icon 80 high sits at 40 + 20 = 60.
    _icon->setY(STRIP_Y + STRIP_HEIGHT + (HEIGHT - STRIP_Y - STRIP_HEIGHT - _icon->height()) / 2);
    _title->addChild(_icon);
    const double textX = _icon->x() + _icon->width() + 20;
    // At least 1, so a narrow row never asks for a text field of zero or negative width.
    const double textWidth = std::max(1.0, _width - textX - 20);
    _name = leftText(textWidth, 26, 22, 0xFFE27A);
    _name->setX(textX);
    _name->setY(STRIP_Y + STRIP_HEIGHT);
    _title->addChild(_name);
    _mark = leftText(textWidth, 26, 22, HOLDER_RED);
    _mark->setText("(" + TypeTexts::word("tempWord388") + ")");
    _mark->setY(_name->y());
    _title->addChild(_mark);
    _line = std::make_shared<rt::Quad>(textWidth, 2, 0xC2A981);
    _line->setX(textX);
    _line->setY(_name->y() + 26);
    _title->addChild(_line);
    _des = leftText(textWidth, 24, 18, 0xFFFFFF);
    _des->setWordWrap(true);
    _des->setAutoSize(rt::AutoSize::Vertical);
    _des->setX(textX);
    _des->setY(_line->y() + 2);
    _title->addChild(_des);
    _rank = leftText(textWidth, 20, 18, 0xFFFFFF);
    _rank->setX(textX);
    _title->addChild(_rank);
    for (const auto& part : {_rankName, _time, _name, _mark, _des, _rank}) part->setTouchable(false);
    // Comes after the icon is built, because the frames callback reads the icon's position.
    loadEffect();
    layoutTexts();
}

void GodWeaponItem::layoutTexts() {
    // The time and the mark follow directly behind the measured text before them, so this must run
    // again after every change of text.
    _time->setX(_rankName->x() + _rankName->textWidth());
    _mark->setX(_name->x() + _name->textWidth());
    // 17 under the description, but inside the card's frame when the description takes two lines.
    const double under = _des->y() + _des->textHeight();
    // The card is 156 high, so a rank line of 20 may start at 132 at the lowest. A description
    // ending at 92 puts it at 109, and one ending at 116 at 132 instead of 133. One ending at 140
    // pushes it to 140, since not covering the description comes before the frame.
    const double lowest = CARD_HEIGHT - CARD_MARGIN - std::max(_rank->height(), _rank->textHeight());
    _rank->setY(std::max(under, std::min(under + 17, lowest)));
}

void GodWeaponItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The fields exist only between initUI and dispose; outside that time just the base class
    // takes the value.
    if (!_rank) return;
    const auto* itemType = std::any_cast<int32_t>(&value);
    const auto& store = GodWeaponData::getInstance();
    // The ranking line and the item are looked up separately, and either may be missing. Each part
    // whose source is missing is emptied, so a reused row keeps nothing from its former weapon.
    std::shared_ptr<TopEffectVo> line = itemType ? store.getOne(*itemType) : nullptr;
    auto item = itemType ? ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t(*itemType)) : nullptr;
    _rankName->setText(line ? rankName(line->nTopType) : std::string());
    // The award time goes by the row's index in the list, whereas the ranking name goes by
    // nTopType, so reordering the rows changes the times they show.
    _time->setText(line ? "(" + TypeTexts::word("tempWord387") + awardTime(index()) + ")" : std::string());
    _name->setText(item ? TypeTexts::dbName(item->name) : std::string());
    _mark->setVisible(line != nullptr);
    _des->setText(item ? TypeTexts::dbName(item->des) : std::string());
    _rank->setText(line ? rankLine(*line, store.nState) : std::string());
    _icon->setUrl(item ? ItemCfgLogic::iconUrl(*item) : std::string());
    layoutTexts();
}

// The row's own empty value shows nothing.
void GodWeaponItem::clear() {
    setData(std::any());
}

void GodWeaponItem::loadEffect() {
    auto row = EffectClips::effectRow(EFFECT_ID);
    // Leaving here keeps _effectPath empty, which tells releaseEffect that nothing was requested.
    if (!row || !engine::Pools::movieClipManager) return;
    _effectPath = EffectClips::effectPath(EFFECT_ID);
    // The callback can outlive the row, so it holds a weak reference and does nothing once the row
    // is gone or disposed. weak_from_this needs a shared owner, so this cannot move into the
    // constructor.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    _onFrames = [self, this, row](const engine::MovieClipManager::Frames& frames, const std::any&) {
        auto alive = self.lock();
        if (!alive || alive->isDisposed() || _delivered) return;
        // Set even for empty frames: the request has been answered, and releaseEffect must then
        // release the path rather than cancel a call.
        _delivered = true;
        if (frames.empty()) return;
        _clip = EffectClips::makeClip(frames, *row);
        // The row's pivot places the frames around the icon cell.
        _clip->setX(_icon->x());
        _clip->setY(_icon->y());
        _title->addChild(_clip);
        // The juggler advances the clip's frames, so the clip has to be taken out of it again on
        // release.
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(_clip);
        _clip->play();
    };
    engine::MovieClipManager::getMovieClipTextures(_effectPath, _onFrames);
}

void GodWeaponItem::releaseEffect() {
    // An empty path means no request or one already released, so a repeated call does no harm.
    if (_effectPath.empty()) return;
    if (_clip) {
        _clip->stop();
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_clip);
        _clip->removeFromParent(true);
        _clip.reset();
    }
    // Delivered frames are given back by path. A request still waiting is withdrawn by path and
    // callback, which is why _onFrames is kept as a member.
    if (_delivered) {
        engine::MovieClipManager::removeMovieclip(_effectPath);
    } else {
        engine::MovieClipManager::removeGetCall(_effectPath, _onFrames);
    }
    _onFrames = nullptr;
    _effectPath.clear();
}

void GodWeaponItem::dispose() {
    if (isDisposed()) return;
    // The effect goes first, while the card's display parts still exist.
    releaseEffect();
    _rankName.reset();
    _time.reset();
    _icon.reset();
    _name.reset();
    _mark.reset();
    _line.reset();
    _des.reset();
    _rank.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
