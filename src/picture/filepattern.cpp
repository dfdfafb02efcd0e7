/*
 * Turns a pattern into wildcards and accepts a name that any one of them matches.
 */
#include "picture/filepattern.h"

#include <algorithm>

namespace picture {

FilePattern::FilePattern(const QString &pattern)
{
    for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString wildcard = part.trimmed();
        // Blank parts are dropped: "*.jpg; ;*.bmp" gives two wildcards, and " ; " gives none,
        // which matches every name.
        if (!wildcard.isEmpty())
            m_wildcards << QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive);
    }
}

bool FilePattern::matches(const QString &name) const
{
    if (m_wildcards.isEmpty())
        return true;
    return std::any_of(m_wildcards.begin(), m_wildcards.end(),
                       [&name](const QRegularExpression &re) { return re.match(name).hasMatch(); });
}

} // namespace picture
