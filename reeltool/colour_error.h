#pragma once

namespace vld {

// How far the colours of an import are from the picture's: the pixels that took a colour the
// picture does not have, by their distance in OKLab from the colour they stand for.
class ColourError {
  public:
    // A pixel at (x, y) of an icon, counting from 0 at its top left, `distance` off.
    void add(float distance, int x, int y);
    // The pixels of icon number `icon`.
    void add(const ColourError& other, int icon);

    int inexact() const { return inexact_; }
    float largest() const { return largest_; }
    float mean() const { return inexact_ == 0 ? 0 : static_cast<float>(total_ / inexact_); }
    // Where the largest is: icon number, x and y.
    int icon() const { return icon_; }
    int x() const { return x_; }
    int y() const { return y_; }

  private:
    int inexact_ = 0;
    double total_ = 0;
    float largest_ = -1;
    int icon_ = 0, x_ = 0, y_ = 0;  // where the largest is
};

}  // namespace vld
