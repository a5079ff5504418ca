#pragma once

// The service's custom data in a successful redemption (reference record). The game reads none
// of it; the record is there so that a body carrying it still reads.
struct Custom {
    template <class Visit, class Self>
    static void Fields(Visit&, Self&) {}
};
