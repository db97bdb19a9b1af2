/*
 * Lays out the gem screen of one piece as a header, a list of slots and a bar with two buttons.
 * initialize looks up the piece and its configuration row, divides the height, and passes each
 * part its share. The stored piece and row serve the layout only; onBreakDown looks the piece up
 * again by id, so it acts on the bag as it is at the tap.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/hero/logic/HeroEquipLogic.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstonePage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double EDGE = 20, TEXT_GAP = 20, NAME_HEIGHT = 36, DES_HEIGHT = 80, DES_SIZE = 18;

std::shared_ptr<engine::JTextField> leftText(double width, double height, const std::string& words) {
    auto field = std::make_shared<engine::JTextField>(width, height, words, 0xFFFFFF);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

EquipGemstoneSkin::EquipGemstoneSkin(std::string pieceId) : _pieceId(std::move(pieceId)) {}

void EquipGemstoneSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(languageText("heroAndSkill.hero.gemstone"));
    // Without a container nothing is built, and tile, page and buttons stay null; dispose checks
    // for that.
    if (!_container) return;
    centreContainer();
    _piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    _row = _piece ? ForgeLogic::getEquipIdVo(_piece->idEquipType) : nullptr;
    // A missing piece is logged but the screen is still laid out, with a bare tile in the header
    // and slots whose buttons do nothing.
    if (!_piece) rt::traceErrorf("gem inlay: no piece {}", _pieceId);
    const double width = containerViewWidth(), height = containerViewHeight();
    // The slot list shows whole rows only, so that none hangs over the bar;
    // on a low stage the header gives up room for a second row.
    const double pitch = EquipGemstoneListItem::HEIGHT + EquipGemstonePage::ROW_GAP;
    const double room = height - BAR_HEIGHT;
    double header = HEADER_HEIGHT;
    // The pitch is 150 - 2 = 148. A view 500 high has 400 above the bar; 400 - 140 = 260 is less
    // than 296, so the header shrinks to 104 and two rows fit. A view 700 high keeps the 140
    // header and gets floor(460 / 148) = 3 rows.
    if (room - header < 2 * pitch) header = std::max(MIN_HEADER_HEIGHT, room - 2 * pitch);
    // At least one row is shown, even where the room is less than a pitch.
    const double rows = std::max(1.0, std::floor((room - header) / pitch));
    addHeader(width, header);
    addBar(room, width);
    _page = engine::ViewBaseSkin::create<EquipGemstonePage>(width, rows * pitch, _pieceId);
    _page->setY(header);
    _container->addChild(_page);
}

void EquipGemstoneSkin::addHeader(double width, double height) {
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", width, height)) {
        frame->setTouchable(false);
        _container->addChild(frame);
    }
    _tile = engine::JUnit::create<HeroEquipUnit>(false);
    _tile->setTouchable(false);
    _tile->changeSkin("skin", engine::SkinAssets::image("img_forgeEquipUint"));
    _tile->setX(EDGE);
    const double tileHeight = _tile->skin() ? _tile->skin()->height() : HeroEquipUnit::SIZE;
    _tile->setY(std::max(0.0, (height - tileHeight) / 2));
    _container->addChild(_tile);
    // Frame and tile are already in place here, so without a piece or row the header keeps its
    // shape and only lacks picture and texts.
    if (!_row || !_piece) return;
    _tile->setUrl(_row->catalog + "/" + std::to_string(_row->icon) + ".img");
    _tile->upEquipColor(_row->color);
    _tile->showLife(_row->life_span, ForgeLogic::getAfkContinueTimeAdd(), *_piece);
    const double textX = EDGE + HeroEquipUnit::SIZE + TEXT_GAP;
    // The texts take what is left beside the tile, and at least 1 so that a narrow view never
    // gives a negative width.
    const double textWidth = std::max(1.0, width - textX - EDGE);
    auto name = leftText(textWidth, NAME_HEIGHT, TypeTexts::dbName(_row->tpeyName));
    name->setX(textX);
    name->setY(EDGE / 2);
    _container->addChild(name);
    auto des = leftText(textWidth, DES_HEIGHT, TypeTexts::dbName(_row->typeDes));
    des->setFontSize(DES_SIZE);
    des->setWordWrap(true);
    des->setX(textX);
    // The name starts at 10 and is 36 high, so the description runs from 46 to 126, inside the
    // full header of 140.
    des->setY(name->y() + NAME_HEIGHT);
    _container->addChild(des);
}

void EquipGemstoneSkin::addBar(double top, double width) {
    if (auto bar = engine::SkinAssets::s9("s9_commbg", width, BAR_HEIGHT)) {
        bar->setY(top);
        bar->setTouchable(false);
        _container->addChild(bar);
    }
    _buttons[BREAK_DOWN] = std::make_shared<RedButton>(languageText("heroAndSkill.hero.recountEquip"),
                                                       BUTTON_WIDTH, BUTTON_HEIGHT);
    _buttons[GET_GEMS] = std::make_shared<GreenButton>(languageText("heroAndSkill.hero.getGemstone"),
                                                       BUTTON_WIDTH, BUTTON_HEIGHT);
    // The same gap goes left of, between and right of the buttons. A width of 620 gives (620 -
    // 440) / 3 = 60, with the buttons at 60 and 340; below 440 the gap is 0.
    const double gap = std::max(0.0, (width - 2 * BUTTON_WIDTH) / 3);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->setName(BUTTON_NAMES[i]);
        _buttons[i]->setX(gap + double(i) * (gap + BUTTON_WIDTH));
        _buttons[i]->setY(top + (BAR_HEIGHT - BUTTON_HEIGHT) / 2);
        _container->addChild(_buttons[i]);
    }
    // A row with a nonzero life_span can't be broken down. A missing row leaves the button on, and
    // onBreakDown returns early if the piece is gone.
    _buttons[BREAK_DOWN]->setEnabled(!_row || _row->life_span == 0);
    _listeners.emplace_back(_buttons[BREAK_DOWN]->addEventListener(rt::PackButton::TRIGGERED,
                                                                   [this](rt::Event&) { onBreakDown(); }));
    _listeners.emplace_back(_buttons[GET_GEMS]->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        openForgePanel(engine::Mediator::create<UseItemMediator>(GEM_BOX_SORT, 0));
    }));
}

void EquipGemstoneSkin::onBreakDown() {
    using engine::JAlert;
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    if (!piece) return;
    const UInt64 id = piece->i64ID;
    // Captures the id by value because it may run later, from the alert's callback. It closes the
    // panel right after sending the request, without looking at a result.
    auto breakDown = [id] {
        ForgeNetLogic::resolveEquip(id);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false, PanelClass::of<EquipGemstoneMediator>());
    };
    // Worn is tested first, so a worn piece that also holds gems gets the question about being
    // worn. With neither, question stays null and the piece is broken down without asking.
    const char* question = piece->nState == EquipInfoVo::STATE_WORN ? "heroAndSkill.hero.recountname"
                           : HeroEquipLogic::hasMountBo(*piece)     ? "heroAndSkill.hero.hascountname"
                                                                    : nullptr;
    if (!question) return breakDown();
    JAlert::show(languageText("heroAndSkill.hero.recounttips"), languageText(question),
                 JAlert::CANNEL | JAlert::OK, {}, [breakDown](const engine::JAlertCloseEvent& e) {
                     if (e.btnType() == JAlert::OK) breakDown();
                 });
}

void EquipGemstoneSkin::dispose() {
    // The break down handler holds a bare this, so the listeners go before the buttons and the
    // rest.
    _listeners.clear();
    for (auto& button : _buttons) {
        if (button) button->dispose();
        button.reset();
    }
    if (_page) _page->dispose();
    _page.reset();
    if (_tile) _tile->dispose();
    _tile.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
