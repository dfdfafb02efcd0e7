#pragma once
#include "forms/graphicalcontrol.h"

#include <QLabel>

namespace forms {

// A label: text drawn on its container, beneath the container's other controls.
class Label : public QLabel, public GraphicalControl {
public:
    explicit Label(QWidget *parent) : QLabel(parent), GraphicalControl(this) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    // A wrapping label whose box is fixed shows a long caption whole by taking a smaller
    // font, down to a readable minimum, rather than cutting its last lines off.
    void SetShrinkToFit(bool on);

protected:
    void placeChanged() override { fitFont(); }

private:
    void fitFont();
    bool m_shrinkToFit = false;
    QFont m_baseFont;
};

} // namespace forms
