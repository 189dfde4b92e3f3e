/*
 * Tallies colour misses pixel by pixel, then folds one tally into another under an icon number.
 */
#include "reeltool/colour_error.h"

namespace vld {

void ColourError::add(float distance, int x, int y) {
    ++inexact_;
    total_ += distance;
    // Strictly greater, so of equal worst distances the first one added keeps its place.
    if (distance > largest_) {
        largest_ = distance;
        x_ = x;
        y_ = y;
    }
}

void ColourError::add(const ColourError& other, int icon) {
    if (other.inexact_ == 0) return;
    inexact_ += other.inexact_;
    total_ += other.total_;
    if (other.largest_ > largest_) {
        largest_ = other.largest_;
        icon_ = icon;
        x_ = other.x_;
        y_ = other.y_;
    }
}

}  // namespace vld
