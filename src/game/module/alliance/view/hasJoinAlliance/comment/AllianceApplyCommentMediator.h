#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class AllianceApplyCommentSkin;

// The panel that writes a comment on the board of the alliance on view.
class AllianceApplyCommentMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "alliance.hasJoinAlliance.allianceComment.title";

    AllianceApplyCommentMediator();

    const std::shared_ptr<AllianceApplyCommentSkin>& writer() const { return _writer; }

private:
    explicit AllianceApplyCommentMediator(std::shared_ptr<AllianceApplyCommentSkin> skin);

    std::shared_ptr<AllianceApplyCommentSkin> _writer;
};

}  // namespace game
