#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ErrorReportSkin;

// The error report form; a thanked report (5009 action 3, result 0) closes it by class.
class ErrorReportMediator : public TitledFrameMediator {
public:
    ErrorReportMediator();

    std::shared_ptr<ErrorReportSkin> skin() const;
};

}  // namespace game
