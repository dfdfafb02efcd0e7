// Handlers of the size and zone-count selectors and the zone value editor.
#include "app/form1.h"

// TODO: the selectors and the zone value editor.
void Form1::VScroll1_Change() {}
void Form1::VScroll2_Change() {}
void Form1::List1_Click() {}
void Form1::refillZoneList() {}
