#pragma once
// Images, labels and shapes are drawn on their container's surface, beneath every other
// control in it; among themselves a later one lies above an earlier one until ZOrder moves it.

#include <QWidget>
#include <vector>

namespace forms {

class GraphicalLayer {
public:
    // The layer of a container, created on first use.
    static GraphicalLayer &of(QWidget *container);

    void add(QWidget *control);     // on top of the layer
    void toFront(QWidget *control); // ZOrder 0
    void toBack(QWidget *control);  // ZOrder 1
    // Bottom first.
    const std::vector<QWidget *> &order() const { return m_bottomToTop; }

private:
    void restack();
    std::vector<QWidget *> m_bottomToTop;
};

} // namespace forms
