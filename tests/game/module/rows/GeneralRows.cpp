// The rows of the generals and their bonuses, the hero's equipment and gems,
// and the forge; and the march's general slot, a card filled anew on every
// choice.

#include "../general/GeneralSamples.h"
#include "RowCase.h"
#include "RowRecords.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgeListItem.h"
#include "game/module/forge/view/detailView/ForgeDetailStatic.h"
#include "game/module/forge/view/detailView/page/compossPage/GemSelection.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/module/forge/view/detailView/page/equipBagPage/EquipBagRow.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailListItem.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubListItem.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoListItem.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/AddStarListItem.h"
#include "game/module/general/view/AddUpListItem.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"
#include "game/module/general/view/GeneralListItem.h"
#include "game/module/general/view/GeneralpPropStarListItem.h"
#include "game/module/hero/view/heroEquip/HeroEquipListItem.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"

namespace rowcontract {

namespace {

using namespace game;

constexpr double WIDTH = 600;
// An equipment piece of the store whose "equipment" row is missing.
constexpr uint32_t ROWLESS_EQUIPMENT = 20999;

// A list with a single bonus. The cases pass effect 0 to get a bonus that cannot be shown, with
// the same value as the one that can, so the effect alone makes the difference.
std::vector<GeneralLogic::AddType> bonus(uint32_t effect, uint32_t value) {
    return {GeneralLogic::AddType{effect, value, false}};
}

// Adds only the configuration row of an equipment type. Owning a piece of that type is a separate
// step, done by piece().
void equipment(Bench& bench, uint32_t id) {
    EquipCfgVo row;
    row.id = id;
    row.tpeyName = NAME;
    row.catalog = "equip";
    row.icon = id;
    row.color = 2;
    bench.config().equipment.add(id, row);
}

// Puts an owned piece into the store without touching the configuration, so a piece can be made
// whose type has no row. The gem goes into the first of the four places; the other three stay 0,
// as does the first when no gem is given.
void piece(uint32_t id, uint32_t type, int32_t gem = 0) {
    auto vo = std::make_shared<EquipInfoVo>();
    vo->i64ID = UInt64(id, 0);
    vo->idEquipType = type;
    vo->nGemType = {gem, 0, 0, 0};
    EquipInfoData::getInstance().upDateEquipInfo(vo);
}

// Prepares all that a gem needs: its item row, its attribute row and an owned stack of two. `type`
// is the key of both rows, while `stack` is the id of the owned stack, so gem(bench, 61, 200101)
// is found as stack 61 of type 200101.
void gem(Bench& bench, uint32_t stack, uint32_t type) {
    item(bench.config(), type);
    ItemStarAttrCfgVo star;
    star.type = type;
    star.gemtype = 1;
    star.catalog = "gem";
    star.icon = type;
    star.attr_type1 = 2125;
    star.attr_data1 = 300;
    bench.config().itemStarAttr.add(type, star);
    ItemVo vo;
    vo.id = UInt64(stack, 0);
    vo.itemType = type;
    vo.amount = 2;
    ItemInfoData::getInstance().addItemVo(vo);
}

// General 201 with its row, and general 299 owned without one.
void ownedGenerals(Bench& bench) {
    // The cases using this also try 202, which is neither owned nor configured, so both ways of
    // failing to find a general are covered.
    generaltest::addGeneral(bench.config(), 201, 2);
    generaltest::own(201, 3001, 12, 2);
    generaltest::own(299, 3002, 8, 1);
}

}  // namespace

// The cases are listed as in cityRows(). `make` runs more than once in a test, for the blank row
// and for the filled one, so shared objects created inside it belong to one row each and carry
// nothing over.
std::vector<RowCase> generalRows() {
    std::vector<RowCase> rows;
    // Two different empties are tried: a list with one bonus whose effect is 0, and a list with no
    // bonus at all.
    rows.push_back({
        .className = "AddListItem",
        .make = [](Bench&) { return row<AddListItem>(WIDTH); },
        .shown = bonus(2127, 300),
        .unshowable = {bonus(0, 300), std::vector<GeneralLogic::AddType>{}},
    });
    rows.push_back({
        .className = "AddStarListItem",
        .make = [](Bench&) { return row<AddStarListItem>(WIDTH); },
        .shown = uint32_t(3),
    });
    rows.push_back({
        .className = "AddUpListItem",
        .make =
            [](Bench&) {
                // The row reads its growth through a shared pointer to const. A default Growth is
                // enough here, as the bonus itself comes with the value.
                return row<AddUpListItem>(
                    std::shared_ptr<const AddUpListItem::Growth>(std::make_shared<AddUpListItem::Growth>()),
                    WIDTH, 24.0, AddListItem::NAME_COLOUR, AddListItem::VALUE_COLOUR, 0.0);
            },
        .shown = bonus(2127, 300),
        .unshowable = {bonus(0, 300)},
    });
    rows.push_back({
        .className = "ChooseMilitaryDetailInfoListItem",
        .make =
            [](Bench& bench) {
                // The bench supplies the callback that the holder would pass, and its calls are
                // among the things compared before and after a tap.
                return row<ChooseMilitaryDetailInfoListItem>(
                    WIDTH, 160.0, uint32_t(ChooseMilitaryDetailInfoListItem::CHOOSE), 0u,
                    bench.callback<uint32_t, int>());
            },
        .records = ownedGenerals,
        .shown = uint32_t(201),
        .unshowable = {uint32_t(299), uint32_t(202)},
    });
    // This is a card and not a list row, so the case has to say how it is filled, which ids it
    // carries, and that it cannot be given an empty value.
    rows.push_back({
        .className = "ChooseGeneralItem",
        .make = [](Bench&) { return engine::ViewBaseSkin::create<ChooseGeneralItem>(600.0, 220.0); },
        .records = ownedGenerals,
        .shown = uint32_t(201),
        .unshowable = {uint32_t(299), uint32_t(202)},
        .holder = Holder::Alone,
        .give =
            [](rt::DisplayObject& card, const std::any& value) {
                // The pointer form of any_cast gives null for another type or an empty value. The
                // card would then keep what it shows, which is why `noValue` is false below.
                if (const auto* type = std::any_cast<uint32_t>(&value))
                    static_cast<ChooseGeneralItem&>(card).updateInfo(*type);
            },
        .noValue = false,
        .ids =
            [](const rt::DisplayObject& card) {
                // Reports the general's own id and its type, each as empty text when the slot has
                // none. The test drops empty texts, so a cleared slot adds no ids, while one that
                // still held general 201 would be reported.
                const auto& slot = static_cast<const ChooseGeneralItem&>(card);
                return std::vector<std::string>{
                    slot.generalsId() ? slot.generalsId()->toString() : "",
                    slot.generalsTypeId() ? std::to_string(slot.generalsTypeId()) : ""};
            },
        // The empty slot's portrait opens the general picker.
        .blankActs = true,
    });
    rows.push_back({
        .className = "EquipBagRow",
        .make =
            [](Bench&) {
                // The row gets only a weak pointer to the cells, so something else must own them.
                // They hold two pieces in four places, which leaves two places empty.
                auto cells = std::make_shared<EquipBagCells>();
                cells->ids = {"21", "22"};
                cells->count = 4;
                // The grid owns the cells; here the row's callback keeps them.
                return row<EquipBagRow>(WIDTH, std::weak_ptr<const EquipBagCells>(cells),
                                        [cells](const std::string&) {});
            },
        .records =
            [](Bench& bench) {
                // Both pieces of the cells are put in the store, but only 21 has an equipment row,
                // so the row shown includes a piece that lacks its configuration.
                equipment(bench, 20101);
                piece(21, 20101);
                piece(22, ROWLESS_EQUIPMENT);
            },
        .shown = int(0),
        .unshowable = {int(-1), int(3)},
    });
    rows.push_back({
        .className = "EquipGemstoneListItem",
        .make = [](Bench&) { return row<EquipGemstoneListItem>("21", WIDTH); },
        .records =
            [](Bench& bench) {
                // The gem's type 200101 has to be the same in gem() and piece(): the first files
                // its rows and the second sets it in the equipment's first place. Index 0
                // therefore shows a gem, while 9 lies past the four places.
                equipment(bench, 20101);
                gem(bench, 61, 200101);
                piece(21, 20101, 200101);
            },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(9)},
    });
    // No records are added for this row; the value 1 is enough to fill it and 9 is the one it
    // cannot show.
    rows.push_back({
        .className = "ForgeEquipListDetailListItem",
        .make = [](Bench&) { return row<ForgeEquipListDetailListItem>(WIDTH, 0u); },
        .shown = uint32_t(1),
        .unshowable = {uint32_t(9)},
    });
    rows.push_back({
        .className = "ForgeEquipListDetailSubListItem",
        .make =
            [](Bench&) {
                // One band holding one equipment type, so index 0 is the only band there is and 4
                // is past the end.
                auto bands = std::make_shared<ForgeLogic::BandList>(ForgeLogic::BandList{{20101}});
                return row<ForgeEquipListDetailSubListItem>(WIDTH, 0u, bands);
            },
        .records = [](Bench& bench) { equipment(bench, 20101); },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(4)},
    });
    rows.push_back({
        .className = "ForgeGemstoneInfoListItem",
        .make =
            [](Bench&) {
                auto stock = std::make_shared<ForgeStockRows>();
                // The stock names the stack by its id as text, and "61" must match the stack that
                // gem() files below. With one row in the stock, index 3 finds nothing.
                stock->rows = {{"61"}};
                return row<ForgeGemstoneInfoListItem>(WIDTH, stock);
            },
        .records = [](Bench& bench) { gem(bench, 61, 200101); },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(3)},
    });
    rows.push_back({
        .className = "ForgeListItem",
        .make = [](Bench&) { return row<ForgeListItem>(WIDTH); },
        .shown = uint32_t(ForgeDetailStatic::EQUIP_FORGE),
    });
    rows.push_back({
        .className = "GemstoneCompossListItem",
        .make =
            [](Bench& bench) {
                auto selection = std::make_shared<GemSelection>();
                // The same number that gem() writes as `gemtype`, so the gem filed below has the
                // category that is selected.
                selection->category = 1;
                return row<GemstoneCompossListItem>(WIDTH, selection, bench.callback<const GemTapReport&>());
            },
        .records = [](Bench& bench) { gem(bench, 61, 200101); },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(3)},
    });
    rows.push_back({
        .className = "GeneralListItem",
        .make = [](Bench&) { return row<GeneralListItem>(WIDTH); },
        .shown =
            [] {
                // The value carries the general's record itself, so nothing is put in a store. Id
                // and type are both set to 201, and the picture is named by text.
                auto general = std::make_shared<GeneralCfgVo>();
                general->id = general->generalType = 201;
                general->name = NAME;
                general->calog = "general";
                general->icon = "201";
                general->maxStar = 5;
                return GeneralListItem::Row{general};
            }(),
        .unshowable = {GeneralListItem::Row{}, GeneralListItem::Row{nullptr}},
    });
    // The star count is an int32_t here but a uint32_t for AddStarListItem; the two types cannot
    // be swapped inside a std::any.
    rows.push_back({
        .className = "GeneralpPropStarListItem",
        .make = [](Bench&) { return row<GeneralpPropStarListItem>(); },
        .shown = int32_t(3),
    });
    rows.push_back({
        .className = "HeroEquipListItem",
        .make =
            [](Bench& bench) {
                // The first argument is a shared number that the row can read but not change, set
                // to -1, an index that no row has.
                return row<HeroEquipListItem>(std::make_shared<const int>(-1),
                                              bench.callback<int, const std::string&>());
            },
        .records =
            [](Bench& bench) {
                // Piece 21 has its equipment row, piece 22 is owned without one, and 23 is not
                // owned, so a failed lookup is tried in the store as well as in the configuration.
                equipment(bench, 20101);
                piece(21, 20101);
                piece(22, ROWLESS_EQUIPMENT);
            },
        .shown = std::string("21"),
        .unshowable = {std::string("22"), std::string("23")},
    });
    return rows;
}

}  // namespace rowcontract
