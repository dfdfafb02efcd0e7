// The printing unit on Qt's PDF writer: one letter page, the page picture 8 x 9 inches at
// 1 inch from the top whatever the printer's resolution and the picture's size in pixels,
// and failures as text naming where it printed.

#include "pdfpage.h"
#include "quadrants.h"
#include "print/targetprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace quadrants;

} // namespace

class TestTargetPrinter : public QObject {
    Q_OBJECT

private slots:
    void printsEightByNineInchesOnLetter_data();
    void printsEightByNineInchesOnLetter();
    void failuresNameTheOutput_data();
    void failuresNameTheOutput();
};

void TestTargetPrinter::printsEightByNineInchesOnLetter_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("surface");

    QTest::newRow("72 dpi, the page surface") << 72 << QSize(1056, 1189);
    QTest::newRow("300 dpi, the page surface") << 300 << QSize(1056, 1189);
    QTest::newRow("1200 dpi, a small surface") << 1200 << QSize(211, 237);
    QTest::newRow("600 dpi, a wide surface") << 600 << QSize(400, 200);
}

void TestTargetPrinter::printsEightByNineInchesOnLetter()
{
    QFETCH(int, dpi);
    QFETCH(QSize, surface);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(dpi);
    // Start from another paper: the unit must choose letter itself.
    printer.setPageSize(QPageSize(QPageSize::A4));

    QCOMPARE(print::printPage(printer, quadrants::page(surface)), QString());

    const pdfpage::Info info = pdfpage::info(pdf);
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.points, QSizeF(612, 792));

    // At 100 dots per inch, inches read off as hundreds of pixels; the PDF writer's drawing
    // area is the whole sheet.
    const QImage paper = pdfpage::render(pdf, 100);
    QVERIFY(!paper.isNull());
    const QRect ink = pdfpage::inkBox(paper);
    const auto within = [](int measured, int expected) { return qAbs(measured - expected) <= 2; };
    QVERIFY2(within(ink.left(), 0) && within(ink.top(), 100) && within(ink.width(), 800) &&
                 within(ink.height(), 900),
             qPrintable(QStringLiteral("printed at (%1, %2), %3 x %4 pixels at 100 dpi")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.width())
                            .arg(ink.height())));

    // Each quadrant lands in its own quarter of the 8 x 9 inches.
    QVERIFY(pdfpage::near(paper.pixel(200, 325), red, 30));
    QVERIFY(pdfpage::near(paper.pixel(600, 325), green, 30));
    QVERIFY(pdfpage::near(paper.pixel(200, 775), blue, 30));
    QVERIFY(pdfpage::near(paper.pixel(600, 775), dark, 30));
}

void TestTargetPrinter::failuresNameTheOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage>("page");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder missing")
        << QStringLiteral("no such folder/page.pdf") << quadrants::page({100, 100})
        << QStringLiteral("the print job could not be started");
    QTest::newRow("no page") << QStringLiteral("page.pdf") << QImage()
                             << QStringLiteral("there is no page to print");
}

void TestTargetPrinter::failuresNameTheOutput()
{
    QFETCH(QString, file);
    QFETCH(QImage, page);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    const QString error = print::printPage(printer, page);
    QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestTargetPrinter)
#include "test_targetprinter.moc"
