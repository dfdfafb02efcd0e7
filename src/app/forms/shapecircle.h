#pragma once
// A circle shape: an outline inscribed in its square, transparent to the mouse.

#include "forms/colors.h"
#include "forms/graphicalcontrol.h"

#include <QWidget>

namespace forms {

class ShapeCircle : public QWidget, public GraphicalControl {
public:
    explicit ShapeCircle(QWidget *parent);

    OleColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(OleColor color);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int pixels);
    OleColor FillColor() const { return m_fillColor; }
    void SetFillColor(OleColor color) { m_fillColor = color; } // no effect while transparent

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OleColor m_borderColor = 0;
    OleColor m_fillColor = 0xFFFFFF;
    int m_borderWidth = 1;
};

} // namespace forms
