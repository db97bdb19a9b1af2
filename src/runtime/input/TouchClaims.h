#pragma once

namespace rt {

class DisplayObject;
class Stage;

// A touch that a scroll container has started to drag is claimed on its
// stage: it scrolls, and nothing under the finger takes it for a tap or a
// press, although the content carried that thing along under the finger.
// Buttons (`PackButton`, `JTabButton`), `Touch::isTapOn` and `TapGesture`
// read the claim. The touch processor drops a claim when its touch begins
// again and once it has ended; a disposed stage drops its claims.
namespace TouchClaims {

void claim(const Stage& stage, int touchId);
// Whether the touch is claimed on the stage `object` is on (false off a stage).
bool isClaimed(const DisplayObject& object, int touchId);
void release(const Stage& stage, int touchId);
void releaseAll(const Stage& stage);

}  // namespace TouchClaims

}  // namespace rt
