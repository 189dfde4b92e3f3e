#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/core/image_buffer.h"
#include "editor/screen/driver_file.h"
#include "platform/machine.h"

namespace vld {

// Results of openGraphics.
inline constexpr int16_t kGraphicsOk = 0;
inline constexpr int16_t kGraphicsNotDetected = -2;  // no display to draw on
inline constexpr int16_t kDriverNotFound = -3;
inline constexpr int16_t kDriverInvalid = -4;

enum class TextDirection : uint8_t { Horizontal };

// The drawing kernel of the editor: the 640 x 480 x 256 screen through a viewport, one draw
// colour for lines, outlines and text, one solid fill colour for bars, floods and discs.
// Coordinates are relative to the viewport; with clipping on nothing lands outside it.
class GraphicsKernel {
  public:
    explicit GraphicsKernel(Machine& machine);

    // Loads the driver file "VISTERA.002" and enters the mode; see graphicsResult.
    void openGraphics();
    // Takes a driver already in memory and enters the mode (the data generator draws this way).
    void openGraphics(const DriverFile& driver);
    int16_t graphicsResult() const { return result_; }
    // Whether the display opened, whatever became of the driver.
    bool displayOpen() const { return displayOpen_; }
    void closeGraphics();

    void clearScreen();
    void setViewport(int x1, int y1, int x2, int y2, bool clip);
    void setDrawColour(uint8_t colour) { drawColour_ = colour; }
    void setSolidFill(uint8_t colour) { fillColour_ = colour; }
    uint8_t drawColour() const { return drawColour_; }
    uint8_t fillColour() const { return fillColour_; }

    void plotPixel(int x, int y, uint8_t colour);
    uint8_t readPixel(int x, int y) const;
    void plotLine(int x1, int y1, int x2, int y2);
    void drawRectangle(int x1, int y1, int x2, int y2);
    void fillBar(int x1, int y1, int x2, int y2);
    // Fills the area around the seed that is bounded by pixels of the border colour
    // (4-connected, so a diagonal gap in an outline does not leak).
    void floodArea(int seedX, int seedY, uint8_t border);
    void plotCircle(int x, int y, int radius);
    // A filled disc: the inside in the fill colour, the outline in the draw colour.
    void plotDisc(int x, int y, int radius);

    // Copies the rectangle into the buffer, which holds at least imageSize() bytes.
    void grabImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const;
    // Puts a copy back unchanged with its top-left corner at (x, y).
    void pasteImage(int x, int y, std::span<const uint8_t> buffer);

    // 8 x 8 glyphs magnified by the text size; only set glyph pixels are drawn.
    void drawText(int x, int y, std::string_view text);
    void setTextSize(TextDirection direction, int size);

    const Font& font() const { return font_; }

  private:
    struct Clip {
        int x1, y1, x2, y2;
    };
    void putPixel(int screenX, int screenY, uint8_t colour);
    void horizontalSpan(int screenX1, int screenX2, int screenY, uint8_t colour);
    Clip clip() const;

    Machine& machine_;
    Framebuffer& screen_;
    int16_t result_ = kGraphicsOk;
    bool displayOpen_ = false;
    Font font_{};
    int viewX1_ = 0, viewY1_ = 0, viewX2_ = kScreenWidth - 1, viewY2_ = kScreenHeight - 1;
    bool clipOn_ = false;
    uint8_t drawColour_ = 15;
    uint8_t fillColour_ = 15;
    int textSize_ = 1;
    // Per-pixel marks of the running flood; a new flood takes a new stamp instead of clearing.
    std::vector<uint32_t> floodStamp_;
    uint32_t currentStamp_ = 0;
};

}  // namespace vld
