// Handlers of the picture chooser and the loading of the chosen picture.
#include "app/form1.h"

// TODO: browsing, the built-in list, OK, the thumbnail shortcut and loading.
void Form1::Drive1_Change() {}
void Form1::Dir1_Change() {}
void Form1::File1_Click() {}
void Form1::File1_DblClick() {}
void Form1::Combo1_Click() {}
void Form1::Command4_Click() {}
void Form1::Image4_Click() {}
void Form1::lpic() {}
