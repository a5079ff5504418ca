/*
 * Checks which parts of the output ChangedAreas asks to have redrawn from one frame to the next.
 * Update takes the frame's shapes in drawing order and the output's rectangle, compares them with
 * what the previous call was given, and returns the areas to redraw. Because the object carries
 * that state between calls, the fixture feeds it a first frame in SetUp, and the tests then change
 * the frame and update again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "front/sdl/ChangedAreas.h"

namespace {

constexpr SDL_Rect kWhole{0, 0, 540, 960};

// Stand-ins for the objects of a frame: only their addresses matter.
const int kObjects[8] = {};

// The address is the object's identity from frame to frame, and the signature stands for its look.
// The index must lie within the eight of kObjects.
DrawnShape Shape(int object, uint64_t signature, SDL_Rect bounds) { return {&kObjects[object], signature, bounds}; }

// True only when a single area covers the whole of `rect`; one covered by two areas together does
// not count. The intersection equals `rect` exactly when nothing of it sticks out.
bool Contains(const std::vector<SDL_Rect>& areas, const SDL_Rect& rect) {
    for (const SDL_Rect& area : areas) {
        SDL_Rect both;
        if (SDL_IntersectRect(&area, &rect, &both) && SDL_RectEquals(&both, &rect)) return true;
    }
    return false;
}

bool Equal(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

class ChangedAreasTest : public testing::Test {
protected:
    // Uses up the whole redraw that a first frame causes, so that the tests see differences alone.
    void SetUp() override { areas.Update(frame, kWhole); }

    ChangedAreas areas;
    std::vector<DrawnShape> frame{Shape(0, 1, {0, 0, 540, 70}), Shape(1, 2, {10, 100, 200, 40}),
                                  Shape(2, 3, {10, 800, 100, 40}), Shape(3, 4, {300, 800, 100, 40})};
};

TEST_F(ChangedAreasTest, TheFirstFrameAndAFrameOfAnotherSizeAreRedrawnWhole) {
    ChangedAreas fresh;
    const std::vector<SDL_Rect> first = fresh.Update(frame, kWhole);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Equal(first[0], kWhole));
    EXPECT_TRUE(fresh.Update(frame, kWhole).empty());
    const SDL_Rect wider{0, 0, 1000, 960};
    const std::vector<SDL_Rect>& resized = fresh.Update(frame, wider);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_TRUE(Equal(resized[0], wider));
    // Neither the shapes nor the size change here, so the whole redraw that follows can only come
    // from Forget.
    fresh.Forget();
    const std::vector<SDL_Rect>& forgotten = fresh.Update(frame, wider);
    ASSERT_EQ(forgotten.size(), 1u);
    EXPECT_TRUE(Equal(forgotten[0], wider));
}

TEST_F(ChangedAreasTest, AChangedObjectIsRedrawnWhereItWasAndWhereItIs) {
    EXPECT_TRUE(areas.Update(frame, kWhole).empty());
    frame[1] = Shape(1, 20, {10, 100, 260, 40});
    const std::vector<SDL_Rect> grown = areas.Update(frame, kWhole);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_TRUE(Equal(grown[0], SDL_Rect{10, 100, 260, 40})) << "old and new bounds overlap: their union";
    // The old place spans 100 to 140 in height and the new one 500 to 540, so they stay two areas.
    frame[1] = Shape(1, 21, {10, 500, 260, 40});
    const std::vector<SDL_Rect> moved = areas.Update(frame, kWhole);
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_TRUE(Contains(moved, {10, 100, 260, 40}));
    EXPECT_TRUE(Contains(moved, {10, 500, 260, 40}));
}

TEST_F(ChangedAreasTest, ObjectsThatAppearOrGoAreRedrawnWhereTheyAreOrWere) {
    std::vector<DrawnShape> next = frame;
    // With the third shape gone, the fourth moves up from index 3 to 2 but keeps its place
    // relative to the others, so it must not count as changed.
    next.erase(next.begin() + 2);
    next.push_back(Shape(4, 5, {100, 300, 50, 50}));
    const std::vector<SDL_Rect> changed = areas.Update(next, kWhole);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_TRUE(Contains(changed, {10, 800, 100, 40}));
    EXPECT_TRUE(Contains(changed, {100, 300, 50, 50}));
    EXPECT_FALSE(Contains(changed, {300, 800, 100, 40}));
}

TEST_F(ChangedAreasTest, ObjectsDrawnInAnotherOrderRedrawTheWholeOutput) {
    // These two do not even overlap, yet their exchange is enough for a whole redraw.
    std::swap(frame[2], frame[3]);
    const std::vector<SDL_Rect>& changed = areas.Update(frame, kWhole);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(Equal(changed[0], kWhole));
}

TEST_F(ChangedAreasTest, ManyScatteredChangesMergeIntoAFewDisjointAreasCoveringThemAll) {
    std::vector<DrawnShape> scattered;
    std::vector<SDL_Rect> changes;
    // Two columns, at x 0 and 300, with a step of 110 downwards: the shapes run from {0, 0} to
    // {300, 770}, fit the output and touch nowhere.
    for (int i = 0; i < 8; ++i) {
        const SDL_Rect bounds{(i % 2) * 300, i * 110, 40, 30};
        scattered.push_back(Shape(i, 1, bounds));
        changes.push_back(bounds);
    }
    areas.Update(scattered, kWhole);
    // Only the signatures change; order and bounds stay, so that the changes are exactly the eight
    // bounds noted.
    for (DrawnShape& shape : scattered) shape.signature = 2;
    const std::vector<SDL_Rect> merged = areas.Update(scattered, kWhole);
    EXPECT_LE(merged.size(), ChangedAreas::kMostAreas);
    for (const SDL_Rect& change : changes) EXPECT_TRUE(Contains(merged, change));
    for (size_t i = 0; i < merged.size(); ++i)
        for (size_t j = i + 1; j < merged.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&merged[i], &merged[j]));
}

}  // namespace
