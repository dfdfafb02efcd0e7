/*
 * Sets the caption and, when shrinking is on, refits the font after each change of text or place.
 */
#include "forms/label.h"

#include <QFontMetricsF>

namespace forms {

void Label::SetCaption(const QString &caption)
{
    setText(caption);
    fitFont();
}

void Label::SetShrinkToFit(bool on)
{
    m_shrinkToFit = on;
    // Fitting starts from this font each time, so a shorter caption can grow back.
    m_baseFont = font();
    fitFont();
}

void Label::fitFont()
{
    if (!m_shrinkToFit || width() <= 0)
        return;
    constexpr double kSmallest = 6.0;
    QFont f = m_baseFont;
    // If no size fits, the last one tried stays.
    for (double points = m_baseFont.pointSizeF(); points >= kSmallest; points -= 0.25) {
        f.setPointSizeF(points);
        const QRectF needed = QFontMetricsF(f).boundingRect(
            QRectF(0, 0, width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
        if (needed.height() <= height())
            break;
    }
    setFont(f);
}

} // namespace forms
