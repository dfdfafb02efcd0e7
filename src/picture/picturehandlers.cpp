// Handlers of the picture chooser and the loading of the chosen picture.
#include "app/form1.h"

#include "forms/runtime.h"
#include "picture/dirlist.h"
#include "picture/drivelist.h"
#include "picture/filelist.h"
#include "picture/foldermessage.h"
#include "picture/pictureloader.h"

#include <QDir>

namespace {

// The combo's own text until an entry is picked; OK and lpic test for it.
QString builtInImages()
{
    return QStringLiteral("Built-in images");
}

// Built-in picture i of the combo's list is bitmap 117 + i.
constexpr int kFirstHeadBitmap = 117;

void reportUnloadedPicture(Form1 &form, const QString &error)
{
    form.dialogs().MsgBox(&form, error, forms::MsgCritical, QStringLiteral("Picture not loaded"));
}

} // namespace

void Form1::Drive1_Change()
{
    QString error;
    if (!Dir1->SetPath(Drive1->Drive(), &error))
        picture::reportUnreadableFolder(*this, error);
}

void Form1::Dir1_Change()
{
    // Without drive letters, opening a folder can step onto another volume (a mount point).
    Drive1->showVolumeOf(Dir1->Path());
    QString error;
    if (File1->SetPath(Dir1->Path(), &error))
        return;
    // The folder list read this folder a moment ago, so it changed since; take the folder list
    // back to where the file list still is. Once only: that folder may have gone too.
    static bool goingBack = false;
    if (!goingBack) {
        goingBack = true;
        Dir1->SetPath(File1->Path());
        goingBack = false;
    }
    picture::reportUnreadableFolder(*this, error);
}

void Form1::File1_Click()
{
    const int index = File1->ListIndex();
    if (index < 0)
        return;
    Command4->SetEnabled(false);
    const QString folder = Dir1->Path();
    const QString separator =
        folder.endsWith(QDir::separator()) ? QString() : QString(QDir::separator());
    Text3->setText(folder + separator + File1->List(index));
    const picture::LoadedPicture loaded = picture::loadPictureFile(Text3->text());
    if (!loaded.ok()) {
        reportUnloadedPicture(*this, loaded.error);
        return;
    }
    Image4->SetPicture(loaded.image);
    Command4->SetEnabled(true);
}

void Form1::File1_DblClick()
{
    if (File1->ListIndex() < 0)
        return;
    File1_Click();
    // A file that did not load left OK disabled; the user stays on the chooser to pick another.
    if (Command4->Enabled())
        Command4_Click();
}

void Form1::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    if (index < 0)
        return;
    resid = std::int16_t(kFirstHeadBitmap + index);
    Image4->SetPicture(forms::LoadResPicture(resid));
    Text3->setText(QString());
    Command4->SetEnabled(true);
}

void Form1::Command4_Click()
{
    // Through page 4, which loads the picture, to the framing page.
    auto moveOn = [this] {
        Frame4->SetVisible(false);
        Command1->SetEnabled(true);
        Command1_Click();
        Command1_Click();
    };
    if (!Text3->text().isEmpty())
        moveOn();
    if (Combo1->currentText() != builtInImages() && Text3->text().isEmpty())
        moveOn();
}

void Form1::Image4_Click()
{
    // Armed only by a completed framing, and used once.
    if (cropped != -1)
        return;
    cropped = 0;
    Image3->SetPicture(Image4->Picture());
    Picture2->Cls();
    Image3->SetVisible(true);
    page = 5;
    order();
}

void Form1::lpic()
{
    const QString path = Text3->text();
    const bool builtInChosen = Combo1->currentText() != builtInImages();
    if (!path.isEmpty()) {
        const picture::LoadedPicture loaded = picture::loadPictureFile(path);
        if (!loaded.ok()) {
            // The work area keeps what it showed; the framing page follows as usual.
            reportUnloadedPicture(*this, loaded.error);
            return;
        }
        Image3->SetPicture(loaded.image);
        Picture2->Cls();
        Image3->SetVisible(true);
    }
    if (!builtInChosen && path.isEmpty())
        Picture2->Cls();
    if (builtInChosen && path.isEmpty()) {
        Image3->SetPicture(forms::LoadResPicture(resid));
        Picture2->Cls();
        Image3->SetVisible(true);
    }
}
