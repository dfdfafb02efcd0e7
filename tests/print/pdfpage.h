#pragma once
// Reading a printed PDF as a user would see the paper: its pages and size (pdfinfo) and the
// first page rasterised (pdftoppm), measured in inches.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

namespace pdfpage {

struct Info {
    int pages = 0;
    QSizeF points; // page size in points, 72 to the inch
    QString error;
};

inline QString run(const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    p.start(program, args);
    *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return *ok ? out : out + QString::fromUtf8(p.readAllStandardError()) + p.errorString();
}

inline Info info(const QString &pdf)
{
    Info result;
    bool ok = false;
    const QString out = run(QStringLiteral("pdfinfo"), {pdf}, &ok);
    if (!ok) {
        result.error = out;
        return result;
    }
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(out);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(out);
    if (!pages.hasMatch() || !size.hasMatch()) {
        result.error = QStringLiteral("pdfinfo said: ") + out;
        return result;
    }
    result.pages = pages.captured(1).toInt();
    result.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

// The first page at `dpi` dots per inch; a null image if it cannot be rasterised.
inline QImage render(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    bool ok = false;
    const QString out = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, out},
        &ok);
    if (!ok)
        return {};
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel is paper: near white.
inline bool isPaper(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// The smallest rectangle holding every pixel that is not paper.
inline QRect inkBox(const QImage &page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (isPaper(line[x]))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether two colours are the same within `tolerance` on every channel.
inline bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace pdfpage
