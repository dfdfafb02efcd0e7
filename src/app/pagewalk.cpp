// The page walk: Next, Back and the layout of each page.
#include "app/form1.h"

#include "forms/runtime.h"

void Form1::Command1_Click()
{
    // The page stops at 9, but order() runs either way and applies the current layout again.
    if (page < 9)
        ++page;
    order();
}

void Form1::Command2_Click()
{
    // On pages -1 and 0 the number stays as it is and only the layout is repeated.
    if (page > 0)
        --page;
    // Back from page 5 gives 4, which stands. From 6 or 7 the decrement gives 5 or 6, and both
    // drop to 3, the image selection, so the framing and composition pages are not re-entered
    // directly.
    if (page > 4)
        page = 3;
    order();
}

// Each case sets only some of the controls, and the rest keep the state of whichever page was
// shown before. Since a page can be reached from either side, a case also has to undo what the
// following page changed. Check both directions before moving or dropping a line.
void Form1::order()
{
    switch (page) {
    case -1:
        Frame1->SetEnabled(false);
        Frame1->SetVisible(false);
        Frame2->SetVisible(false);
        List1->SetVisible(false);
        Label1->SetVisible(false);
        Label2->SetCaption(QStringLiteral(
            "Welcome to the Pellmark Wizard.  This wizard will guide you through a process for "
            "designing and printing out a shooting target from your own 'head' images.  Click "
            "Next to go on."));
        break;
    case 0:
        Frame1->SetEnabled(true);
        Frame2->SetEnabled(false);
        Frame1->SetVisible(true);
        // There is no earlier page to go back to; page 1 enables the button again.
        Command2->SetEnabled(false);
        Label2->SetCaption(QStringLiteral(
            "Use the vertical scrollbars under 'Size' to select the size of the bullseye image in "
            "inches.  The white space represents one letter size sheet of paper.  Click Next to "
            "continue."));
        break;
    case 1:
        // The enabled frame follows the page: Frame1 on page 0, Frame2 on pages 1 and 2, Frame4 on
        // page 3.
        Frame1->SetEnabled(false);
        Frame2->SetEnabled(true);
        Frame2->SetVisible(true);
        Command2->SetEnabled(true);
        VScroll2->SetEnabled(true);
        // Needed after Back from page 2, which enables the list for editing.
        List1->SetEnabled(false);
        Label2->SetCaption(QStringLiteral(
            "Use the vertical scrollbars under 'Zones' to select the number of target zones there "
            "are in your target.  Click Next to continue."));
        break;
    case 2:
        // A change of this scrollbar refills List1 from another row of zval, so the zone count is
        // held while values are edited.
        VScroll2->SetEnabled(false);
        List1->SetEnabled(true);
        Frame2->SetEnabled(true);
        // Page 3 greys this button, so arriving here by Back has to restore it.
        Command1->SetEnabled(true);
        Label2->SetCaption(QStringLiteral(
            "Edit the zone values by clicking on items in the list box in the Zone frame.  A "
            "dialog will appear to allow you to change the values.  Repeat with all zones you "
            "wish to modify.  Click Next when all the zone values you wish to modify have been "
            "edited."));
        Frame4->SetEnabled(false);
        List1->SetVisible(true);
        Label1->SetVisible(true);
        Label1->SetCaption(QStringLiteral("Zone   Value"));
        // Drops the mark that Image5_MouseUp sets after a crop.
        cropped = 0;
        break;
    case 3:
        List1->SetEnabled(false);
        Frame2->SetEnabled(false);
        Frame4->SetVisible(true);
        Frame4->SetEnabled(true);
        // Within order(), cases 2, 5 and 6 enable this button again.
        Command1->SetEnabled(false);
        Command4->SetEnabled(false);
        Picture1->SetVisible(false);
        Image3->SetVisible(false);
        Label2->SetCaption(QStringLiteral(
            "Select an image of a head using the dialog above.  Alternately you can select a "
            "built-in image using the combination list box above the directory list.  Click OK "
            "once the image is selected."));
        break;
    case 4:
        // Besides this call the case only hides Picture1, so it sets no caption or buttons itself.
        // After Back from page 5, a press on Image5 makes page 5 current again.
        lpic();
        Picture1->SetVisible(false);
        break;
    case 5:
        Frame4->SetVisible(false);
        Image3->SetVisible(true);
        Image5->SetVisible(true);
        Picture1->SetVisible(false);
        // Image5 must lie above Image3: its mouse handlers draw the circle over the picture
        // beneath.
        Image5->ZOrder(0);
        Image3->ZOrder(1);
        Command3->SetVisible(false);
        // Restores the position and width that page 6 changes, for a second pass through the walk.
        // At 15 twips per pixel the widths are 265 pixels here and 212 there.
        Image3->SetLeft(120);
        Image3->SetWidth(3975);
        Command1->SetEnabled(true);
        Label2->SetCaption(QStringLiteral(
            "Click on the target zone (between the eyes) and hold the mouse button down.  Move "
            "the mouse diagonally in any direction.  A circle will follow your mouse movement.  "
            "Release the mouse when the head best fits within the circle.  Use Back once if you "
            "need to restart the target selection process.  Back twice to load a different "
            "file.  Click Next to continue."));
        break;
    case 6:
        // Both buttons are greyed before DoEvents, because a click handled there could change the
        // page and enter order() again ahead of the composition.
        Command1->SetEnabled(false);
        Command2->SetEnabled(false);
        SetMousePointer(forms::PointerHourglass);
        // Let the hourglass and the greyed buttons show before the long composition.
        forms::DoEvents();
        target();
        // Pointer and buttons come back only after target() has returned.
        SetMousePointer(forms::PointerDefault);
        Label2->SetCaption(QStringLiteral(
            "A preview is displayed above. Click Next to draw in the zones.  Click print to "
            "print this as is to the printer."));
        Command3->SetVisible(true);
        Command3->SetEnabled(true);
        Command2->SetEnabled(true);
        Command1->SetEnabled(true);
        Image3->SetWidth(3180);
        Image3->SetLeft(397);
        Picture1->SetPicture(QImage());
        break;
    case 7:
        zones();
        Label2->SetCaption(QStringLiteral(
            "Above is a coarse preview of the target.  Click Print to print the target to your "
            "default printer or Back to change your selections."));
        // Ends the walk for the user here; Command1_Click by itself would count on up to 9.
        Command1->SetEnabled(false);
        break;
    default:
        break; // pages 8 and 9 have no layout
    }
}
