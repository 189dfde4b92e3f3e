#pragma once

// The browser as the web machine sees it, for a build on the host: every call into the page
// becomes an ordinary function that tests/web_page/web_page.cpp answers like the page would.

#define EMSCRIPTEN_KEEPALIVE
#define EM_JS(ret, name, params, ...) extern "C" ret name params;
#define EM_ASYNC_JS(ret, name, params, ...) extern "C" ret name params;
// The machine's one inline question to the page is how many keys wait.
#define EM_ASM_INT(...) vldKeysWaiting()

extern "C" double emscripten_get_now();
extern "C" void emscripten_sleep(unsigned ms);
extern "C" int vldKeysWaiting();
