#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/module/alliance/data/AllianceQueryCommentReceiveVo.h"

namespace game {

// The comments on an alliance's board in arrival order; no list at all
// until the first comment reply.
class AllianceQueryCommentInfoData : public IDataDispose, public DataStore<AllianceQueryCommentInfoData> {
public:
    using Comments = std::vector<std::shared_ptr<AllianceQueryCommentReceiveVo>>;

    // Appends the comment, making the list when there is none.
    void upDate(const std::shared_ptr<AllianceQueryCommentReceiveVo>& vo);
    // Makes the empty list when there is none.
    void ensureList() {
        if (!_list) _list.emplace();
    }
    // Empties the list when there is one.
    void clear() {
        if (_list) _list->clear();
    }
    // The live list, or null before the first comment reply.
    const Comments* list() const { return _list ? &*_list : nullptr; }

    void dataDispose() override { _list.reset(); }

private:
    friend class DataStore<AllianceQueryCommentInfoData>;
    AllianceQueryCommentInfoData() = default;

    std::optional<Comments> _list;
};

}  // namespace game
