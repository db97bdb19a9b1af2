/*
 * Assembles the castle panel from the stock building view: the mediator creates the skin, the skin
 * hides or relabels what it inherits and adds its own buttons and list, and the list makes the
 * rows. The close tap goes out as an event naming the panel's class instead of calling the panel.
 * The row and the skin run their base step first, because the lines after it work on inherited
 * objects.
 */
#include "game/module/map/country/view/buildUI/MapAllianceMyCity.h"

#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr double CELL_X = 20;
constexpr double ARROW_MARGIN = 30;
constexpr double LIST_INSET = 10;
constexpr double COLLECT_WIDTH = 110;
constexpr double COLLECT_HEIGHT = 44;
}  // namespace

void MapAllianceMyCityListItem::initUI() {
    engine::JOpenListItem::initUI();
    // Added first so that it lies under the cell, the text and the arrow; it stays hidden until
    // setIndex decides.
    _band = std::make_shared<TitleYellow>(_width, HEIGHT);
    _band->setVisible(false);
    _title->addChild(_band);
    auto cell = engine::JUnit::create<ItemUnit>();
    cell->setX(CELL_X);
    cell->setY((HEIGHT - cell->height()) / 2);
    _title->addChild(cell);
    auto text = std::make_shared<engine::JTextField>(_width / 2, 40, "");
    text->setX(CELL_X + cell->width() + CELL_X);
    text->setY((HEIGHT - 40) / 2);
    _title->addChild(text);
    auto arrow = engine::SkinAssets::image("img_jiantou");
    arrow->setX(_width - ARROW_MARGIN - arrow->width());
    arrow->setY((HEIGHT - arrow->height()) / 2);
    _title->addChild(arrow);
}

void MapAllianceMyCityListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    // Rows 0 and 2 show the band, row 1 doesn't. The test covers an index that is set before
    // initUI has made the band.
    if (_band) _band->setVisible(value % 2 == 0);
}

void MapAllianceMyCitySkin::initialize() {
    BuildingBaseSkin::initialize();
    for (const auto& button : {btn_back, btn_gold})
        if (button) button->setVisible(false);
    // A shell: no building picture or level, nothing to act on, so no action button and no job bar.
    build->setVisible(false);
    _progressBar->setVisible(false);
    for (const auto& button : {dispBtn, upBtn}) button->setVisible(false);
    progressShow(false);
    timeBar->setVisible(false);
    setTitle(TypeTexts::word("map.allianceCastle.title"));
    setDes(TypeTexts::word("map.allianceCastle.des"));

    closeBtn = std::make_shared<CloseButton>();
    closeBtn->setName("allianceCastleClose");
    // Both buttons stand on the band's top edge, the close button flush with the right side of the
    // background and the bookmark button at the left side of the column.
    closeBtn->setX(columnX() + buildBg->width() - closeBtn->width());
    closeBtn->setY(BAND_TOP - closeBtn->height());
    mShow->addChild(closeBtn);
    collectBtn = std::make_shared<GreenButton>(TypeTexts::word("map.allianceCastle.mark"), COLLECT_WIDTH,
                                               COLLECT_HEIGHT);
    collectBtn->setX(columnX());
    collectBtn->setY(BAND_TOP - COLLECT_HEIGHT);
    mShow->addChild(collectBtn);

    const double width = containerViewWidth() - 2 * LIST_INSET;
    // The width is captured by value because the list keeps this function and can make rows after
    // initialize has returned.
    list = std::make_shared<engine::JList>(width, containerViewHeight(), [width] {
        return engine::JOpenListItem::create<MapAllianceMyCityListItem>(width);
    });
    list->setX(LIST_INSET);
    container()->addChild(list);
    // Only the number of entries matters: three values give three rows, and the row class doesn't
    // read them.
    list->setDatas(std::vector<std::any>{1, 2, 3});
}

MapAllianceMyCityMediator::MapAllianceMyCityMediator()
    : PanelMediator(engine::SkinBase::create<MapAllianceMyCitySkin>()) {}

// The unchecked cast holds because the constructor passes this very skin type to the base; a null
// panel gives a null result.
std::shared_ptr<MapAllianceMyCitySkin> MapAllianceMyCityMediator::skin() const {
    return std::static_pointer_cast<MapAllianceMyCitySkin>(_panel);
}

void MapAllianceMyCityMediator::initialize() {
    PanelMediator::initialize();
    if (auto view = skin(); view && view->closeBtn)
        _closeListener = view->closeBtn->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
            // The bus is looked up at the tap, and without one the tap does nothing. The function
            // captures nothing, so the listener doesn't keep the mediator alive.
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                                       PanelClass::of<MapAllianceMyCityMediator>());
        });
}

}  // namespace game
