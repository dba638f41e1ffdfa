/* Enthalpy of steam from the water and steam library, called from C.
   Build from any directory, with KX_ROOT the repository's folder:

     cc "$KX_ROOT/examples/steam.c" -I"$KX_ROOT" -L"$KX_ROOT/build/lib" -lKX_WS_IF97_400 \
        -Wl,-rpath,"$KX_ROOT/build/lib" -o steam && ./steam
*/
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"

#include <stdio.h>

/* The library's messages are Windows-1252; the terminal wants UTF-8. Bytes
   below 0x80 are ASCII, 0xA0 to 0xFF are the code points of the same value
   (the degree sign is 0xB0), and 0x80 to 0x9F carry the typographic marks
   below (0 where the code page defines none). */
static const unsigned short high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

/* Writes the length-prefixed message as UTF-8. */
static void print_message(const unsigned char *msg) {
    int i;
    for (i = 1; i <= msg[0]; ++i) {
        unsigned c = msg[i];
        if (c >= 0x80 && c < 0xA0) c = high[c - 0x80] ? high[c - 0x80] : '?';
        if (c < 0x80) {
            putchar((int)c);
        } else if (c < 0x800) {
            putchar((int)(0xC0 | (c >> 6)));
            putchar((int)(0x80 | (c & 0x3F)));
        } else {
            putchar((int)(0xE0 | (c >> 12)));
            putchar((int)(0x80 | ((c >> 6) & 0x3F)));
            putchar((int)(0x80 | (c & 0x3F)));
        }
    }
}

int main(void) {
    static const double states[2][2] = {{10.0, 200.0}, {10.0, 2100.0}}; /* bar(a), deg C */
    int i;
    for (i = 0; i < 2; ++i) {
        unsigned char msg[256]; /* length byte + up to 255 characters */
        int32_t code;
        const double h = KX_WS_IF97_HPT_(states[i][0], states[i][1], msg, 255, &code);
        if (code == 0) {
            printf("h = %.4f kJ/kg\n", h);
        } else {
            printf("code %d: ", (int)code);
            print_message(msg);
            putchar('\n');
        }
    }
    return 0;
}
