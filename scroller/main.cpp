// scroller: the picture scroller. Its VGA emulation and scroll come with their own work; until
// then it ends at once, as on a machine without a suitable adapter.

#include <cstdio>

int main() {
    std::puts("Sorry - You need a 256k VGA adaptor.");
    return 1;
}
