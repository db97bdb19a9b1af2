/*
 * Shows a city's prisoners in a pop-up that is filled in two steps. The first showRender sizes the
 * frame, adds the close button, sends the prison query and registers for prison notifications.
 * When update() then finds that the store's answer count has moved, it collects the rows and calls
 * showRender again with init set, which leads to build(). _inited makes that second step happen
 * once, and dispose() ends the registration and the close listener.
 */
#include "game/module/map/country/view/buildUI/MapHeroPrisonSuspend.h"

#include <cmath>

#include "engine/display/JAlert.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/prison/PrisonerDataVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/prison/logic/PrisonNetLogic.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double LINE_HEIGHT = 30;
constexpr double ROW_HEIGHT = 50;
// Rows are set 50 - 3 = 47 apart, so neighbours overlap by 3.
constexpr double ROW_OVERLAP = 3;
constexpr double TITLE_Y = 10;
constexpr uint32_t ROW_BG = 0xE8D9B5;
constexpr uint32_t DIVIDER = 0x8C6A3C;

// Two texts side by side on a two-part background with a divider.
std::shared_ptr<rt::Sprite> makeRow(const MapHeroPrisonSuspend::Row& row, double width) {
    auto sprite = std::make_shared<rt::Sprite>();
    const double half = width / 2;
    for (int side = 0; side < 2; ++side) {
        auto bg = std::make_shared<rt::Quad>(half - 1, ROW_HEIGHT, ROW_BG);
        bg->setX(side * (half + 1));
        sprite->addChild(bg);
        auto text =
            std::make_shared<engine::JTextField>(half, ROW_HEIGHT, side == 0 ? row.heroName : row.playerName);
        text->setX(side * half);
        sprite->addChild(text);
    }
    auto divider = std::make_shared<rt::Quad>(2, ROW_HEIGHT, DIVIDER);
    divider->setX(half - 1);
    sprite->addChild(divider);
    return sprite;
}

}  // namespace

MapHeroPrisonSuspend::MapHeroPrisonSuspend() {
    _suspendId = ID;
}

void MapHeroPrisonSuspend::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (params && params->flag("init", false)) {
        // A call without a row list does nothing and leaves _inited false, so a later one can
        // still build. An empty list does build, giving the headings with no rows.
        if (const auto* rows = params->as<std::vector<Row>>("hero"); rows && !_inited) build(*rows);
        return;
    }
    // Just the opening call gets this far, so the base set-up and the close button are not
    // repeated when the rows arrive.
    SuspendRender::showRender(data);
    const double width = std::floor(0.9 * engine::JAlert::stageWidth());
    const double height = std::floor(engine::JAlert::stageHeight() / 2);
    setWidth(width);
    setHeight(height);
    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(width - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    _closeListener =
        _closeBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { dispatchClose(); });
    if (const auto* vo = params ? params->as<std::shared_ptr<MapBuildDataReceiveVo>>("vo") : nullptr)
        _vo = *vo;
    // Without a city there is nothing to ask for; the pop-up stays empty but can be closed.
    if (!_vo) return;
    // The count is read before the query is sent, so an answer to it makes the two differ in
    // update().
    _answersBefore = PrisonInfoData::getInstance().queriedAnswers;
    PrisonNetLogic::updatePlayerPrison(_vo->idUser);
    _registration = InterFaceRegistration(this);
}

// Ids with no prisoner record or no general configuration are skipped, so the result can be
// shorter than the store's list: three ids, one of an unknown general, give two rows.
std::vector<MapHeroPrisonSuspend::Row> MapHeroPrisonSuspend::collectRows() {
    std::vector<Row> rows;
    const PrisonInfoData& store = PrisonInfoData::getInstance();
    for (const std::string& id : store.list()) {
        auto prisoner = store.getListVo(id);
        if (!prisoner) continue;
        auto general = GeneralLogic::getGeneralInfoByType(prisoner->idPrisonerType);
        if (!general) continue;
        rows.push_back({TypeTexts::dbName(general->name), prisoner->szUserName});
    }
    return rows;
}

