#pragma once
// The wizard's one window: its controls, the state the handlers share, and the handlers.
// Handlers are members so they share the state and the controls; each subsystem defines
// its own handlers in its own folder (src/design, src/picture, src/framing, src/render,
// src/print), the page walk lives in src/app.

#include "forms/control.h"
#include "forms/dialogs.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/shapecircle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>
#include <random>
#include <memory>
#include <optional>

namespace picture {
class DriveList;
class DirList;
class FileList;
} // namespace picture

namespace print {
class PrinterAccess;
} // namespace print

using Frame = forms::Control<QGroupBox>;
using CommandButton = forms::Control<QPushButton>;
using TextBox = forms::Control<QLineEdit>;
using ListBox = forms::Control<QListWidget>;
using ComboBox = forms::Control<QComboBox>;
using VScrollBar = forms::Control<QScrollBar>;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // What tests may put in place of the real services; the program passes none.
    struct Services {
        std::shared_ptr<forms::Dialogs> dialogs;       // default: real Qt dialogs
        std::optional<unsigned> randomSeed;            // default: seconds since midnight
        std::shared_ptr<print::PrinterAccess> printer; // default: the system's default printer
    };

    explicit Form1(Services services = {});
    ~Form1() override;

    // ---- Controls, in the order they are created (bottom of the stacking first) ----
    forms::PictureBox *Picture3 = nullptr;
    forms::PictureBox *Picture2 = nullptr;
    Frame *Frame4 = nullptr;
    ComboBox *Combo1 = nullptr;
    TextBox *Text3 = nullptr;
    picture::DirList *Dir1 = nullptr;
    CommandButton *Command4 = nullptr;
    picture::DriveList *Drive1 = nullptr;
    picture::FileList *File1 = nullptr;
    forms::ImageBox *Image4 = nullptr;
    Frame *Frame3 = nullptr;
    forms::Label *Label2 = nullptr;
    CommandButton *Command3 = nullptr;
    Frame *Frame2 = nullptr;
    ListBox *List1 = nullptr;
    VScrollBar *VScroll2 = nullptr;
    TextBox *Text2 = nullptr;
    forms::ImageBox *Image2 = nullptr;
    forms::Label *Label1 = nullptr;
    Frame *Frame1 = nullptr;
    VScrollBar *VScroll1 = nullptr;
    TextBox *Text1 = nullptr;
    forms::ImageBox *Image1 = nullptr;
    CommandButton *Command2 = nullptr;
    CommandButton *Command1 = nullptr;
    forms::PictureBox *Picture1 = nullptr;
    forms::ShapeCircle *Shape2 = nullptr;
    forms::ImageBox *Image3 = nullptr;
    forms::ImageBox *Image5 = nullptr;

    // ---- Module state ----
    std::int16_t zval[8][8] = {}; // zone scores: (zone count - 1, zone index)
    std::int16_t page = 0;        // current wizard page, -1 to 9
    std::int16_t dragging = 0;    // -1 while a framing drag is in progress
    std::int16_t resid = 0;       // resource id of the built-in picture chosen last
    float tppx = 0;               // screen twips per pixel, horizontal
    float tppy = 0;               // and vertical
    float cx = 0;                 // framing circle centre, client-area twips
    float cy = 0;
    std::uint32_t zcolor[11] = {}; // zone colours, 0x00BBGGRR
    std::int16_t zfill[11] = {};   // zone fill styles
    std::int16_t cropped = 0;      // -1 after a completed framing

    // ---- Window properties ----
    int MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int pointer);
    // The window's background picture (start-up clears it).
    void SetPicture(const QImage &picture);
    forms::Dialogs &dialogs() { return *m_services.dialogs; }
    print::PrinterAccess &printer();

    // The runtime's random generator: seeded once at start-up, u uniform in [0, 1).
    void Randomize(unsigned seed) { m_random.seed(seed); }
    float Rnd();

    // ---- Start-up and the page walk (src/app) ----
    void Form_Load();
    void Command1_Click(); // Next
    void Command2_Click(); // Back
    void order();          // lays out the page given by `page`
    void Picture2_MouseDown(int button, int shift, float x, float y);

    // ---- Target design settings (src/design) ----
    void VScroll1_Change();
    void VScroll2_Change();
    void List1_Click();
    void refillZoneList(); // the zone list refill shared by VScroll2_Change and List1_Click

    // ---- Head picture source (src/picture) ----
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void Combo1_Click();
    void Command4_Click(); // OK
    void Image4_Click();
    void lpic();

    // ---- Head framing (src/framing) ----
    void Image5_MouseDown(int button, int shift, float x, float y);
    void Image5_MouseMove(int button, int shift, float x, float y);
    void Image5_MouseUp(int button, int shift, float x, float y);

    // ---- Target rendering (src/render) ----
    void target();
    void zones();

    // ---- Printing (src/print) ----
    void Command3_Click(); // Print

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void connectHandlers();

    Services m_services;
    std::mt19937 m_random;
    int m_mousePointer = 0;
    QImage m_picture;
};
