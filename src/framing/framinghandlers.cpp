// Handlers of the framing circle and the crop.
#include "app/form1.h"

// TODO: the circle selector and the crop.
void Form1::Image5_MouseDown(int, int, float, float) {}
void Form1::Image5_MouseMove(int, int, float, float) {}
void Form1::Image5_MouseUp(int, int, float, float) {}
