#include "platform/x11_scaled_picture.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>

#include "platform/window_scale.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace vld {

#if defined(SDL_VIDEO_DRIVER_X11)

struct X11ScaledPicture::Server {
    Display* display = nullptr;
    Window window = 0;
    XShmSegmentInfo segment{};
    bool attached = false;
    XImage* image = nullptr;
    Pixmap pixmap = 0;
    bool pixmapShared = false;  // the pixmap is the shared memory itself, not a copy of it
    // A pixel put from the picture after each frame's requests, which read the picture: its
    // completion event says the server is done with them.
    Pixmap receipt = 0;
    unsigned long receiptRequest = 0;  // the last frame's put, as Xlib numbers requests
    GC gc = nullptr;
    Picture source = 0, target = 0;
    int scale = 1, offsetX = 0, offsetY = 0, windowWidth = 0, windowHeight = 0;

    ~Server();
};

namespace {

// An X request that fails calls the error handler later, when its answer comes. While the
// resources are made or freed (the window may be gone already), a failure is noted instead
// of ending the program.
bool failureNoted = false;
int noteFailure(Display*, XErrorEvent*) {
    failureNoted = true;
    return 0;
}

class FailuresNoted {
  public:
    explicit FailuresNoted(Display* display) : display_(display) {
        XSync(display_, False);  // what went before fails, if it does, in its own handler
        failureNoted = false;
        previous_ = XSetErrorHandler(noteFailure);
    }
    ~FailuresNoted() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    FailuresNoted(const FailuresNoted&) = delete;
    FailuresNoted& operator=(const FailuresNoted&) = delete;
    bool any() {
        XSync(display_, False);
        return failureNoted;
    }

  private:
    Display* display_;
    XErrorHandler previous_ = nullptr;
};

}  // namespace

X11ScaledPicture::Server::~Server() {
    if (!display) return;
    FailuresNoted failures(display);
    if (source) XRenderFreePicture(display, source);
    if (target) XRenderFreePicture(display, target);
    if (gc) XFreeGC(display, gc);
    if (pixmap) XFreePixmap(display, pixmap);
    if (receipt) XFreePixmap(display, receipt);
    if (attached) XShmDetach(display, &segment);
    if (image) {
        image->data = nullptr;  // the segment's, not Xlib's to free
        XDestroyImage(image);
    }
    if (segment.shmaddr) shmdt(segment.shmaddr);
}

