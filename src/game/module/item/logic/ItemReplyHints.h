#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "game/data/datas/DataStore.h"
#include "runtime/app/Timer.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class ItemInfoReceiveVo;
class ItemVo;

// The toasts of the item reply's records, by its action: gains (4) with
// their amount, increases (5) by what was added (the recruit tickets 700052
// and 700058 also their decreases, as negative numbers; the item 700053 its
// decrease as a use), uses (7, 12) through the use toast, and the monster
// gains (15, 16) 3 s after the frame. A record is compared with the bag's
// record of its id before the frame changes the bag; an id the bag does not
// hold counts as held 0. Records of types without an item row get no toast.
// The delayed toasts belong to the account: logout cancels them.
class ItemReplyHints : public IDataDispose, public DataStore<ItemReplyHints> {
public:
    static constexpr double DELAY_MS = 3000;

    // Toasts every record of an accepted reply, before its bag step.
    void show(const ItemInfoReceiveVo& reply);
    // Delayed toasts still waiting.
    size_t pending() const;

    // Logout: the waiting toasts are dropped unshown.
    void dataDispose() override;
    ~ItemReplyHints() override;

private:
    friend class DataStore<ItemReplyHints>;
    ItemReplyHints() = default;

    // One gain toast: an item icon with the number and the title's text.
    struct Toast {
        std::string words;
        std::string icon;
        int64_t num = 0;
        std::optional<int64_t> data;
        std::string title;
    };
    struct Delayed {
        std::unique_ptr<rt::Timer> timer;
        rt::ScopedListener listener;
        bool shown = false;  // dropped by the next `later`, not from inside its own tick
    };

    void toastRecord(uint32_t action, const ItemVo& record, std::optional<uint32_t> held);
    void later(Toast toast);
    static Toast gainToast(const ItemVo& record, int64_t num, const char* titleKey, bool named);
    static void showToast(const Toast& toast);

    std::list<Delayed> _pending;
};

}  // namespace game
