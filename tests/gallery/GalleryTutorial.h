// The gallery's pictures of the tutorial's steps: a step presented as the
// tutorial presents it, its picture kept on the gallery's page and put
// through the gallery's checks and, for a highlighted control, through
// the check of the tutorial's own framing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GalleryChecks.h"
#include "GalleryPage.h"
#include "GallerySizes.h"

namespace rt {
class DisplayObject;
}

namespace gallery {

// Presents `step` as the tutorial does (the view that serves it frames its
// control, or the adviser's dialog opens with the step's text), then runs
// `frames` frames of 50 ms through `frame`: the dialog's opening, a camera's
// move, the pictures that load meanwhile.
void presentStep(uint32_t step, const std::function<void()>& frame, int frames = 40);

// Whether the tutorial frames a control now.
bool highlightShown();

// One step's picture: the layers drawn bottom first, the tutorial's layer last.
struct StepPicture {
    std::string view;  // the page's row, and the start of the file's name
    const Size* size = nullptr;
    std::vector<std::shared_ptr<rt::DisplayObject>> layers;
    std::string className;  // of what the step frames in
};

// Draws the step's picture over the gallery's backdrop, keeps it in `folder`
// and its shot on `shots`, and returns the findings of the checks and,
// while a control is framed, of the framing: the hole and its arrow lie on
// the stage, and a finger at the hole's centre reaches what lies under the
// highlight. The layers are off every stage afterwards.
std::vector<Finding> shootStep(const std::string& folder, const StepPicture& step,
                               const std::set<std::string, std::less<>>& keys, std::vector<Shot>& shots);

// A finding of a view's own layout, not of the tutorial's framing, left to
// be mended: the view ("tutorial-step-N"), the size ("" for every size), the
// check, and a piece of the offending element's description.
struct StepDefect {
    const char* view;
    const char* size;
    Check check;
    const char* element;
};

// Fails the test for each finding of the step's picture that `known` does not name.
void reportFindings(const std::string& view, const Size& size, const std::vector<Finding>& findings,
                    const std::vector<StepDefect>& known = {});

}  // namespace gallery
