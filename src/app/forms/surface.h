#pragma once
// A persistent drawing surface in logical pixels: a background colour, a background picture
// and everything drawn on it. Knows nothing of widgets; a PictureBox shows one.

#include "forms/colors.h"

#include <QFont>
#include <QImage>
#include <QSize>

namespace forms {

enum FillStyle {
    FillSolid = 0,
    FillTransparent = 1,
    FillHorizontal = 2,
    FillVertical = 3,
    FillUpwardDiagonal = 4,   // lines rising to the right, "/"
    FillDownwardDiagonal = 5, // "\"
    FillCross = 6,
    FillDiagonalCross = 7,
};

enum DrawStyle { DrawSolid = 0, DrawInvisible = 5 };
enum DrawMode { DrawCopyPen = 13 };

class Surface {
public:
    // scale: backing pixels per logical pixel (1 today; higher renders sharper).
    explicit Surface(QSize logicalSize = {}, OleColor back = 0xFFFFFF, qreal scale = 1.0);

    // ScaleWidth / ScaleHeight.
    QSize size() const { return m_size; }
    // Keeps what is drawn at the top-left; new area takes the background colour.
    void resize(QSize logicalSize);

    OleColor BackColor() const { return m_back; }
    void SetBackColor(OleColor color);

    // The background picture, drawn at the top-left at its own size under the drawing.
    // Setting it starts the drawing afresh, as Cls does.
    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    // The background plus all drawing; a copy, which later drawing leaves alone.
    QImage Image() const { return m_image; }
    // Clears the drawing back to the background colour and picture.
    void Cls();

    // The whole picture, or its source rectangle, stretched into the destination (smooth).
    // Parts of a source rectangle outside the picture come out in the background colour.
    void PaintPicture(const QImage &picture, double x1, double y1, double w1, double h1);
    void PaintPicture(const QImage &picture, double x1, double y1, double w1, double h1, double x2,
                      double y2, double w2, double h2);

    // An outline of DrawWidth pixels centred on radius r, filled per FillStyle/FillColor.
    void Circle(double x, double y, double r, OleColor color);

    // Text with its top-left corner at (CurrentX, CurrentY) in ForeColor, no background;
    // afterwards CurrentX is 0 and CurrentY one line further down.
    void Print(const QString &text);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;

    // Drawing settings, with the defaults of a new picture box.
    int DrawWidth = 1;
    int DrawStyle = DrawSolid;
    int DrawMode = DrawCopyPen;
    int FillStyle = FillTransparent;
    OleColor FillColor = 0;
    OleColor ForeColor = 0;
    float CurrentX = 0;
    float CurrentY = 0;
    // The surface's font, sized in points.
    QFont Font;
    // Font as text is drawn in it: the point size converted to pixels at the screen's DPI
    // (36 points are 48 pixels at 96 DPI).
    QFont drawingFont() const;

private:
    void repaintBackground();

    QSize m_size;
    OleColor m_back;
    qreal m_scale;
    QImage m_picture;
    QImage m_image;
};

// The brush for a fill style, or Qt::NoBrush for transparent.
Qt::BrushStyle brushStyleFor(int fillStyle);

} // namespace forms
