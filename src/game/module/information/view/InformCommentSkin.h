#pragma once

#include <memory>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JOpenList;
}

namespace game {

class GreenButton;

// The comment board of one player: the list of its comments and, under it,
// the button that opens the comment dialog with the board's owner. It asks
// for the first page when it opens and shows each whole answer.
class InformCommentSkin : public PanelBaseSkin, public IUserComment {
public:
    static constexpr double STRIP_HEIGHT = 100;
    static constexpr const char* WRITE_BUTTON = "commentWriteButton";

    InformCommentSkin(const UInt64& userId, const std::string& userName);

    void updateUserComment() override;

    const UInt64& userId() const { return _userId; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    const std::shared_ptr<GreenButton>& writeButton() const { return _write; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onWrite();

    UInt64 _userId;
    std::string _userName;
    std::shared_ptr<engine::JOpenList> _list;
    std::shared_ptr<GreenButton> _write;
    rt::ScopedListener _writeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
