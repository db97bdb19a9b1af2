#pragma once

#include <cstdint>
#include <functional>

namespace rt {
class ByteArray;
}

namespace game {

// Base of the reply readers. `processor` gets the frame buffer positioned on
// the first body byte, right behind the protocol id, and consumes the body in
// little-endian order. A body that does not hold what the reader needs is
// refused by throwing rt::DecodeError (the typed reads of WireReader do so);
// the registry then drops the frame with an error line. A reader decodes what
// it needs before it changes any state, so a refused frame changes nothing.
class ReceiveAction {
public:
    virtual ~ReceiveAction() = default;

    virtual void processor(rt::ByteArray&) {}

    // Tells a result error (protocol, result, whether in a dialog): the error
    // view (`showError`) sets it as the program starts, before any reply can
    // arrive. Reached through a function, so that a setter running as the
    // program starts never finds it not yet made. Unset, nothing is told.
    using ResultError = std::function<void(uint32_t protocol, uint32_t result, bool show)>;
    static ResultError& resultErrorHook();

protected:
    // A reply whose result is none of its message's success values: the
    // error text for the protocol and result, in a dialog when `show`.
    static void showResultError(uint32_t protocol, uint32_t result, bool show);
};

}  // namespace game
