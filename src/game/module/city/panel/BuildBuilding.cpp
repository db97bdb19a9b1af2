/*
 * Builds a header, a line and a list in the panel's container, then fills them for one plot type.
 * initialize makes the parts; setBuildType replaces the list's data and the header text, and the
 * list creates its rows through the factory given to it.
 */
#include "game/module/city/panel/BuildBuilding.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/Jline.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildBuildingItem.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double HEADER_WIDTH = 200;
constexpr double HEADER_HEIGHT = 40;
constexpr double HEADER_SIZE = 22;
constexpr double LIST_TOP = 52;

}  // namespace

BuildBuilding::BuildBuilding() = default;

void BuildBuilding::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    // The column stands in the middle of wide screens.
    centreContainer();
    _headerBg = engine::SkinAssets::s9("s9_titleBg", HEADER_WIDTH, HEADER_HEIGHT);
    _headerBg->setX((width - HEADER_WIDTH) / 2);
    _container->addChild(_headerBg);
    _header =
        std::make_shared<engine::JTextField>(HEADER_WIDTH, HEADER_HEIGHT, TypeTexts::word("des"), 0xFFE27A);
    _header->setFontSize(HEADER_SIZE);
    _header->setX(_headerBg->x());
    _container->addChild(_header);
    auto line = std::make_shared<Jline>(width);
    line->setY(HEADER_HEIGHT + 4);
    _container->addChild(line);
    // The list takes the height that the top band leaves: a view 600 high gives 548. The floor of
    // 1 keeps the size positive in a view shorter than LIST_TOP.
    const double height = std::max(1.0, double(containerViewHeight()) - LIST_TOP);
    _list = std::make_shared<engine::JList>(
        width, height, [] { return engine::JOpenListItem::create<BuildBuildingItem>(); });
    _list->setY(LIST_TOP);
    _list->setGap(6);
    _container->addChild(_list);
}

// Does nothing until initialize has made the list, and again after dispose, so the plot type has
// to be set on a built view.
void BuildBuilding::setBuildType(uint32_t plotType) {
    if (!_list) return;
    std::vector<std::any> types;
    // The element has to stay a uint32_t: the row's any_cast matches the exact type, and another
    // integer type would leave the row empty.
    for (uint32_t type : CityLogic::getBuildingData(plotType)) types.emplace_back(type);
    _list->setDatas(std::move(types));
    _header->setText(TypeTexts::word(plotType == BuildType::CITY_INSIDE_BLANK ? "buildBuilding.cityIn"
                                                                              : "buildBuilding.cityOut"));
}

// The list's first row, or null without a list or when that item is of another class.
std::shared_ptr<BuildBuildingItem> BuildBuilding::getGrideItem() const {
    return _list ? std::dynamic_pointer_cast<BuildBuildingItem>(_list->getItemByIndex(0)) : nullptr;
}

void BuildBuilding::dispose() {
    // The list disposes its rows, which ends the shine.
    if (_list) _list->dispose();
    _list.reset();
    _header.reset();
    _headerBg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
