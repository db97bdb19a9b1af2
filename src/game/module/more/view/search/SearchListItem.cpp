/*
 * Fills a reusable row of search results, empties it and answers its taps. The list hands
 * `setData` an id; the row is blanked, the kind is read from the settings shared with the page,
 * and the record is looked up in the store for that kind. Only a found record sets `_id`, and both
 * tap handlers do nothing while `_id` is 0. The handlers go by the kind noted at the last
 * `setData`, not by the page's present one.
 */
#include "game/module/more/view/search/SearchListItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PlayerPageHook.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/more/view/MoreRowParts.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// Taken as the unscaled side of the icon when `setIcon` centres it; the icon itself is not
// measured.
constexpr double ICON_SIZE = 96;
constexpr double TEXT_X = 120;
// The alliance pages of an alliance seen from outside.
constexpr uint32_t PROFILE_PAGE = 2;

// Without a language table the label is empty and the row shows the bare number.
std::string figureLabel(const char* attribute) {
    return engine::Pools::language
               ? engine::Pools::language->attribute("alliance.hasJoinAlliance.apply", attribute)
               : std::string();
}

// A player with initials is kept apart from the others; that record wins.
std::shared_ptr<UserNameInfo> playerOf(uint32_t id) {
    const auto& store = SearchPlayInfoData::getInstance();
    auto player = store.getTempData(id);
    return player ? player : store.getVo(id);
}

void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    // Without a dispatcher no event is sent and the panel does not open.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

// Builds the parts empty and with both buttons hidden, for `setData` to fill. At a width of 600
// the texts get 600 - 120 - 110 - 20 = 350, so they end at 470, 10 short of the buttons at 480.
void SearchListItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(MoreRowParts::touchArea(_w, HEIGHT));
    const double textWidth = _w - TEXT_X - BUTTON_WIDTH - 20;
    _name = MoreRowParts::text(textWidth, 32, 22);
    _name->setY(6);
    _line = MoreRowParts::text(textWidth, 28, 18);
    _line->setY(40);
    _power = MoreRowParts::text(textWidth / 2, 28, 18);
    _power->setY(76);
    _kill = MoreRowParts::text(textWidth / 2, 28, 18);
    _kill->setX(TEXT_X + textWidth / 2);
    _kill->setY(76);
    for (const auto& text : {_name, _line, _power}) text->setX(TEXT_X);
    for (const auto& text : {_name, _line, _power, _kill}) _title->addChild(text);
    const double buttonX = _w - BUTTON_WIDTH - 10;
    // Three equal gaps: (120 - 2 * 46) / 3 = 9.33, which puts the buttons at 9.33 and 64.67.
    const double gap = (HEIGHT - 2 * BUTTON_HEIGHT) / 3;
    _comment = std::make_shared<GreenButton>(TypeTexts::word("more.chMessage"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _comment->setName(COMMENT_BUTTON);
    _comment->setX(buttonX);
    _comment->setY(gap);
    _view = std::make_shared<RedButton>(TypeTexts::word("more.searchCheck"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _view->setName(VIEW_BUTTON);
    _view->setX(buttonX);
    _view->setY(2 * gap + BUTTON_HEIGHT);
    _title->addChild(_comment);
    _title->addChild(_view);
    _comment->setVisible(false);
    _view->setVisible(false);
    // The handlers hold a bare `this`, so their handles are kept in `_listeners` for `dispose` to
    // drop.
    _listeners.emplace_back(
        _comment->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onComment(); }));
    _listeners.emplace_back(
        _view->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onView(); }));
}

void SearchListItem::setData(const std::any& value) {
    // Blanking comes first, so that an early return below or a failed lookup leaves an empty row
    // instead of the previous result.
    blank();
    engine::JOpenListItem::setData(value);
    // The cast matches `uint32_t` exactly: an id put in as `int` gives null and a blank row.
    const auto* id = std::any_cast<uint32_t>(&value);
    if (!id || *id == 0) return;
    // Kept per row, because a tab change alters the shared settings while the row may still hold a
    // result of the former kind.
    _shownType = _settings->_type;
    if (_shownType == 0)
        showPlayer(*id);
    else
        showAlliance(*id);
}

