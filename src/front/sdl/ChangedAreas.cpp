/*
 * Compares a frame's shapes with the remembered ones and yields the rectangles to redraw. Update
 * has CollectChanges match shapes by object and gather their clipped bounds in areas_, or takes
 * the whole output instead, then merges until none overlap and at most kMostAreas remain. The new
 * frame is stored last, since the comparison reads before_ and whole_. The returned reference is
 * to areas_, which the next Update overwrites.
 */
#include "front/sdl/ChangedAreas.h"

#include <algorithm>

namespace {

long long AreaOf(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect joined;
    SDL_UnionRect(&a, &b, &joined);
    return joined;
}

}  // namespace

const std::vector<SDL_Rect>& ChangedAreas::Update(const std::vector<DrawnShape>& after, const SDL_Rect& whole) {
    areas_.clear();
    bool reordered = false;
    if (remembered_ && SDL_RectEquals(&whole, &whole_)) CollectChanges(after, reordered);
    if (!remembered_ || reordered || !SDL_RectEquals(&whole, &whole_)) areas_.assign(1, whole);
    MergeOverlaps();
    while (areas_.size() > kMostAreas) {
        // Each join removes a rectangle, so the loop ends; the union may overlap others, hence the
        // second merge.
        MergeClosestPair();
        MergeOverlaps();
    }
    before_ = after;
    whole_ = whole;
    remembered_ = true;
    return areas_;
}

// Order and count matter too; bounds are not compared.
bool ChangedAreas::Unchanged(const std::vector<DrawnShape>& after, const SDL_Rect& whole) const {
    return remembered_ && SDL_RectEquals(&whole, &whole_) &&
           std::equal(after.begin(), after.end(), before_.begin(), before_.end(),
                      [](const DrawnShape& a, const DrawnShape& b) {
                          return a.object == b.object && a.signature == b.signature;
                      });
}

void ChangedAreas::CollectChanges(const std::vector<DrawnShape>& after, bool& reordered) {
    byObject_.clear();
    for (size_t i = 0; i < before_.size(); ++i) byObject_.emplace_back(before_[i].object, i);
    std::sort(byObject_.begin(), byObject_.end());
    kept_.assign(before_.size(), false);
    size_t lastKept = 0;
    bool anyKept = false;
    for (const DrawnShape& shape : after) {
        const auto found =
            std::lower_bound(byObject_.begin(), byObject_.end(), std::make_pair(shape.object, size_t{0}));
        if (found == byObject_.end() || found->first != shape.object) {
            Add(shape.bounds);
            continue;
        }
        const size_t index = found->second;
        const DrawnShape& old = before_[index];
        kept_[index] = true;
        // Shapes that stayed must come in rising old index. From A, B, C to A, C gives 0, 2; to C,
        // A gives 2, 0, which can change what lies on top outside the collected bounds.
        if (anyKept && index < lastKept) reordered = true;
        lastKept = index;
        anyKept = true;
        if (old.signature != shape.signature || !SDL_RectEquals(&old.bounds, &shape.bounds)) {
            // The old place is repainted as well, or a moved object would leave its image behind.
            Add(old.bounds);
            Add(shape.bounds);
        }
    }
    for (size_t i = 0; i < before_.size(); ++i)
        if (!kept_[i]) Add(before_[i].bounds);
}

void ChangedAreas::Add(const SDL_Rect& rect) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&rect, &whole_, &inside)) areas_.push_back(inside);
}

void ChangedAreas::MergeOverlaps() {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < areas_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < areas_.size() && !merged; ++j) {
                if (!SDL_HasIntersection(&areas_[i], &areas_[j])) continue;
                // The union may reach rectangles already passed, so the scan starts over after
                // each join.
                Join(i, j);
                merged = true;
            }
        }
    }
}

// Needs first below second, so that the erase does not shift the joined rectangle.
void ChangedAreas::Join(size_t first, size_t second) {
    areas_[first] = Union(areas_[first], areas_[second]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
}

// Joins the two rectangles whose union takes in the fewest pixels that neither covers.
void ChangedAreas::MergeClosestPair() {
    size_t first = 0, second = 1;
    long long leastWaste = -1;
    for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size(); ++j) {
            // No rectangles overlap by now, so waste is not negative and -1 can mean none yet. Two
            // 10x10 squares side by side, 10 apart, waste 300 - 100 - 100 = 100.
            const long long waste = AreaOf(Union(areas_[i], areas_[j])) - AreaOf(areas_[i]) - AreaOf(areas_[j]);
            if (leastWaste >= 0 && waste >= leastWaste) continue;
            leastWaste = waste;
            first = i;
            second = j;
        }
    }
    Join(first, second);
}
