/*
 * Turns the nodes that the stage draws into a list of pictures and texts with their frames in the
 * window. readScreen() decides what counts as seen, and findOnScreen() narrows its result to exact
 * matches in view.
 */
#include "play/ScreenReader.h"

#include "engine/scene/Stage.h"

namespace play {

using namespace engine;

std::vector<Sight> readScreen() {
    std::vector<Sight> sights;
    for (const PlacedNode& placed : Stage::shared().drawingOrder()) {
        Appearance appearance = placed.node->appearance();
        if (appearance.kind == Appearance::Nothing || placed.clip.empty()) continue;
        const Rect frame = placed.toWindow.bounds({{}, placed.node->size()});
        // A frame without area cannot overlap anything, so its centre is tested instead.
        const bool inView =
            frame.empty() ? placed.clip.contains(frame.center()) : frame.overlaps(placed.clip);
        // A node out of view is kept only if it belongs to a scroller, and is then marked as
        // scrolled out.
        if (inView || placed.scroller) sights.push_back({std::move(appearance), frame, !inView});
    }
    return sights;
}

std::vector<Rect> findOnScreen(const Appearance& wanted) {
    std::vector<Rect> frames;
    for (const Sight& sight : readScreen()) {
        if (!sight.scrolledOut && sight.appearance.kind == wanted.kind &&
            sight.appearance.content == wanted.content) {
            frames.push_back(sight.frame);
        }
    }
    return frames;
}

}  // namespace play
