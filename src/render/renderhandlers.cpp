// Page composition and the zone drawing.
#include "app/form1.h"

// TODO: composition and zones.
void Form1::target() {}
void Form1::zones() {}
