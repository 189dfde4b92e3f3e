// The least an SDL2 program does to show a 640 x 480 window: start SDL's video, open the window,
// paint its surface once, then wait for events until it is closed or told to end (SDL turns
// SIGTERM into a quit event). The start-up benchmark times the editor's first window beside this
// one's.

#include <SDL.h>

int main(int, char**) {
    // A surface without OpenGL, as the editor's: otherwise SDL maps a first window, drops it and
    // makes another for OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    if (!window) return 1;
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window);
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
