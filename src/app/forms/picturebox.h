#pragma once
// A picture box: a persistent surface in pixels inside a 2-pixel sunken border.

#include "forms/control.h"
#include "forms/surface.h"

#include <QFrame>

namespace forms {

class PictureBox : public QFrame, public ControlBase {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit PictureBox(QWidget *parent);

    // The drawing surface (ScaleMode pixels, AutoRedraw on); its size follows the control's.
    Surface &surface() { return m_surface; }
    const Surface &surface() const { return m_surface; }

    int ScaleWidth() const { return m_surface.size().width(); }
    int ScaleHeight() const { return m_surface.size().height(); }

    // Convenience forwards for the handlers, which read like the steps they implement.
    QImage Picture() const { return m_surface.Picture(); }
    void SetPicture(const QImage &picture);
    QImage Image() const { return m_surface.Image(); }
    void Cls();
    // Call after drawing through surface() so the widget shows it.
    void refresh() { update(); }

signals:
    void MouseDown(int button, int shift, float x, float y);

protected:
    void placeChanged() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Surface m_surface;
};

} // namespace forms
