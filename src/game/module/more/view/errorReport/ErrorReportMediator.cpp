/*
 * Wraps a new ErrorReportSkin in a frame without a title of its own; the skin sets the title while
 * initializing.
 */
#include "game/module/more/view/errorReport/ErrorReportMediator.h"

#include "game/module/more/view/errorReport/ErrorReportSkin.h"

namespace game {

ErrorReportMediator::ErrorReportMediator()
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ErrorReportSkin>()) {}

std::shared_ptr<ErrorReportSkin> ErrorReportMediator::skin() const {
    return std::dynamic_pointer_cast<ErrorReportSkin>(_panel);
}

}  // namespace game
