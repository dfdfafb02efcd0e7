#pragma once
// The properties every control shares: a place in twips and its own Visible/Enabled settings.

#include <QWidget>

namespace forms {

class ControlBase {
public:
    explicit ControlBase(QWidget *self) : m_self(self) {}
    virtual ~ControlBase() = default;
    ControlBase(const ControlBase &) = delete;
    ControlBase &operator=(const ControlBase &) = delete;

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    void Move(float left, float top, float width, float height);

    // Read back the control's own setting, not whether its container shows or enables it.
    bool Visible() const { return !m_self->isHidden(); }
    void SetVisible(bool on) { m_self->setVisible(on); }
    bool Enabled() const { return !m_self->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool on) { m_self->setEnabled(on); }

    QWidget *widget() const { return m_self; }

protected:
    // Called after the place changed; the widget already has its new pixel geometry.
    virtual void placeChanged() {}

private:
    void applyPlace();

    QWidget *m_self;
    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
};

// A standard Qt widget with the shared control properties.
template <class W> class Control : public W, public ControlBase {
public:
    explicit Control(QWidget *parent) : W(parent), ControlBase(this) {}
};

} // namespace forms
