#include "design/scoreanswer.h"

#include <QLocale>

#include <cmath>

namespace design {

std::optional<std::int16_t> acceptedScore(const QString &answer)
{
    const QString text = answer.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    // The range test also refuses "inf" and "nan", which both locales would read.
    if (!ok || !(value >= 0 && value < 10000))
        return std::nullopt;
    return std::int16_t(std::floor(value));
}

} // namespace design
