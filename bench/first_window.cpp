// Starts a program (its input and output on /dev/null) and prints its pid and the milliseconds
// until it maps its first top-level window on the X display, then leaves it running:
//   veldamor_first_window COMMAND [ARGUMENT...]   prints "PID MS" ("PID -" after 10 s without)
// The map is seen as the X server reports it, so no polling interval blurs the figure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// A window may be gone by the time it is asked about (SDL maps and drops a window of its own while
// it starts): that is no reason to stop timing.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// The pid a window's owner put on it (_NET_WM_PID), or -1.
long windowPid(Display* display, Window window) {
    Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data && count == 1 && format == 32) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: veldamor_first_window COMMAND [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "veldamor_first_window: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    // Told of every window mapped on the root from before the program starts.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const Clock::time_point began = Clock::now();
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        close(ConnectionNumber(display));
        // What the program prints is not this timer's output.
        int quiet = open("/dev/null", O_RDWR);
        for (int stream = 0; stream <= 2; ++stream) dup2(quiet, stream);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const Clock::time_point deadline = began + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            // A window of some other client (a message box of another program) is not ours.
            long owner = windowPid(display, event.xmap.window);
            if (owner != -1 && owner != child) continue;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
            std::printf("%d %lld\n", static_cast<int>(child), static_cast<long long>(ms.count()));
            return 0;
        }
        pollfd x{ConnectionNumber(display), POLLIN, 0};
        poll(&x, 1, 50);
    }
    std::printf("%d -\n", static_cast<int>(child));
    return 0;
}
