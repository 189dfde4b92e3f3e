#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/window_conversion.h"

namespace vld {

// The window's picture at 1x in memory shared with the X server, which scales it into the
// window itself (RENDER, nearest pixel): the program converts and hands over screen pixels
// only, so a frame at 4x costs it what the same frame costs at 1x.
class X11ScaledPicture {
  public:
    // Nothing when the window's display cannot take it this way (another video driver, no
    // shared memory with the server, no RENDER, a visual RENDER has no format for); the
    // window's own surface is drawn into then.
    static std::unique_ptr<X11ScaledPicture> make(SDL_Window* window, int width, int height);
    ~X11ScaledPicture();
    X11ScaledPicture(const X11ScaledPicture&) = delete;
    X11ScaledPicture& operator=(const X11ScaledPicture&) = delete;

    // Where the picture is written: 32-bit 0x00RRGGBB pixels, at scale 1 from (0, 0). Waits, if
    // need be, until the server has read what was last shown.
    WindowPixels pixels();
    // The picture shown at `scale` from (offsetX, offsetY) of a window this large; only at a
    // scale the server draws exactly (serverScalesExactly).
    void layOut(int scale, int offsetX, int offsetY, int windowWidth, int windowHeight);
    // Hands the server the areas of the picture (in picture pixels) and has it draw them into
    // the window; with `borders` it paints the rest of the window black too. Returns without
    // waiting for the server.
    void show(const std::vector<WindowArea>& areas, bool borders);

  private:
    struct Server;  // the X resources, kept out of this header: Xlib's macros clash with ours
    explicit X11ScaledPicture(std::unique_ptr<Server> server);
    std::unique_ptr<Server> server_;
};

}  // namespace vld
