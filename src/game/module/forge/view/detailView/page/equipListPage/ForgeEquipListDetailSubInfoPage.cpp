/*
 * Describes one configured piece: its tile, life time and attributes in the upper part, its recipe
 * in a frame below. The constructor only keeps the three numbers that name the piece; initUI()
 * looks it up and builds the children from back to front. The recipe reports through a callback
 * that the page passes on as CHANGE, so a listener that wants the first report has to be added
 * before initUI().
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgeFigures.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPfPage.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LINE_HEIGHT = 34, TITLE_HEIGHT = 36, TILE_X = 40, LIFE_WIDTH = 100, LIFE_HEIGHT = 88;

// Touch is off, so that words laid over other things do not take their taps.
std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& words,
                                         uint32_t colour, bool bold, double size,
                                         rt::HAlign align = rt::HAlign::Left) {
    auto field = std::make_shared<engine::JTextField>(width, height, words, colour, bold);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

ForgeEquipListDetailSubInfoPage::ForgeEquipListDetailSubInfoPage(double width, double height, uint32_t band,
                                                                 uint32_t position, uint32_t line)
    : engine::ViewBaseSkin(width, height), _band(band), _position(position), _line(line) {}

void ForgeEquipListDetailSubInfoPage::initUI() {
    auto row = ForgeLogic::getInstance().getEquipCfgVo(_band, _position, _line);
    // Without a configured row the page stays empty, and tile(), lifeText() and recipe() return
    // null pointers.
    if (!row) return;
    const double pictureWidth = std::max(1.0, _viewWidth - 20);
    _picture = std::make_shared<engine::JImage>();
    _picture->setTouchable(false);
    _picture->setX(10);
    // The size is set when the picture is complete, not beforehand. The null test covers a
    // completion that arrives after dispose() has let the picture go.
    _picture->setCompleteFun([this, pictureWidth] {
        if (!_picture) return;
        _picture->setWidth(pictureWidth);
        _picture->setHeight(PICTURE_HEIGHT);
    });
    _picture->setUrl("equipment/equipInfoBg.img");
    addChild(_picture);

    _tile = engine::JUnit::create<ForgeUint>();
    _tile->setUrl("equipment/" + std::to_string(row->icon) + ".img");
    _tile->upEquipColor(row->color);
    _tile->addText(languageText("forge.requesrHeroLev") + std::to_string(row->limit_lev) +
                   languageText("forge.requesrHeroSimpleLev"));
    _tile->setName("forgeOrderTile");
    // Room for the title's height is added before centring: a tile 104 high counts as 140 and
    // stands at (180 - 140) / 2 = 20. One too tall for the picture is held at 0.
    const double tileHeight = _tile->height() + TITLE_HEIGHT;
    _tile->setX(TILE_X);
    _tile->setY(std::max(0.0, (PICTURE_HEIGHT - tileHeight) / 2));
    addChild(_tile);
    if (row->life_span > 0) {
        // The life box stands on the tile, above its caption. It is the page's own, laid over the tile:
        // the tile brings its picture to the front once it loads, which would bury the box and its time.
        auto box = engine::SkinAssets::image("img_zhuangbeicaozhezhao");
        // The box is placed by the skin's size. A skin 120 wide puts it at 40 + (120 - 100) / 2 =
        // 50; without a skin the box's own size is used, so it starts at the tile's corner.
        const double tileWidth = _tile->skin() ? _tile->skin()->width() : LIFE_WIDTH;
        const double tileBottom = _tile->skin() ? _tile->skin()->height() : LIFE_HEIGHT;
        const double boxX = _tile->x() + (tileWidth - LIFE_WIDTH) / 2;
        if (box) {
            box->setWidth(LIFE_WIDTH);
            box->setHeight(LIFE_HEIGHT);
            box->setX(boxX);
            box->setY(_tile->y() + tileBottom - LIFE_HEIGHT);
            box->setTouchable(false);
            addChild(box);
        }
        // showTime() is handed milliseconds, hence the factor: 3600 seconds become 3600000.
        const double seconds = double(ForgeFigures::lifeSeconds(*row));
        _life = text(LIFE_WIDTH, 30, engine::TimerUtils::showTime(seconds * 1000), 0xFF0000, false, 14,
                     rt::HAlign::Center);
        _life->setX(boxX);
        // The field is 30 high and starts 35 above the skin's lower edge, which leaves 5 under the
        // time.
        _life->setY(_tile->y() + tileBottom - 35);
        addChild(_life);
    }
    // The tile counts as at least 140 wide, so the attributes start at 40 + 140 + 30 = 210 beside
    // a narrow tile and at 230 beside one 160 wide.
    addAttributes(*row, TILE_X + std::max(140.0, _tile->width()) + 30, 20);

    auto title = text(_viewWidth, TITLE_HEIGHT, languageText("forge.cailiao"), 0xFFE27A, true, 20);
    title->setX(10);
    title->setY(PICTURE_HEIGHT);
    addChild(title);
    const double frameTop = PICTURE_HEIGHT + TITLE_HEIGHT;
    // The frame takes the height left under picture and title: a page 600 high leaves 600 - 216 =
    // 384. The recipe gets 20 less, 10 above and 10 below, and the minimum of 40 keeps its height
    // positive.
    const double frameHeight = std::max(40.0, _viewHeight - frameTop);
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", pictureWidth, frameHeight)) {
        frame->setX(10);
        frame->setY(frameTop);
        frame->setTouchable(false);
        addChild(frame);
    }
    // The callback holds `this` and may run before _recipe is assigned, so it uses nothing but the
    // dispatcher. The flag travels as the event's data, and the event does not bubble.
    _recipe = std::make_shared<ForgeEquipListDetailSubInfoPfPage>(
        pictureWidth, frameHeight - 20, *row,
        [this](bool allInHand) { dispatchEventWith(CHANGE, false, allInHand); });
    _recipe->setX(10);
    _recipe->setY(frameTop + 10);
    addChild(_recipe);
}

// Places a header, a rule and then one line per effect. From a top of 20 the first line stands at
// 20 + 34 + 8 = 62 and each further one 38 lower.
void ForgeEquipListDetailSubInfoPage::addAttributes(const EquipCfgVo& row, double left, double top) {
    // On a page 600 wide with left at 230, the lines are 350 wide; they do not go below 120,
    // however narrow the page is.
    const double width = std::max(120.0, _viewWidth - left - 20);
    auto header = text(width, LINE_HEIGHT, languageText("forge.property"), 0xFFE27A, true, 20);
    header->setX(left);
    header->setY(top);
    addChild(header);
    auto rule = std::make_shared<Jline>(width, 2);
    rule->setX(left);
    rule->setY(top + LINE_HEIGHT);
    addChild(rule);
    double y = top + LINE_HEIGHT + 8;
    for (const auto& [effect, value] : ForgeLogic::getEquipIncrement(row)) {
        // The ground is added before the words so that it lies behind them; without its picture
        // the words stand alone.
        if (auto ground = engine::SkinAssets::image("img_infoItemBg")) {
            ground->setWidth(width);
            ground->setHeight(LINE_HEIGHT);
            ground->setX(left);
            ground->setY(y);
            ground->setTouchable(false);
            addChild(ground);
        }
        auto name = text(width, LINE_HEIGHT, BuildEffectType::getEffectTypeDes(effect, 0, false), 0xFFFFFF,
                         false, 18);
        name->setX(left + 6);
        name->setY(y);
        addChild(name);
        // Name and figure share the line, one aligned left and the other right. Taking 12 off the
        // width keeps the figure 6 from the right end, as the name is from the left.
        auto figure = text(width - 12, LINE_HEIGHT, value, 0x6CFF6C, true, 18, rt::HAlign::Right);
        figure->setX(left + 6);
        figure->setY(y);
        addChild(figure);
        // Only the figures are kept, in the order of getEquipIncrement(), so attributeTexts()
        // holds no names.
        _attributes.push_back(figure);
        y += LINE_HEIGHT + 4;
    }
}

// The recipe goes first, as its callback points back to this page. Recipe and tile are disposed of
// explicitly; for the picture and the texts only the page's own references are dropped before the
// base's dispose().
void ForgeEquipListDetailSubInfoPage::dispose() {
    if (_recipe) _recipe->dispose();
    _recipe.reset();
    if (_tile) _tile->dispose();
    _tile.reset();
    _picture.reset();
    _life.reset();
    _attributes.clear();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
