#pragma once

#include <memory>

#include "game/data/datas/DataStore.h"

namespace rt {
class DelayedCall;
}

namespace game {

// What the alliance views keep between their lives: a leader transfer the
// main page has not passed on yet, whether the player leads the alliance,
// the join tab's search mode and page, and the pending refresh of the main
// information after a transfer. All of it belongs to the account and goes
// at logout.
class AllianceViewState : public IDataDispose, public DataStore<AllianceViewState> {
public:
    // The main information is asked for this long after a transfer was answered.
    static constexpr double TRANSFER_REFRESH_SECONDS = 0.1;

    // `isTransfer` of the alliance panel: set by a transfer reply, cleared by the main page.
    bool isTransfer = false;
    // `_bo` of the hub menu: true while the player leads the alliance.
    bool leader = false;
    // `isSearch` and `_index` of the join tab.
    bool isSearch = false;
    int32_t pageIndex = 0;

    // Sends the main information request after the delay on the frame
    // juggler. The call needs no view, so it still goes when the panel has
    // closed meanwhile; a second transfer restarts the wait.
    void refreshAfterTransfer();
    bool refreshPending() const;

    void dataDispose() override;

private:
    friend class DataStore<AllianceViewState>;
    AllianceViewState() = default;

    void cancelRefresh();

    std::shared_ptr<rt::DelayedCall> _refresh;
};

}  // namespace game
