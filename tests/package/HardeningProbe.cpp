#include <cstdio>
#include <cstring>

// A buffer on the stack filled from a text known only at run time: the stack protector guards
// this function, and _FORTIFY_SOURCE turns the copy into its checked variant.
int main(int argc, char** argv) {
    char buffer[64];
    std::strcpy(buffer, argv[0]);
    std::puts(buffer);
    return argc > 1 ? buffer[1] : 0;
}