void SearchListItem::clear() {
    blank();
    engine::JOpenListItem::clear();
}

void SearchListItem::showPlayer(uint32_t id) {
    const auto player = playerOf(id);
    if (!player) return;
    // Set only once the record is found, so that a row without one has no id for a tap to act on.
    _id = id;
    setIcon(HeroLogic::getHeroUrl(player->nLookFace), 0.8);
    _name->setText(player->szName);
    _line->setText(player->szSignature);
    _power->setText(figureLabel("power") + player->i64FightingCapacity.toString());
    _kill->setText(figureLabel("kill") + player->i64KillNumbers.toString());
    _comment->setVisible(true);
    _view->setVisible(true);
}

// The comment button stays hidden as `blank` left it, and `onComment` refuses this kind as well.
void SearchListItem::showAlliance(uint32_t id) {
    const auto alliance = AllianceSearchInfoData::getInstance().getOne(id);
    if (!alliance) return;
    _id = id;
    setIcon(HeroLogic::getAllianceUrl(alliance->sIcon), 0.8);
    _name->setText("[" + alliance->szInittials + "]" + alliance->szName);
    _line->setText(alliance->szHeadLine == "0" ? "" : alliance->szHeadLine);
    _power->setText(figureLabel("power") + alliance->i64TotalFC.toString());
    // Every digit of the 64-bit total, as for players.
    _kill->setText(figureLabel("kill") + alliance->i64TotalKillNumbers.toString());
    _view->setVisible(true);
}

void SearchListItem::setIcon(const std::string& url, double scale) {
    // Otherwise the former icon would stay in the row beneath the new one.
    if (_icon) _icon->removeFromParent(true);
    _icon = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_zhuangbeicao"));
    _icon->setTouchable(false);
    _icon->setScaleX(scale);
    _icon->setScaleY(scale);
    _icon->setX(10);
    // At a scale of 0.8 the icon is 76.8 high and sits (120 - 76.8) / 2 = 21.6 down.
    _icon->setY((HEIGHT - ICON_SIZE * scale) / 2);
    _icon->setUrl(url);
    _title->addChild(_icon);
}

// The null checks let this run on a row whose parts are not built yet or are already released.
void SearchListItem::blank() {
    _id = 0;
    if (_icon) _icon->removeFromParent(true);
    _icon.reset();
    for (const auto& text : {_name, _line, _power, _kill})
        if (text) text->setText("");
    if (_comment) _comment->setVisible(false);
    if (_view) _view->setVisible(false);
}

void SearchListItem::onComment() {
    if (_id == 0 || _shownType != 0) return;
    // Looked up anew at each tap, since the row keeps only the id and not the record.
    const auto player = playerOf(_id);
    if (!player) return;
    // The board opens empty and fills from its own request.
    InformCommentData::getInstance().clear();
    if (PlayerPageHook::openComments)
        PlayerPageHook::openComments(uint64_t{_id}, player->szName, TypeTexts::word("more.search3"));
}

void SearchListItem::onView() {
    if (_id == 0) return;
    if (_shownType == 0) {
        if (PlayerPageHook::open) PlayerPageHook::open(_id);
        return;
    }
    // Seen from outside, even when it is the player's own alliance: its member list offers mail only.
    AllianceLogic::allianceSend = true;
    // The flag above is set before the panel is created, so that its construction already finds
    // it.
    addPanel(engine::Mediator::create<AllianceSubManageMediator>(
        PROFILE_PAGE, TypeTexts::word("alliance.hasJoinAlliance.allianceManage.allianceZiliao"), _id));
}

// Listeners go first, while the buttons they belong to still exist; the base comes last.
void SearchListItem::dispose() {
    _listeners.clear();
    _icon.reset();
    _name.reset();
    _line.reset();
    _power.reset();
    _kill.reset();
    _comment.reset();
    _view.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
