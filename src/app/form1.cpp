/*
 * Builds the wizard's main window in code and ties its controls to the form's event handlers. The
 * constructor fixes the order: createControls makes all the widgets, connectHandlers links their
 * signals, and Form_Load runs last, when both are in place. Values set during creation therefore
 * reach no handler. The pages share one window, so many controls overlap or start hidden or
 * disabled. The window can also carry a picture of its own, which SetPicture stores and paintEvent
 * draws behind the controls.
 */
#include "app/form1.h"

#include "app/maskpicture.h"
#include "forms/colors.h"
#include "forms/desktophints.h"
#include "forms/runtime.h"
#include "forms/units.h"
#include "icons/programicon.h"
#include "picture/dirlist.h"
#include "picture/drivelist.h"
#include "picture/filelist.h"
#include "picture/foldermessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

using forms::OleColor;

namespace {

// OLE colours keep red in the lowest byte, the reverse of the usual RGB notation: 0x0000C0 is a
// dark red and 0x800000 a dark blue. These three greys read the same either way.
constexpr OleColor kGrey = 0x808080;
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kSilver = 0xC0C0C0;

// A font with every attribute set, so a control never inherits its frame's caption font.
QFont font(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(false);
    return f;
}

QFont comic(double points, bool bold = false)
{
    return font(QStringLiteral("Comic Sans MS"), points, bold);
}

// The runtime's default font, for the window and the controls that set none.
QFont defaultFont()
{
    return font(QApplication::font().family(), 8, false);
}

// Sets three palette roles because widgets differ in the one they paint with: plain ones use
// Window, text boxes and lists Base, buttons Button. Auto-fill is needed because a plain child
// widget otherwise lets its parent show through.
void setBackground(QWidget *w, OleColor color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, forms::toQColor(color));
    p.setColor(QPalette::Base, forms::toQColor(color));
    p.setColor(QPalette::Button, forms::toQColor(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Works on the widget's current palette and changes only the text roles, so it can be called
// before or after setBackground.
void setTextColor(QWidget *w, OleColor color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, forms::toQColor(color));
    p.setColor(QPalette::WindowText, forms::toQColor(color));
    w->setPalette(p);
}

// Added to Combo1 in this order, so an entry's position is its row number there. Inserting one in
// the middle shifts the rows of all that follow.
const char *const kBuiltInCaptions[] = {
    "Alien", "Bear",  "Pirate", "Bunny", "Deer",   "Elk",  "Zombie",           "Kitten",
    "Puppy", "Clown", "Cowboy", "Robot", "Viking", "Ogre", "Just white space",
};

} // namespace

Form1::Form1(Services services) : m_services(std::move(services))
{
    // A caller may pass its own dialogs; the Qt ones are used only when none are given.
    if (!m_services.dialogs)
        m_services.dialogs = std::make_shared<forms::QtDialogs>();
    createControls();
    connectHandlers();
    forms::skipTaskbar(this);
    Form_Load();
}

Form1::~Form1() = default;

// Each control is owned by its Qt parent, so the member pointers are never deleted by hand. Among
// siblings, the one created later lies on top, which makes the order of creation matter where
// controls overlap.
void Form1::createControls()
{
    setWindowTitle(QStringLiteral("The Pellmark Wizard 1.0"));
    // A tool window: thin caption, no minimise or maximise, no taskbar entry; still resizable.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setFont(defaultFont());
    setBackground(this, kGrey);
    // Positions and sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips,
    // so the 5820 x 5805 window is 388 x 387 pixels.
    setGeometry(forms::twipsToPixelsX(750), forms::twipsToPixelsY(645), forms::twipsToPixelsX(5820),
                forms::twipsToPixelsY(5805));

    auto pictureBox = [this](float l, float t, float w, float h) {
        auto *p = new forms::PictureBox(this);
        p->Move(l, t, w, h);
        p->surface().SetBackColor(kWhite);
        p->SetVisible(false);
        return p;
    };
    auto frame = [](QWidget *parent, const QString &caption, float l, float t, float w, float h) {
        auto *f = new Frame(parent);
        f->setTitle(caption);
        f->setFont(comic(9.75, true));
        setBackground(f, kGrey);
        f->Move(l, t, w, h);
        return f;
    };
    auto button = [](QWidget *parent, const QString &caption, float l, float t, float w, float h,
                     double points) {
        auto *b = new CommandButton(parent);
        b->setText(caption);
        b->setFont(comic(points, true));
        b->Move(l, t, w, h);
        return b;
    };
    auto image = [](QWidget *parent, float l, float t, float w, float h) {
        auto *i = new forms::ImageBox(parent);
        i->SetStretch(true);
        i->Move(l, t, w, h);
        return i;
    };
    auto lockedNumber = [](QWidget *parent, const QString &text, OleColor color, float l, float t,
                           float w, float h) {
        auto *box = new TextBox(parent);
        box->setText(text);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setReadOnly(true);
        box->setFont(comic(12, true));
        setTextColor(box, color);
        box->Move(l, t, w, h);
        return box;
    };
    // The page step equals the single step, so a click in the trough moves the bar no further than
    // a click on an arrow.
    auto scrollBar = [](QWidget *parent, int min, int max, int step, int value) {
        auto *s = new VScrollBar(parent);
        s->setOrientation(Qt::Vertical);
        s->setRange(min, max);
        s->setSingleStep(step);
        s->setPageStep(step);
        s->setValue(value);
        s->Move(120, 240, 255, 375);
        return s;
    };

    // Shapes drawn on this surface get a solid fill and no outline.
    Picture3 = pictureBox(6000, 2280, 975, 1335);
    Picture3->surface().DrawStyle = forms::DrawInvisible;
    Picture3->surface().FillStyle = forms::FillSolid;

    Picture2 = pictureBox(6000, 840, 975, 1215);
    Picture2->SetVisible(true); // right of the client area, so not seen
    Picture2->surface().Font = comic(36, true);

    Frame4 = frame(this, QString(), 120, 120, 3975, 4095);
    Frame4->SetVisible(false);
    // In Qt a disabled frame also disables the controls inside it, and enabling it brings back
    // only those that were not disabled themselves.
    Frame4->SetEnabled(false);

    Combo1 = new ComboBox(Frame4);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    for (const char *caption : kBuiltInCaptions)
        Combo1->addItem(QString::fromUtf8(caption));
    // Adding the first item selects it, so the selection is cleared again. That also empties the
    // edit line, which is why the prompt text is set afterwards.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Built-in images"));
    Combo1->setFont(comic(8.25));
    setBackground(Combo1, kSilver);
    Combo1->Move(2040, 240, 1815, 345);

    Text3 = new TextBox(Frame4);
    Text3->setText(QStringLiteral("Text3"));
    Text3->setFont(defaultFont());
    Text3->Move(3000, 3840, 855, 285);
    Text3->SetVisible(false);

    Dir1 = new picture::DirList(Frame4);
    Dir1->setFont(comic(8.25));
    setBackground(Dir1, kSilver);
    setTextColor(Dir1, 0x000000);
    Dir1->Move(2040, 600, 1815, 2130);

    Command4 = button(Frame4, QStringLiteral("OK"), 3000, 3360, 855, 375, 9.75);
    // Disabled in its own right, so enabling Frame4 does not enable it.
    Command4->SetEnabled(false);

    Drive1 = new picture::DriveList(Frame4);
    Drive1->setFont(comic(9, true));
    Drive1->Move(3000, 2880, 855, 360);

    File1 = new picture::FileList(Frame4);
    File1->SetPattern(QStringLiteral("*.jpg;*.bmp;*.gif;*.wmf;*.emf;*.ico"));
    File1->setFont(comic(8.25));
    setBackground(File1, kSilver);
    File1->Move(120, 240, 1815, 3465);

    Image4 = image(Frame4, 2040, 2880, 855, 975);

    Frame3 = frame(this, QStringLiteral("Instructions"), 120, 4200, 5535, 1455);
    Label2 = new forms::Label(Frame3);
    Label2->setFont(defaultFont());
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(Label2, kGrey);
    setTextColor(Label2, kWhite);
    Label2->Move(120, 300, 5295, 975);
    Label2->SetShrinkToFit(true);

    Command3 = button(this, QStringLiteral("Print"), 4200, 2760, 1455, 375, 12);
    Command3->SetVisible(false);
    Command3->SetEnabled(false);

    Frame2 = frame(this, QStringLiteral("Zones"), 4200, 960, 1455, 1695);
    Frame2->SetEnabled(false);
    List1 = new ListBox(Frame2);
    List1->setFont(defaultFont());
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->addItems({QStringLiteral("1           100"), QStringLiteral("2           75"),
                     QStringLiteral("3           50"), QStringLiteral("4           25")});
    List1->Move(120, 720, 1215, 840);
    List1->SetEnabled(false);
    // Steps of 2 over 0 to 6 give four positions. No handler is connected yet, so Text2 and the
    // four rows of List1 are given matching start values by hand.
    VScroll2 = scrollBar(Frame2, 0, 6, 2, 4);
    Text2 = lockedNumber(Frame2, QStringLiteral("4"), 0x800000, 360, 240, 375, 375);
    Image2 = image(Frame2, 840, 160, 515, 515);
    // Lies over the top of List1, with the same left edge, top and width, so it starts hidden.
    Label1 = new forms::Label(Frame2);
    Label1->setFont(comic(8.25, true));
    setBackground(Label1, kGrey);
    Label1->Move(120, 720, 1215, 255);
    Label1->SetVisible(false);

    Frame1 = frame(this, QStringLiteral("Size"), 4200, 120, 1455, 735);
    Frame1->SetVisible(false);
    // The bar starts at 2 while Text1 starts at 6: its value is not the number shown, and the two
    // must be changed together.
    VScroll1 = scrollBar(Frame1, 2, 7, 1, 2);
    Text1 = lockedNumber(Frame1, QStringLiteral("6"), 0x008000, 360, 240, 375, 375);
    Image1 = image(Frame1, 900, 160, 375, 517);

    Command2 = button(this, QStringLiteral("<< Back"), 4200, 3240, 1455, 375, 12);
    Command2->SetEnabled(false);
    Command1 = button(this, QStringLiteral("Next >>"), 4200, 3720, 1455, 375, 12);

    Picture1 = pictureBox(80, 120, 3975, 4095);

    Shape2 = new forms::ShapeCircle(this);
    Shape2->SetBorderColor(0x0000C0);
    Shape2->SetBorderWidth(2);
    Shape2->SetFillColor(kWhite);
    Shape2->Move(6120, 120, 615, 615);
    Shape2->SetVisible(false);

    Image3 = image(this, 120, 240, 3975, 3975);

    // Has exactly the rectangle of Image3 and is created after it, so the mask lies over the
    // picture and, when visible, receives the mouse in its place.
    Image5 = image(this, 120, 240, 3975, 3975);
    Image5->SetPicture(maskPicture());
    Image5->SetVisible(false);

    const QList<QWidget *> tabOrder = {Picture1, Command1, VScroll1, VScroll2, List1,    Command2,
                                       Frame1,   Text1,    Frame2,   Text2,    Command3, Frame3,
                                       Frame4,   File1,    Drive1,   Command4, Dir1,     Text3,
                                       Combo1,   Picture2, Picture3};
    // Each call places one widget directly after another, so the chain has to be built from front
    // to back.
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Picture1, first in the tab order, is hidden, so the window opens with Next focused.
    Command1->setFocus();
}

// Must run once only: a second run would connect each signal again and call its handler twice.
void Form1::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // valueChanged also fires when code moves the bar to a different value, so setting either bar
    // from code runs its handler.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form1::VScroll2_Change);
    // A click or a keyboard move selects an item; the refill only empties the selection, and
    // the view making an item current on focus-in (after the dialog closes) selects nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    // activated fires only when the user picks an entry, even the current one again; changing the
    // index from code does not trigger it.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Drive1, &picture::DriveList::Change, this, &Form1::Drive1_Change);
    connect(Dir1, &picture::DirList::Change, this, &Form1::Dir1_Change);
    connect(Dir1, &picture::DirList::OpenFailed, this,
            [this](const QString &error) { picture::reportUnreadableFolder(*this, error); });
    connect(File1, &picture::FileList::Click, this, &Form1::File1_Click);
    connect(File1, &picture::FileList::DblClick, this, &Form1::File1_DblClick);
    connect(Image4, &forms::ImageBox::Click, this, &Form1::Image4_Click);
    connect(Image5, &forms::ImageBox::MouseDown, this, &Form1::Image5_MouseDown);
    connect(Image5, &forms::ImageBox::MouseMove, this, &Form1::Image5_MouseMove);
    connect(Image5, &forms::ImageBox::MouseUp, this, &Form1::Image5_MouseUp);
    connect(Picture2, &forms::PictureBox::MouseDown, this, &Form1::Picture2_MouseDown);
}

// Only the hourglass has a cursor of its own here; any other value goes back to the default one,
// though the number itself is still stored.
void Form1::SetMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == forms::PointerHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// A null image removes the picture. The repaint is only scheduled, so several calls in a row may
// end in a single paint.
void Form1::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

// The largest result is 16777215 / 16777216, about 0.99999994. Converting all 32 bits would not
// do: a float rounds 4294967295 up to 4294967296, which gives exactly 1.
float Form1::Rnd()
{
    // 24 random bits give a float in [0, 1) that can never round up to 1.
    return float(m_random() >> 8) * (1.0f / 16777216.0f);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program on any page; nothing is asked or saved.
    event->accept();
    // Needed because Qt does not count a tool window when it decides whether the last window has
    // closed, so the event loop would go on running.
    QCoreApplication::quit();
}

void Form1::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Drawn unscaled from the top left corner; child controls paint themselves over it afterwards.
    painter.drawImage(QPointF(0, 0), m_picture);
}
