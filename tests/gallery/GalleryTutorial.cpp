/*
 * Puts the game into one tutorial step, draws the layers to a PNG and turns what the checks find
 * into test failures. The step lives in the static state of NoobData and NoobView: presentStep
 * writes it, and highlightShown, framing and shootStep read it back, so a step must be presented
 * before it is shot. shootStep checks the drawn pixels first, then puts the same layers on a
 * temporary Stage to test the highlight's geometry and touch. reportFindings comes last and drops
 * the findings already known.
 */
#include "GalleryTutorial.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/data/type/TypeTexts.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobRect.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"

namespace gallery {
namespace {

// How far the arrow may reach past the stage's edge (its bobbing, a rounding).
constexpr double ARROW_TOLERANCE = 16;

std::string boxText(const rt::Rectangle& box) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", box.x, box.y, box.width, box.height);
}

// The tolerance widens the area on all four sides: with a width of 100 and a tolerance of 16, a
// box from -16 to 116 still passes.
bool within(const rt::Rectangle& box, double width, double height, double tolerance) {
    return box.left() >= -tolerance && box.top() >= -tolerance && box.right() <= width + tolerance &&
           box.bottom() <= height + tolerance;
}

// The walk starts at the object itself, so the ancestor counts as inside itself, and a null object
// gives false.
bool inside(const rt::DisplayObject* object, const rt::DisplayObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// The framing of the highlight on a stage holding the picture's layers.
std::vector<Finding> framing(rt::Stage& stage, const rt::DisplayObject& tutorial, double width,
                             double height) {
    std::vector<Finding> out;
    const auto& view = game::NoobView::current();
    // Needs a current view; shootStep comes here only when highlightShown() was true.
    const rt::Rectangle hole = view->rect()->hole();
    const std::string element = "step " + std::to_string(game::NoobData::index) + " hole " + boxText(hole);
    // Stops here, since the arrow and the centre of an unusable hole would only add findings that
    // follow from this one.
    if (hole.isEmpty() || !within(hole, width, height, 1)) {
        out.push_back({Check::Framing, element, "lies off the stage or is empty"});
        return out;
    }
    const rt::Rectangle arrow = view->arrow()->getBounds(&stage);
    if (!within(arrow, width, height, ARROW_TOLERANCE))
        out.push_back({Check::Framing, element, "its arrow lies off the stage at " + boxText(arrow)});
    const rt::Point centre{hole.x + hole.width / 2, hole.y + hole.height / 2};
    const rt::DisplayObject* hit = stage.hitTest(centre);
    // A hit on the stage itself is bare ground, so it counts the same as no hit.
    if (!hit || hit == &stage)
        out.push_back({Check::Framing, element, "frames nothing a finger can press"});
    else if (inside(hit, tutorial))
        out.push_back(
            {Check::Framing, element, "a finger at its centre meets the highlight: " + describe(*hit)});
    return out;
}

}  // namespace

void presentStep(uint32_t step, const std::function<void()>& frame, int frames) {
    game::NoobView::hideAll();
    game::NoobData::index = step;
    game::NoobData::isInNoob = true;
    game::NoobData::initUIed = true;  // the main screen is revealed already
    // showStep() takes no argument, so the index and flags have to be set before it.
    game::NoobManager::getInstance().showStep();
    for (int i = 0; i < frames; ++i) frame();
}

bool highlightShown() {
    const auto& view = game::NoobView::current();
    return view && view->highlightShown();
}

std::vector<Finding> shootStep(const std::string& folder, const StepPicture& step,
                               const std::set<std::string, std::less<>>& keys, std::vector<Shot>& shots) {
    const int width = int(step.size->aspect.width), height = int(step.size->aspect.height);
    const bool framed = highlightShown();
    Frames frames = drawFrames(step.layers, width, height, 0x101010);
    const std::string file = step.view + "-" + fileLabel(*step.size) + ".png";
    // Saved before the picture is built, because frames.full is moved from just below.
    rt::ImageCodec::savePng(frames.full, folder + "/" + file);
    shots.push_back({step.view, step.size->label, step.className, file});
    Picture picture{step.layers, width, height, std::move(frames.full), std::move(frames.behindTexts),
                    keys,        {}};
    // keyTexts passes over a text found in this set, so a missing key is not also reported as an
    // identifier.
    for (const auto& key : game::TypeTexts::missingWords()) picture.missingKeys.insert(key);
    std::vector<Finding> findings = allChecks(picture);
    if (framed && !step.layers.empty()) {
        auto stage = std::make_shared<rt::Stage>(width, height, 0x101010);
        // Adding in order keeps the tutorial's layer on top, where its highlight meets the finger
        // first if it covers the hole.
        for (const auto& layer : step.layers) stage->addChild(layer);
        for (Finding& finding : framing(*stage, *step.layers.back(), width, height))
            findings.push_back(std::move(finding));
        // The stage is local but the caller still holds the layers, so they are detached before it
        // goes.
        for (const auto& layer : step.layers) layer->removeFromParent();
    }
    return findings;
}

void reportFindings(const std::string& view, const Size& size, const std::vector<Finding>& findings,
                    const std::vector<StepDefect>& known) {
    for (const Finding& finding : findings) {
        const std::string text = finding.element + " " + finding.detail;
        // The element may match in either the finding's element or its detail: "step 12 hole"
        // matches "step 12 hole (400, 300, 120 x 50) frames nothing a finger can press". An empty
        // element would match every finding of that check.
        const bool listed = std::any_of(known.begin(), known.end(), [&](const StepDefect& d) {
            return view == d.view && (!*d.size || d.size == std::string(size.label)) &&
                   finding.check == d.check && text.find(d.element) != std::string::npos;
        });
        if (!listed)
            ADD_FAILURE() << view << " at " << size.label << ": " << checkName(finding.check) << ": " << text;
    }
}

}  // namespace gallery
