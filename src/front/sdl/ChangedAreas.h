#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One placed object as a frame draws it: which object, a digest of everything it shows there, and
// the output pixels its drawing may change.
struct DrawnShape {
    const void* object = nullptr;
    uint64_t signature = 0;
    SDL_Rect bounds{0, 0, 0, 0};
};

// Remembers the shapes of the frame drawn last and finds where the next frame differs from it: the
// bounds, before and after, of every object that appeared, went or changed, merged into a few
// rectangles. The scene renderer redraws only those on an output that keeps its picture.
class ChangedAreas {
public:
    static constexpr size_t kMostAreas = 4;

    // The rectangles to redraw to turn the frame remembered into `after`, which it then remembers:
    // at most kMostAreas, none overlapping, none when nothing changed; the whole output when no
    // frame of that size is remembered or the objects that stayed are drawn in another order.
    const std::vector<SDL_Rect>& Update(const std::vector<DrawnShape>& after, const SDL_Rect& whole);
    // Whether `after` shows the same objects with the same signatures, on the same output, as the
    // frame remembered.
    bool Unchanged(const std::vector<DrawnShape>& after, const SDL_Rect& whole) const;
    // The next update redraws the whole output.
    void Forget() { remembered_ = false; }

private:
    void CollectChanges(const std::vector<DrawnShape>& after, bool& reordered);
    void Add(const SDL_Rect& rect);
    void MergeOverlaps();
    void MergeClosestPair();
    // Replaces the first rectangle by the union of both and drops the second.
    void Join(size_t first, size_t second);

    std::vector<DrawnShape> before_;
    std::vector<std::pair<const void*, size_t>> byObject_;  // before_'s objects, sorted, with their index
    std::vector<bool> kept_;
    std::vector<SDL_Rect> areas_;
    SDL_Rect whole_{0, 0, 0, 0};
    bool remembered_ = false;
};