std::unique_ptr<X11ScaledPicture> X11ScaledPicture::make(SDL_Window* window, int width,
                                                         int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    int eventBase = 0, errorBase = 0;
    if (!XShmQueryExtension(display) || !XRenderQueryExtension(display, &eventBase, &errorBase))
        return nullptr;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return nullptr;
    XRenderPictFormat* windowFormat = XRenderFindVisualFormat(display, attributes.visual);
    XRenderPictFormat* pictureFormat = XRenderFindStandardFormat(display, PictStandardRGB24);
    if (!windowFormat || windowFormat->type != PictTypeDirect || !pictureFormat) return nullptr;

    auto server = std::make_unique<Server>();
    server->display = display;
    server->window = info.info.x11.window;
    server->image =
        XShmCreateImage(display, attributes.visual, 24, ZPixmap, nullptr, &server->segment,
                        static_cast<unsigned>(width), static_cast<unsigned>(height));
    // The pixels are written as 32-bit words of 0x00RRGGBB in this machine's byte order, which
    // memory shared with the server also has.
    if (!server->image || server->image->bits_per_pixel != 32) return nullptr;
    // Readable and writable by this user alone: the server runs as the same user or as root.
    server->segment.shmid = shmget(
        IPC_PRIVATE, static_cast<size_t>(server->image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (server->segment.shmid < 0) return nullptr;
    void* memory = shmat(server->segment.shmid, nullptr, 0);
    // Gone once both sides have let go of it, even when the program is killed.
    shmctl(server->segment.shmid, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return nullptr;
    server->segment.shmaddr = server->image->data = static_cast<char*>(memory);
    // Where the server can draw from the shared memory itself, nothing needs copying into a
    // pixmap of its own first; such a pixmap could be drawn into, so the server must be
    // able to write the memory.
    int major = 0, minor = 0;
    Bool sharedPixmaps = False;
    server->pixmapShared = XShmQueryVersion(display, &major, &minor, &sharedPixmaps) &&
                           sharedPixmaps && XShmPixmapFormat(display) == ZPixmap;
    server->segment.readOnly = server->pixmapShared ? False : True;

    FailuresNoted failures(display);
    server->attached = XShmAttach(display, &server->segment);
    const auto wide = static_cast<unsigned>(width), high = static_cast<unsigned>(height);
    server->pixmap = server->pixmapShared
                         ? XShmCreatePixmap(display, server->window, server->image->data,
                                            &server->segment, wide, high, 24)
                         : XCreatePixmap(display, server->window, wide, high, 24);
    server->receipt = XCreatePixmap(display, server->window, 1, 1, 24);
    server->gc = XCreateGC(display, server->pixmap, 0, nullptr);
    server->source = XRenderCreatePicture(display, server->pixmap, pictureFormat, 0, nullptr);
    server->target = XRenderCreatePicture(display, server->window, windowFormat, 0, nullptr);
    XRenderSetPictureFilter(display, server->source, FilterNearest, nullptr, 0);
    // A display on another machine shares no memory with this one: the attach fails there.
    if (failures.any() || !server->attached) return nullptr;
    return std::unique_ptr<X11ScaledPicture>(new X11ScaledPicture(std::move(server)));
}

WindowPixels X11ScaledPicture::pixels() {
    // A pump of events between frames has taken the completion in by now, unless the server
    // is slow or nothing pumped: then the program waits for the server here. (Request numbers
    // wrap around; their difference does not.)
    Server& s = *server_;
    if (static_cast<long>(LastKnownRequestProcessed(s.display) - s.receiptRequest) < 0)
        XSync(s.display, False);
    return {reinterpret_cast<uint8_t*>(s.image->data),
            static_cast<size_t>(s.image->bytes_per_line)};
}

void X11ScaledPicture::layOut(int scale, int offsetX, int offsetY, int windowWidth,
                              int windowHeight) {
    Server& s = *server_;
    s.scale = scale;
    s.offsetX = offsetX;
    s.offsetY = offsetY;
    s.windowWidth = windowWidth;
    s.windowHeight = windowHeight;
    const auto step = static_cast<XFixed>(fixedPointReciprocal(scale));
    XTransform transform{{{step, 0, 0}, {0, step, 0}, {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(s.display, s.source, &transform);
}

void X11ScaledPicture::show(const std::vector<WindowArea>& areas, bool borders) {
    Server& s = *server_;
    for (const WindowArea& area : areas) {
        if (!s.pixmapShared) {
            XShmPutImage(s.display, s.pixmap, s.gc, s.image, area.x, area.y, area.x, area.y,
                         static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                         False);
        }
        // The transform takes window pixels to picture pixels from the picture's corner.
        XRenderComposite(s.display, PictOpSrc, s.source, None, s.target, area.x * s.scale,
                         area.y * s.scale, 0, 0, s.offsetX + area.x * s.scale,
                         s.offsetY + area.y * s.scale, static_cast<unsigned>(area.width * s.scale),
                         static_cast<unsigned>(area.height * s.scale));
    }
    if (borders) {
        const int right = s.offsetX + static_cast<int>(s.image->width) * s.scale;
        const int bottom = s.offsetY + static_cast<int>(s.image->height) * s.scale;
        auto strip = [](int x1, int y1, int x2, int y2) {
            return XRectangle{static_cast<short>(x1), static_cast<short>(y1),
                              static_cast<unsigned short>(std::max(0, x2 - x1)),
                              static_cast<unsigned short>(std::max(0, y2 - y1))};
        };
        const XRectangle strips[] = {
            strip(0, 0, s.windowWidth, s.offsetY), strip(0, bottom, s.windowWidth, s.windowHeight),
            strip(0, s.offsetY, s.offsetX, bottom), strip(right, s.offsetY, s.windowWidth, bottom)};
        const XRenderColor black{0, 0, 0, 0xffff};
        XRenderFillRectangles(s.display, PictOpSrc, s.target, &black, strips, 4);
    }
    // Until the server has read the picture it must not be written again (pixels); a wait
    // for its answer here would cost a round trip a frame.
    s.receiptRequest = NextRequest(s.display);
    XShmPutImage(s.display, s.receipt, s.gc, s.image, 0, 0, 0, 0, 1, 1, True);
    XFlush(s.display);
}

#else

struct X11ScaledPicture::Server {};

std::unique_ptr<X11ScaledPicture> X11ScaledPicture::make(SDL_Window*, int, int) {
    return nullptr;
}
WindowPixels X11ScaledPicture::pixels() {
    return {};
}
void X11ScaledPicture::layOut(int, int, int, int, int) {}
void X11ScaledPicture::show(const std::vector<WindowArea>&, bool) {}

#endif

X11ScaledPicture::X11ScaledPicture(std::unique_ptr<Server> server) : server_(std::move(server)) {}
X11ScaledPicture::~X11ScaledPicture() = default;

}  // namespace vld
