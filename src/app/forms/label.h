#pragma once
#include "forms/graphicalcontrol.h"

#include <QLabel>

namespace forms {

// A label: text drawn on its container, beneath the container's other controls.
class Label : public QLabel, public GraphicalControl {
public:
    explicit Label(QWidget *parent) : QLabel(parent), GraphicalControl(this) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
};

} // namespace forms
