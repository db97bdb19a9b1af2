/*
 * Declares the titled frame around the comment dialog, keeping a typed pointer to the skin it
 * frames.
 */
#pragma once

#include <memory>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/net/core/UInt64.h"

namespace game {

class InformCommentWriteSkin;

// The comment dialog with one other player.
class InformCommentWriteMediator : public TitledFrameMediator {
public:
    // A text key, turned into the shown title through TypeTexts.
    static constexpr const char* TITLE = "information.commen";

    InformCommentWriteMediator(const UInt64& userId, const std::string& userName);

    const std::shared_ptr<InformCommentWriteSkin>& dialog() const { return _dialog; }

private:
    // Lets the public constructor create the skin once and share it between the frame and _dialog.
    explicit InformCommentWriteMediator(std::shared_ptr<InformCommentWriteSkin> skin);

    std::shared_ptr<InformCommentWriteSkin> _dialog;
};

}  // namespace game
