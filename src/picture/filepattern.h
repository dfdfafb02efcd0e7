#pragma once
// The file list's pattern: wildcards separated by semicolons, matched without regard to case.

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace picture {

class FilePattern {
public:
    /// "*.jpg;*.bmp" matches names ending in .jpg or .bmp in any case (a camera's .JPG too).
    /// An empty pattern matches every name.
    explicit FilePattern(const QString &pattern = QString());

    bool matches(const QString &name) const;

private:
    QList<QRegularExpression> m_wildcards;
};

} // namespace picture
