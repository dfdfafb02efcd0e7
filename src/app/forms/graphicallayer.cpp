#include "forms/graphicallayer.h"

#include <QObject>
#include <algorithm>

namespace forms {
namespace {

class LayerHolder : public QObject {
public:
    using QObject::QObject;
    GraphicalLayer layer;
};

} // namespace

GraphicalLayer &GraphicalLayer::of(QWidget *container)
{
    static const QString name = QStringLiteral("forms-graphical-layer");
    for (QObject *child : container->children()) {
        if (child->objectName() == name)
            if (auto *holder = dynamic_cast<LayerHolder *>(child))
                return holder->layer;
    }
    auto *holder = new LayerHolder(container);
    holder->setObjectName(name);
    return holder->layer;
}

void GraphicalLayer::add(QWidget *control)
{
    // Controls live as long as the window, so the layer never has to forget one.
    m_bottomToTop.push_back(control);
    restack();
}

void GraphicalLayer::toFront(QWidget *control)
{
    auto it = std::find(m_bottomToTop.begin(), m_bottomToTop.end(), control);
    if (it == m_bottomToTop.end())
        return;
    m_bottomToTop.erase(it);
    m_bottomToTop.push_back(control);
    restack();
}

void GraphicalLayer::toBack(QWidget *control)
{
    auto it = std::find(m_bottomToTop.begin(), m_bottomToTop.end(), control);
    if (it == m_bottomToTop.end())
        return;
    m_bottomToTop.erase(it);
    m_bottomToTop.insert(m_bottomToTop.begin(), control);
    restack();
}

void GraphicalLayer::restack()
{
    // Lowering from the top of the layer down leaves the layer, in order, beneath all siblings.
    for (auto it = m_bottomToTop.rbegin(); it != m_bottomToTop.rend(); ++it)
        (*it)->lower();
}

} // namespace forms
