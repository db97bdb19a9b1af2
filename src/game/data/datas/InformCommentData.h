#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/information/UserCommentReadReceiveVo.h"

namespace game {

// The comments on a player's board, and those of the comment dialog between
// two players, each by the decimal text of the comment id.
class InformCommentData : public IDataDispose, public DataStore<InformCommentData> {
public:
    using Comment = std::shared_ptr<UserCommentReadReceiveVo>;

    // Set by the comment dialog once its first reply has reached it, cleared
    // when it closes (view state, kept over a logout).
    bool dialogBo = false;

    // Board: a new comment is appended.
    void update(const Comment& vo) { _board.put(vo->i64CommentID.toString(), vo); }
    Comment getVo(const std::string& id) const { return _board.get(id); }
    void delVo(const std::string& id) { _board.remove(id); }
    void clear() { _board.clear(); }
    const std::vector<std::string>& list() const { return _board.keys(); }

    // Dialog: a new comment is put first until the dialog has shown its
    // first reply, appended afterwards.
    void updateDialog(const Comment& vo) { _dialog.put(vo->i64CommentID.toString(), vo, !dialogBo); }
    Comment getDialogVo(const std::string& id) const { return _dialog.get(id); }
    void delDialogVo(const std::string& id) { _dialog.remove(id); }
    void clearDialog() { _dialog.clear(); }
    const std::vector<std::string>& listDialog() const { return _dialog.keys(); }

    void dataDispose() override {
        clear();
        clearDialog();
    }

private:
    friend class DataStore<InformCommentData>;
    InformCommentData() = default;

    KeyedList<std::string, UserCommentReadReceiveVo> _board;
    KeyedList<std::string, UserCommentReadReceiveVo> _dialog;
};

}  // namespace game
