/*
 * Lays out the whole dialog in the constructor and leaves only the name, the description and the
 * figure for showRender, which looks the monster up by its id and then its configuration row. If
 * either is missing it returns early and the fixed texts stand alone. The figure is created at
 * most once, stays hidden until it reports its activation, and is given up without harm to the
 * texts if making it throws. Listeners are released before the objects they watch.
 */
#include "game/module/map/country/view/buildUI/MapMonsterInfoAlertRender.h"

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/mode/ModeBody.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// BACKDROP_HEIGHT is never applied to the backdrop icon; it reserves the room below it and gives
// the middle on which the figure is placed.
constexpr double PAD = 30, BACKDROP_Y = 76, BACKDROP_HEIGHT = 230;
constexpr uint32_t DARK = 0x49200C;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, DARK);
    field->setHAlign(rt::HAlign::Left);
    field->setVAlign(rt::VAlign::Top);
    field->setTouchable(false);
    return field;
}

}  // namespace

MapMonsterInfoAlertRender::MapMonsterInfoAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    build();
    MapAlertFrame::fitStage(*this);
}

void MapMonsterInfoAlertRender::build() {
    // The handle must be kept, as the callback captures `this`; dispose releases it.
    _closeListener = MapAlertFrame::build(*this, WIDTH, HEIGHT, [this] { close(); });
    // Half the dialog's width, 300, placed at a quarter, 150, so the title is centred on 600.
    _title = std::make_shared<TitleRed>("", WIDTH / 2, WIDTH / 2);
    _title->setX(WIDTH / 4);
    _title->setY(16);
    _title->setTouchable(false);
    addChild(_title);
    const double inner = WIDTH - 2 * PAD;
    auto backdrop = engine::JUnit::create<engine::JIcon>();
    backdrop->setUrl("monster/bg.img");
    backdrop->setX(PAD);
    backdrop->setY(BACKDROP_Y);
    backdrop->setTouchable(false);
    addChild(backdrop);
    // Kept as a member so that showRender can insert the figure directly above it in the display
    // order.
    _backdrop = backdrop;
    // From here y runs down the dialog: heading at 316, description at 366, first rule at 450,
    // caption at 458, bullet rows at 492, 538 and 584, second rule at 630. Changing one step moves
    // everything below it and shrinks the reminder.
    double y = BACKDROP_Y + BACKDROP_HEIGHT + 10;
    auto heading = std::make_shared<TitleRed>(word("map.word86"), inner * 2 / 3, inner / 2);
    heading->setX(PAD + inner / 6);
    heading->setY(y);
    heading->setTouchable(false);
    addChild(heading);
    y += 50;
    _des = text(inner, 80, "");
    _des->setX(PAD);
    _des->setY(y);
    addChild(_des);
    y += 84;
    auto line = std::make_shared<Jline>(inner);
    line->setX(PAD);
    line->setY(y);
    addChild(line);
    y += 8;
    auto caption = text(inner, 30, word("map.word87"));
    caption->setX(PAD);
    caption->setY(y);
    addChild(caption);
    y += 34;
    for (const char* key : {"map.word88", "map.word89", "map.word90"}) {
        // The bullet is a field of its own, so that the wrapped lines of the text beside it stay
        // aligned at PAD + 30.
        auto bullet = std::make_shared<engine::JTextField>(24, 30, "•", DARK);
        bullet->setX(PAD);
        bullet->setY(y);
        addChild(bullet);
        auto row = text(inner - 30, 44, "");
        row->setHtmlText(word(key));
        row->setX(PAD + 30);
        row->setY(y);
        addChild(row);
        y += 46;
    }
    auto lower = std::make_shared<Jline>(inner);
    lower->setX(PAD);
    lower->setY(y);
    addChild(lower);
    // The reminder takes the height that is left: 740 - 630 - 30 = 80, starting at 638 and ending
    // 22 above the bottom edge.
    auto reminder = text(inner, HEIGHT - y - 30, word("map.word91"));
    reminder->setFontSize(18);
    reminder->setX(PAD);
    reminder->setY(y + 8);
    addChild(reminder);
}

void MapMonsterInfoAlertRender::showRender(const std::any& data) {
    std::string id;
    // The pointer form of any_cast gives null instead of throwing when the data has another type;
    // only a std::string counts as an id, not a character pointer.
    if (const auto* text = std::any_cast<std::string>(&data)) id = *text;
    std::shared_ptr<MapBuildReceiveVo> monster = MapInfoData::getInstance().getVoById64(id);
    // The id may have gone from the map data, or may belong to an object that is not a monster.
    if (!monster || monster->sObjType != CountryBuildLogic::MONSTER) return;
    std::shared_ptr<const MonstorCfgVo> row = monster->monsterVo();
    if (!row) return;
    _title->setText(TypeTexts::dbName(row->name));
    _des->setText(TypeTexts::dbName(row->des));
    // A repeated call refreshes the texts but keeps the figure that is already there.
    if (_figure) return;
    // The figure's folder is the row's model number, a whole number by its type.
    auto store = MyStaticData::current();
    // The row supplies only the figure's height: model 12 is looked up as 12 * 100 + 1 = 1201, and
    // without a row DEFAULT_TALL is used.
    auto mode = store ? store->mode.get(row->mode * 100 + 1) : nullptr;
    const double tall = mode ? double(mode->tall) : DEFAULT_TALL;
    try {
        _figure = ModeBody::create<ModeBody>(std::nullopt, row->mode, std::nullopt, 1, FIGURE_FPS);
        // The backdrop's middle is at 76 + 115 = 191; a height of 150 puts the figure's y at 191 +
        // 75 = 266, half its height below that middle.
        _figure->setY(BACKDROP_Y + BACKDROP_HEIGHT / 2 + tall / 2);
        _figure->setLoop(true);
        _figure->setVisible(false);
        addChildAt(_figure, getChildIndex(_backdrop.get()) + 1);
        // Attached before setup and activate, so that an activation reported during those calls is
        // not missed; without it the figure would stay invisible.
        _figureListener = _figure->addEventListener(ModeBody::SCEEN_ACTIVATE, [this](rt::Event&) {
            if (!_figure) return;
            _figure->play();
            _figure->setVisible(true);
            _figure->setX(WIDTH / 2);
        });
        _figure->setup();
        _figure->activate("idel", 1);
    } catch (const std::exception& e) {
        // The dialog stays usable with its texts.
        rt::traceErrorf("monster detail: figure not made: {}", e.what());
        // The failure may have come at any step, so _figure can be null or half prepared.
        // Resetting it also lets a later showRender try again.
        _figureListener.reset();
        if (_figure) {
            _figure->removeFromParent();
            _figure->dispose();
        }
        _figure.reset();
    }
}

void MapMonsterInfoAlertRender::dispose() {
    if (isDisposed()) return;
    _figureListener.reset();
    if (_figure) _figure->dispose();
    _figure.reset();
    _closeListener.reset();
    AlertRender::dispose();
}

}  // namespace game
