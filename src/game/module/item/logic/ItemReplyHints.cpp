/*
 * Turns the records of an item reply into toasts. `show` finds what the bag holds of each record
 * and passes both to `toastRecord`, which picks by the reply's action whether to toast now, go
 * through the use toast or wait in `later`. Increases are measured against the held amounts, so
 * `show` has to run before the reply is applied to the bag. Waiting toasts live in `_pending`
 * until they are swept or the logout clears them.
 */
#include "game/module/item/logic/ItemReplyHints.h"

#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

using A = ItemInfoActionType;

// Items whose decreases are toasted: the recruit tickets as a loss, and 700053 as a use.
constexpr uint32_t SINGLE_RECRUIT_TICKET = 700052;
constexpr uint32_t RECRUIT_TICKET = 700058;
constexpr uint32_t USED_ON_DECREASE = 700053;
// Items of this sub-type show their first data value with their name and icon.
constexpr uint32_t SUBTYPE_WITH_DATA = 2;

}  // namespace

ItemReplyHints::~ItemReplyHints() = default;

void ItemReplyHints::dataDispose() {
    // Each entry owns its timer and listener, so clearing the list releases both together with the
    // toast text.
    _pending.clear();
}

void ItemReplyHints::show(const ItemInfoReceiveVo& reply) {
    const ItemInfoData& bag = ItemInfoData::getInstance();
    for (const ItemVo& record : reply.vos) {
        // `gainToast` reads the item row without a check, so a record that has none must be
        // dropped here.
        if (!ItemCfgLogic::getItemCfgVoByVimmoId(record.itemType)) continue;
        const auto held = bag.getItemVoById(record.id.toString());
        toastRecord(reply.sAction, record, held ? std::optional<uint32_t>(held->amount) : std::nullopt);
    }
}

void ItemReplyHints::toastRecord(uint32_t action, const ItemVo& record, std::optional<uint32_t> held) {
    // Signed 64-bit arithmetic lets a decrease come out negative instead of wrapping: 3 in the
    // record against 5 held gives -2.
    const int64_t change = int64_t{record.amount} - held.value_or(0);
    switch (action) {
        case A::ITEM_ACTION_ADD:
            showToast(gainToast(record, record.amount, "tempWord252", false));
            break;
        case A::ITEM_ACTION_UPDATE:
            // An unchanged amount shows nothing, and a decrease shows only for the three item
            // types named at the top.
            if (change > 0) {
                showToast(gainToast(record, change, "tempWord254", false));
            } else if (change < 0 && record.itemType == USED_ON_DECREASE) {
                ItemVerifyLogic::getInstance().itemHintLogic(record.itemType, record.nData1, record.nData2,
                                                             record.amount);
            } else if (change < 0 &&
                       (record.itemType == SINGLE_RECRUIT_TICKET || record.itemType == RECRUIT_TICKET)) {
                showToast(gainToast(record, change, "tempWord254", false));
            }
            break;
        case A::ITEM_ACTION_USE:
        case A::ITEM_ACTION_BUY_USE:
            ItemVerifyLogic::getInstance().itemHintLogic(record.itemType, record.nData1, record.nData2,
                                                         record.amount);
            break;
        case A::MSG_ITEM_ACTION_ADD_ATK_MONSTER:
            later(gainToast(record, record.amount, "tempWord256", false));
            break;
        case A::MSG_ITEM_ACTION_UPDATE_ATK_MONSTER:
            // Unlike the plain update, no item type has its decrease shown here, and the toast's
            // words start with the item's name.
            if (change > 0) later(gainToast(record, change, "tempWord258", true));
            break;
        default:
            break;
    }
}

ItemReplyHints::Toast ItemReplyHints::gainToast(const ItemVo& record, int64_t num, const char* titleKey,
                                                bool named) {
    const auto row = ItemCfgLogic::getItemCfgVoByVimmoId(record.itemType);
    const bool withData = row->subType == SUBTYPE_WITH_DATA;
    Toast toast;
    toast.icon = row->catalog + "/" + std::to_string(row->icon) + ".img";
    toast.num = num;
    // For other sub-types `data` stays unset, which keeps it apart from a data value of 0.
    if (withData) toast.data = record.nData1;
    toast.title = TypeTexts::word(titleKey);
    toast.words = std::to_string(num);
    if (named)
        toast.words =
            TypeTexts::dbName(row->name) + (withData ? std::to_string(record.nData1) : "") + toast.words;
    return toast;
}

void ItemReplyHints::showToast(const Toast& toast) {
    ReplyView::show("item toast", [&] {
        HintView::hint(toast.words, {HintView::HintIcon{toast.icon, toast.num, toast.data}}, toast.title);
    });
}

// Shown entries stay in the list until the next `later`, so the list's size alone would count too
// many.
size_t ItemReplyHints::pending() const {
    size_t waiting = 0;
    for (const Delayed& delayed : _pending) waiting += delayed.shown ? 0 : 1;
    return waiting;
}

void ItemReplyHints::later(Toast toast) {
    // Shown entries are swept here because removing one inside its own tick would destroy the
    // timer and the handler while they run.
    _pending.remove_if([](const Delayed& delayed) { return delayed.shown; });
    // Its own values as they were when the frame was read.
    Delayed& delayed = _pending.emplace_back();
    delayed.timer = std::make_unique<rt::Timer>(DELAY_MS, 1);
    // The handler keeps a reference to its entry. That holds because a `std::list` never moves its
    // elements when others are added or removed; a vector could.
    delayed.listener =
        delayed.timer->addEventListener(rt::Timer::TIMER, [&delayed, toast = std::move(toast)](rt::Event&) {
            delayed.shown = true;
            showToast(toast);
        });
    delayed.timer->start();
}

}  // namespace game
