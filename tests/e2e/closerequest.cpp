// tessimo-closerequest WINDOW: asks an X window to close the way a window manager's close box
// does, with a WM_DELETE_WINDOW message; the window stays unless its program agrees.
// Exit status 0 when the message was sent, 1 when the window or the display is missing.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_failed = false;

int rememberError(Display*, XErrorEvent*)
{
    g_failed = true;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage : tessimo-closerequest WINDOW\n");
        return 1;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (window == 0 || *end != '\0') {
        std::fprintf(stderr, "tessimo-closerequest : fenêtre invalide « %s »\n", argv[1]);
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tessimo-closerequest : pas d'écran X\n");
        return 1;
    }
    XSetErrorHandler(rememberError);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    if (g_failed)
        std::fprintf(stderr, "tessimo-closerequest : la fenêtre %s n'existe pas\n", argv[1]);
    return g_failed ? 1 : 0;
}
