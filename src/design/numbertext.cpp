#include "design/numbertext.h"

#include <charconv>
#include <cctype>
#include <cstdlib>

namespace design {

QString signedNumberText(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(qint64(value)));
}

QString plainNumberText(int value)
{
    return QString::number(value);
}

double readNumber(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const char *p = latin.constBegin();
    const char *const end = latin.constEnd();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // from_chars also reads "inf" and "nan", which are no decimal numbers; a sign it would
    // not take at all.
    const bool digitFirst =
        p != end && (std::isdigit(static_cast<unsigned char>(*p)) ||
                     (*p == '.' && p + 1 != end && std::isdigit(static_cast<unsigned char>(p[1]))));
    if (!digitFirst)
        return 0;

    double value = 0;
    const auto [rest, error] = std::from_chars(p, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        value = QByteArray(p, rest - p).toDouble(); // infinity on overflow, 0 on underflow
    else if (error != std::errc())
        return 0;
    return negative ? -value : value;
}

} // namespace design
