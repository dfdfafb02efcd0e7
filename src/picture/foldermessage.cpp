/*
 * Shows the error in a message box, then sets Drive1 from Dir1's path without raising Change.
 */
#include "picture/foldermessage.h"

#include "app/form1.h"
#include "picture/dirlist.h"
#include "picture/drivelist.h"

void picture::reportUnreadableFolder(Form1 &form, const QString &error)
{
    form.dialogs().MsgBox(&form, error, forms::MsgCritical, QStringLiteral("Folder not opened"));
    form.Drive1->showVolumeOf(form.Dir1->Path());
}
