/*
 * Records the clip and draw calls an object makes while rendering, in call order, and joins object
 * names into text for comparisons.
 */
#include "support/DisplayTestSupport.h"

namespace testsupport {

void RecordingRenderSupport::drawTriangles(const rt::Texture* texture,
                                           std::span<const rt::RenderVertex> vertices,
                                           std::span<const int> indices) {
    // Copies both spans into the entry, since they only view the caller's memory and the recording
    // outlives the call.
    _calls.push_back(
        {Call::Draw, texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, {}});
}

void RecordingRenderSupport::pushClipRect(const rt::Rectangle& globalRect) {
    _calls.push_back({Call::PushClip, nullptr, {}, {}, globalRect});
}

void RecordingRenderSupport::popClipRect() {
    _calls.push_back({Call::PopClip, nullptr, {}, {}, {}});
}

std::vector<const RecordingRenderSupport::Call*> RecordingRenderSupport::draws() const {
    std::vector<const Call*> out;
    // The pointers refer to elements of _calls, so they hold only until the next recorded call,
    // clear() or the recorder's end.
    for (const auto& c : _calls)
        if (c.kind == Call::Draw) out.push_back(&c);
    return out;
}

RecordingRenderSupport renderToRecording(rt::DisplayObject& object) {
    RecordingRenderSupport support;
    object.render(support, rt::RenderState{});
    return support;
}

std::string namesOf(const std::vector<rt::DisplayObject*>& objects) {
    std::string out;
    for (auto* o : objects) {
        if (!out.empty()) out += ",";
        // A null entry keeps its place in the text: an object named "a" followed by null gives
        // "a,null".
        out += o ? o->name() : "null";
    }
    return out;
}

}  // namespace testsupport
