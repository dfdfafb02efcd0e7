#pragma once
// An image control: shows its picture, stretched to its box, and reports mouse events in twips.

#include "forms/graphicalcontrol.h"

#include <QImage>
#include <QWidget>

namespace forms {

class ImageBox : public QWidget, public GraphicalControl {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent);

    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; X, Y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    bool m_pressedInside = false;
};

} // namespace forms