void MapHeroPrisonSuspend::update() {
    // Until its own query is answered the store holds the list of the city asked about before.
    if (PrisonInfoData::getInstance().queriedAnswers == _answersBefore) return;
    // Goes back through showRender, where the init flag picks the build branch. Later
    // notifications end up there too and are stopped by _inited.
    showRender(engine::RenderParams{
        {"init", true}, {"herolist", PrisonInfoData::getInstance().list()}, {"hero", collectRows()}});
}

void MapHeroPrisonSuspend::build(const std::vector<Row>& rows) {
    _inited = true;
    const double width = renderWidth(), inner = width - 2 * MARGIN;
    auto title =
        std::make_shared<TitleRed>(TypeTexts::word("map.prisonHero.prisonTitle"), width * 2 / 3, width / 2);
    // The title is two thirds of the width, so an offset of one sixth centres it.
    title->setX(width / 6);
    title->setY(TITLE_Y);
    addChild(title);
    double y = TITLE_Y + 60;
    // Draws a separator at the current y and moves y down by 6. It captures y by reference, so the
    // calls must stay in step with the layout: the first is at 70 and the owner line follows at
    // 76.
    auto line = [&] {
        auto separator = std::make_shared<Jline>(inner);
        separator->setX(MARGIN);
        separator->setY(y);
        addChild(separator);
        y += 6;
    };
    line();
    std::string owner = TypeTexts::word("map.prisonHero.toFaith");
    // The alliance tag is left out when empty, so no bare brackets appear. Without a city record
    // the sentence is built with an empty name.
    if (_vo && !_vo->sAllianceAbbr.empty()) owner += "[" + _vo->sAllianceAbbr + "]";
    owner += (_vo ? _vo->sUserName : std::string()) + TypeTexts::word("map.prisonHero.toFaithTitle");
    _faith = std::make_shared<engine::JTextField>(inner, LINE_HEIGHT, owner);
    _faith->setX(MARGIN);
    _faith->setY(y);
    addChild(_faith);
    y += LINE_HEIGHT;
    line();
    for (int side = 0; side < 2; ++side) {
        auto caption = std::make_shared<engine::JTextField>(
            inner / 2, LINE_HEIGHT,
            TypeTexts::word(side == 0 ? "map.heroArmy.armyHero" : "map.prisonHero.owner"));
        caption->setX(MARGIN + side * inner / 2);
        caption->setY(y);
        addChild(caption);
    }
    y += LINE_HEIGHT;
    line();
    // y is 148 by now, so a height of 480 leaves 480 - 148 - 20 = 312 for the list. The lower
    // limit of 1 keeps the height positive on a very low stage.
    _list = std::make_shared<engine::JScrollContainer>(inner, std::max(1.0, renderHeight() - y - MARGIN));
    _list->setX(MARGIN);
    _list->setY(y);
    addChild(_list);
    double rowY = 0;
    for (const Row& row : rows) {
        auto sprite = makeRow(row, inner);
        sprite->setY(rowY);
        _list->addChild(sprite);
        rowY += ROW_HEIGHT - ROW_OVERLAP;
    }
    if (!rows.empty()) {
        auto last = std::make_shared<Jline>(inner);
        // rowY has already moved past the last row by 47, so adding the overlap gives its bottom
        // edge: with three rows, 141 + 3 = 144 = 94 + 50.
        last->setY(rowY + ROW_OVERLAP);
        _list->addChild(last);
    }
    _rowCount = rows.size();
}

void MapHeroPrisonSuspend::dispose() {
    if (isDisposed()) return;
    // Notifications and the close tap are cut off before the base is disposed, so neither reaches
    // a pop-up being taken down.
    _registration.reset();
    _closeListener = {};
    SuspendRender::dispose();
}

}  // namespace game
