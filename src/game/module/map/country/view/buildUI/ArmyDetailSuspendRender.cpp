/*
 * Shows the troops of one march in a suspended panel. `showRender` opens it with only a close
 * button and registers for replies; the first matching answer is turned by `contentOf` into rows
 * and a total, and `build` lays them out from top to bottom. The panel is filled once, so later
 * answers leave it as it is. `dispose` undoes the registration before the base is torn down.
 */
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/data/CityData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr uint32_t HEADER = 0x805946, DARK = 0x49200C;
constexpr double HEADER_HEIGHT = 30, GAP = 5;

std::shared_ptr<engine::JTextField> field(double width, double height, const std::string& text,
                                          uint32_t color) {
    auto f = std::make_shared<engine::JTextField>(width, height, text, color);
    f->setTouchable(false);
    return f;
}

}  // namespace

ArmyDetailSuspendRender::ArmyDetailSuspendRender() {
    _suspendId = NAME;
}

void ArmyDetailSuspendRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (params && params->has("init")) return;
    // A stage of 1000 by 701 gives a panel of 900 by 350.
    const double width = std::floor(engine::StageConstants::stageWidth * 0.9);
    const double height = std::floor(engine::StageConstants::stageHeight / 2);
    // The base gets the size before anything is placed, since the close button's x depends on
    // `renderWidth()`.
    SuspendRender::showRender(engine::RenderParams{{"width", width}, {"height", height}});
    if (params) {
        heroState = uint32_t(params->number("heroState", 0));
        // When "idMarch" is absent or of another type, `_idMarch` keeps its value, and replies are
        // matched against that.
        if (const UInt64* id = params->as<UInt64>("idMarch")) _idMarch = *id;
    }
    _close = std::make_shared<CloseButton>();
    _close->setX(renderWidth() - _close->width());
    addChild(_close);
    _closeListener =
        _close->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { dispatchClose(); });
    // Registered after `_idMarch` is set, because every reply is compared with it.
    _registration = InterFaceRegistration(this);
}

ArmyDetailSuspendRender::Content ArmyDetailSuspendRender::contentOf(const MapMarchOperateReceiveVo& reply) {
    Content content;
    for (const MapArmyVo& entry : reply.vos) {
        // A type without a row still gets a line with a blank name, and its count still enters the
        // total.
        auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry.type);
        content.armys.push_back({row ? TypeTexts::dbName(row->name) : "", entry.num});
        // Entries of 120 and 30 make a total of 150.
        content.resource += entry.num;
    }
    return content;
}

void ArmyDetailSuspendRender::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    // Only the answer to this march's troop query; an open send-troops
    // panel's time queries and other marches' answers pass by.
    if (_inited || reply.sAction != TROOPS_ACTION || !(reply.idMarch == _idMarch)) return;
    build(contentOf(reply));
    // Without this flag a second answer would stack another title and list over the first.
    _inited = true;
}

// Adds the hero block at `y` and returns where the next block starts. From y = 100 the headers
// stand at 100, the first line at 130, the cells at 132 and the lower line at 174, and 179 is
// returned.
double ArmyDetailSuspendRender::createHero(const std::string& name, const std::string& lev, double y) {
    const double x = viewRectX(), width = viewRectWidth(), half = width / 2;
    auto left = field(half, HEADER_HEIGHT, TypeTexts::word("map.heroArmy.armyHero"), HEADER);
    auto right = field(half, HEADER_HEIGHT, TypeTexts::word("map.heroArmy.armyHeroLev"), HEADER);
    left->setX(x);
    right->setX(x + half);
    left->setY(y);
    right->setY(y);
    addChild(left);
    addChild(right);
    y += HEADER_HEIGHT;
    auto line = std::make_shared<Jline>(width);
    line->setX(x);
    line->setY(y);
    addChild(line);
    auto cells = std::make_shared<rt::Sprite>();
    cells->setX(x);
    // The sprite is moved only in x; the height goes in as the cells' own y.
    ArmyDetailListItem::addHalfCells(*cells, width, y + 2,
                                     field(half - lerning, ArmyDetailListItem::ROW_HEIGHT, name, DARK),
                                     field(half - lerning, ArmyDetailListItem::ROW_HEIGHT, lev, DARK));
    addChild(cells);
    y += ArmyDetailListItem::ROW_HEIGHT + 4;
    auto below = std::make_shared<Jline>(width);
    below->setX(x);
    below->setY(y);
    addChild(below);
    return y + GAP;
}

void ArmyDetailSuspendRender::build(const Content& content) {
    const double x = viewRectX(), width = viewRectWidth();
    // The running top edge: each block is placed at `y` and then moves it down, so a block left
    // out leaves no hole.
    double y = viewRectY();
    auto title = std::make_shared<TitleRed>(TypeTexts::word("map.army"), width - 200, (width - 200) / 2);
    title->setTouchable(false);
    title->setX(x + (width - title->width()) / 2);
    title->setY(y);
    addChild(title);
    y += title->height() + GAP;
    // The hero shown is the player's own, so the block also needs the player's data to be present.
    if (heroState == 1 && CityData::player)
        y = createHero(CityData::player->hero.heroName, std::to_string(CityData::player->hero.lev), y);
    // With no troops, both the label and the total are left out, and `_totalText` is not written.
    if (content.resource != 0) {
        auto label = field(width, HEADER_HEIGHT, TypeTexts::word("map.word3"), HEADER);
        label->setX(x);
        label->setY(y);
        addChild(label);
        y += HEADER_HEIGHT;
        _totalText = std::to_string(content.resource);
        auto total = std::make_shared<TitleYellow>(width, 0, 0.4, _totalText);
        total->setX(x);
        total->setY(y);
        addChild(total);
        _total = total;
        y += total->height() + GAP;
    }
    // The list's header: two blank half cells.
    for (int half = 0; half < 2; ++half) {
        auto header = field(width / 2, HEADER_HEIGHT, "", HEADER);
        header->setX(x + half * width / 2);
        header->setY(y);
        addChild(header);
    }
    y += HEADER_HEIGHT;
    auto line = std::make_shared<Jline>(width);
    line->setX(x);
    line->setY(y);
    addChild(line);
    y += 2;
    // The list takes what remains above a 10 pixel margin: with the view from 40 to 340 and y at
    // 200, that is 130. The floor of 0 covers blocks that already fill the view.
    const double listHeight = std::max(0.0, viewRectY() + viewRectHeight() - y - 10);
    // `width` is captured by value, so the row factory holds no reference to a local of this call.
    _list = std::make_shared<engine::JList>(
        width, listHeight, [width] { return engine::JOpenListItem::create<ArmyDetailListItem>(width); });
    _list->setGap(-3);
    _list->setX(x);
    _list->setY(y);
    std::vector<std::any> rows;
    // Each row must hold exactly an `ArmyDetailEntry`; `setData` shows a blank row for another
    // type.
    for (const ArmyDetailEntry& entry : content.armys) rows.emplace_back(entry);
    _list->setDatas(std::move(rows));
    addChild(_list);
    // The close button was added in `showRender`, before all this content, so it is raised to stay
    // on top and within reach.
    if (_close) setChildIndex(_close.get(), numChildren() - 1);
}

std::string ArmyDetailSuspendRender::totalText() const {
    return _totalText;
}

void ArmyDetailSuspendRender::dispose() {
    // Replies are cut off first, so none can reach the panel while its display is being taken
    // down.
    _registration.reset();
    _closeListener = {};
    SuspendRender::dispose();
}

}  // namespace game
