#pragma once
// A user's mouse over the mask overlay. Events go in through the window, as the platform
// delivers them, so Qt picks the receiving control, grabs the mouse on a press and keeps
// sending the drag to the overlay when the pointer leaves it.

#include "app/form1.h"

#include <QTest>
#include <QWindow>

class OverlayMouse {
public:
    explicit OverlayMouse(Form1 &form) : m_form(form) {}

    // Positions are in pixels from the overlay's top-left corner; they may lie outside it.
    void press(QPoint overlayPixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window(), button, {}, toWindow(overlayPixel));
    }
    void move(QPoint overlayPixel) { QTest::mouseMove(window(), toWindow(overlayPixel)); }
    void release(QPoint overlayPixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), button, {}, toWindow(overlayPixel));
    }
    // Press, move and release: one framing.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        move(to);
        release(to, button);
    }

private:
    QWindow *window() const { return m_form.windowHandle(); }
    QPoint toWindow(QPoint overlayPixel) const
    {
        return m_form.Image5->mapTo(&m_form, overlayPixel);
    }

    Form1 &m_form;
};
