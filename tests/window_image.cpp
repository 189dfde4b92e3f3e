/*
 * Reads a window's pixels back from the X server through SDL's native window handle, giving an
 * image of no size when there is no X11 window or the read fails.
 */
#include "tests/window_image.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace vld::test {

WindowImage windowImage(SDL_Window* window, const SDL_Rect* area) {
    WindowImage image;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before SDL_GetWindowWMInfo is called.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return image;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    SDL_Rect asked = area ? *area : SDL_Rect{0, 0, attributes.width, attributes.height};
    XImage* got =
        XGetImage(display, info.info.x11.window, asked.x, asked.y, static_cast<unsigned>(asked.w),
                  static_cast<unsigned>(asked.h), AllPlanes, ZPixmap);
    if (!got) return image;
    image.width = asked.w;
    image.height = asked.h;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            unsigned long pixel = XGetPixel(got, x, y);
            // The shifts fit a pixel with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
            // 7: 0x336699 gives 0x33, 0x66, 0x99.
            image.pixels.push_back({static_cast<uint8_t>((pixel & got->red_mask) >> 16),
                                    static_cast<uint8_t>((pixel & got->green_mask) >> 8),
                                    static_cast<uint8_t>(pixel & got->blue_mask)});
        }
    }
    // The image from XGetImage belongs to the caller and is freed once its pixels are copied.
    XDestroyImage(got);
#else
    (void)window;
    (void)area;
#endif
    return image;
}

}  // namespace vld::test
