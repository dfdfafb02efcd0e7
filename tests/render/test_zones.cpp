// The finished target: zone bands in their colours and hatches, black outlines, and the
// score labels in their zones' colours inside black outlines.

#include "formfixture.h"
#include "hatchreading.h"
#include "pagesamples.h"

#include <QPainter>
#include <QtTest>

using namespace samples;

using Tops = QList<double>;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
// The head under the zones: a colour no zone has.
const QRgb skin = qRgb(190, 140, 100);

QRgb zoneColour(const Form1 &form, int k)
{
    return forms::toQColor(form.zcolor[k]).rgb();
}

void setHatch(Form1 &form, int h)
{
    form.zfill[0] = h >= 4 ? 7 : 6;
    for (int k = 1; k <= 10; ++k)
        form.zfill[k] = std::int16_t(h);
}

// Gives the zone list n items in the layout the zone-count selector writes.
void setZones(Form1 &form, int n, const QStringList &scores)
{
    form.Text2->setText(QStringLiteral(" %1").arg(n));
    form.List1->clear();
    for (int k = 0; k < n; ++k)
        form.List1->addItem(QStringLiteral(" %1          %2").arg(k + 1).arg(scores[k]));
}

// The default scores of the zone counts tried here.
QStringList defaultScores(int n)
{
    switch (n) {
    case 2:
        return {"100", "50"};
    case 4:
        return {"100", "75", "50", "25"};
    case 5:
        return {"100", "80", "60", "40", "10"};
    default:
        return {"100", "50", "25", "20", "15", "10", "5", "1"};
    }
}

// The coverage a text leaves when drawn with its top-left at (x, y) in the page's font,
// as an alpha mask the size of the page.
QImage textMask(const Form1 &form, const QString &text, QPointF topLeft)
{
    const QFont font = form.Picture2->surface().drawingFont();
    QImage mask(form.Picture2->Image().size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
    return mask;
}

// Checks label j: the face, fully covered pixels of the text at its place, in the zone's
// colour; the black copies 6 pixels left, right, up and down wherever the face is not.
void verifyLabel(const Form1 &form, const QImage &page, int j, const QString &text, double top)
{
    const double w = QFontMetricsF(form.Picture2->surface().drawingFont()).horizontalAdvance(text);
    const QPointF face(528 - w / 2, top);
    const QImage faceMask = textMask(form, text, face);
    QList<QImage> outlineMasks;
    for (QPointF shift : {QPointF(-6, 0), QPointF(6, 0), QPointF(0, -6), QPointF(0, 6)})
        outlineMasks << textMask(form, text, face + shift);

    const QRgb colour = zoneColour(form, j);
    int facePixels = 0;
    int outlinePixels = 0;
    for (int y = qMax(0, int(top) - 10); y < qMin(page.height(), int(top) + 80); ++y) {
        for (int x = 300; x < 760; ++x) {
            const int faceCover = qAlpha(faceMask.pixel(x, y));
            const QRgb p = page.pixel(x, y);
            if (faceCover == 255) {
                ++facePixels;
                if (p != colour)
                    QFAIL(qPrintable(QStringLiteral("label %1 \"%2\": face pixel (%3, %4) is %5, "
                                                    "not %6")
                                         .arg(j)
                                         .arg(text)
                                         .arg(x)
                                         .arg(y)
                                         .arg(describe(p))
                                         .arg(describe(colour))));
            } else if (faceCover == 0) {
                bool outlined = false;
                for (const QImage &m : outlineMasks)
                    outlined = outlined || qAlpha(m.pixel(x, y)) == 255;
                if (!outlined)
                    continue;
                ++outlinePixels;
                if (p != black)
                    QFAIL(qPrintable(QStringLiteral("label %1 \"%2\": outline pixel (%3, %4) is "
                                                    "%5, not black")
                                         .arg(j)
                                         .arg(text)
                                         .arg(x)
                                         .arg(y)
                                         .arg(describe(p))));
            }
        }
    }
    // A digit of this font covers well over a hundred pixels fully.
    QVERIFY2(facePixels > 100 * text.size(), qPrintable(QString::number(facePixels)));
    QVERIFY2(outlinePixels > facePixels, qPrintable(QString::number(outlinePixels)));
}

} // namespace

class TestZones : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void labelsAreInThePageFont();
    void bandsOutlinesAndBullseye_data();
    void bandsOutlinesAndBullseye();
    void labels_data();
    void labels();
    void fourDigitScoreIsPrintedWhole();
    void designTimeListGivesTheSameLabels();

private:
    void compose(int n, const QStringList &scores);
    std::unique_ptr<FormFixture> f;
};

void TestZones::initTestCase()
{
    f = std::make_unique<FormFixture>();
    if (f->form->tppx != 15.0f || f->form->tppy != 15.0f)
        QSKIP("the offscreen screen is not at 15 twips per pixel");
}

void TestZones::labelsAreInThePageFont()
{
    const forms::Surface &surface = f->form->Picture2->surface();
    QCOMPARE(surface.Font.family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(surface.Font.pointSizeF(), 36.0);
    QVERIFY(surface.Font.bold());
    // Where the system has no such font, fontconfig stands Comic Neue in for it.
    const QFontInfo drawn(surface.drawingFont());
    QVERIFY2(drawn.family() == QLatin1String("Comic Sans MS") ||
                 drawn.family() == QLatin1String("Comic Neue"),
             qPrintable(drawn.family()));
    QVERIFY(drawn.bold());
    QCOMPARE(drawn.pixelSize(), 48);
}

// Size 6: the head's disc (radius about 388) lies under the inner zones, so even the white
// zone's hatch shows on it.
void TestZones::compose(int n, const QStringList &scores)
{
    Form1 &form = *f->form;
    form.Text1->setText(QStringLiteral("6"));
    setZones(form, n, scores);
    // The framing page puts the work area back to its square before each composition.
    form.page = 5;
    form.order();
    form.Image3->SetPicture(plainHead(skin));
    form.target();
    form.zones();
}

void TestZones::bandsOutlinesAndBullseye_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("h");
    for (int n : {2, 4, 5, 8}) {
        for (int h = 2; h <= 5; ++h)
            QTest::addRow("%d zones, hatch %d", n, h) << n << h;
    }
}

void TestZones::bandsOutlinesAndBullseye()
{
    QFETCH(int, n);
    QFETCH(int, h);
    Form1 &form = *f->form;
    setHatch(form, h);
    compose(n, defaultScores(n));
    const QImage page = form.Picture2->Image();
    const double r = 528.0 / n;

    // Down from the centre, below the labels: each band in its own colour and hatch, with
    // nothing of the larger discs beneath showing between its lines.
    for (int k = 0; k < n; ++k) {
        const double mid = (k + 0.5) * r;
        const QRgb ink = zoneColour(form, k);
        QList<QRgb> beneath;
        for (QRgb c : {skin, white}) {
            if (c != ink)
                beneath << c;
        }
        const hatch::Reading reading = hatch::read(page, 528, int(kCentreY + mid), 7, ink, beneath);
        const QByteArray where =
            QStringLiteral("zone %1 at radius %2").arg(k + 1).arg(mid).toUtf8();
        QVERIFY2(reading.foreign.isEmpty(), (where + ": " + reading.foreign.toUtf8()).constData());
        QVERIFY2(reading.strayInk == 0, where.constData());
        QVERIFY2(reading.inkPixels > 0, where.constData());
        const int style = k == 0 ? (h >= 4 ? 7 : 6) : h;
        QVERIFY2(reading.families == hatch::familiesOf(style),
                 (where + ": " + hatch::familyNames(reading.families).toUtf8() + " for style " +
                  QByteArray::number(style))
                     .constData());
    }

    // A black outline on every zone's outer edge, down and to the left of the centre: the
    // pixels holding the points half a pixel either side of the radius (the outermost
    // circle's outer half lies beyond the page's left edge).
    for (int k = 0; k < n; ++k) {
        const double radius = (k + 1) * r;
        for (double d : {radius - 0.5, radius + 0.5}) {
            const QByteArray where =
                QStringLiteral("edge of zone %1, %2 from the centre").arg(k + 1).arg(d).toUtf8();
            QVERIFY2(at(page, kCentreX, kCentreY + d) == black, where.constData());
            if (kCentreX - d >= 0)
                QVERIFY2(at(page, kCentreX - d, kCentreY) == black, where.constData());
        }
    }
    QCOMPARE(form.Image3->Picture(), page);
}

void TestZones::labels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<Tops>("tops");

    QTest::newRow("2 zones") << 2 << defaultScores(2) << Tops{471, 166};
    QTest::newRow("4 zones") << 4 << defaultScores(4) << Tops{537, 364, 232, 100};
    QTest::newRow("5 zones") << 5 << defaultScores(5) << Tops{550.2, 403.6, 298, 192.4, 86.8};
    QTest::newRow("8 zones") << 8 << defaultScores(8)
                             << Tops{570, 463, 397, 331, 265, 199, 133, 67};
}

void TestZones::labels()
{
    QFETCH(int, n);
    QFETCH(QStringList, scores);
    QFETCH(Tops, tops);
    Form1 &form = *f->form;
    setHatch(form, 3);
    compose(n, scores);
    const QImage page = form.Picture2->Image();
    for (int j = 0; j < n; ++j) {
        verifyLabel(form, page, j, scores[j], tops[j]);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestZones::fourDigitScoreIsPrintedWhole()
{
    Form1 &form = *f->form;
    setHatch(form, 4);
    compose(4, {"9999", "75", "1000", "25"});
    const QImage page = form.Picture2->Image();
    verifyLabel(form, page, 0, QStringLiteral("9999"), 537);
    verifyLabel(form, page, 2, QStringLiteral("1000"), 232);
}

void TestZones::designTimeListGivesTheSameLabels()
{
    Form1 &form = *f->form;
    setHatch(form, 5);
    compose(4, {"100", "75", "50", "25"});
    const QImage refill = form.Picture2->Image();

    // The list as the window is created with it, and the count without its leading blank.
    form.Text2->setText(QStringLiteral("4"));
    form.List1->clear();
    form.List1->addItems({QStringLiteral("1           100"), QStringLiteral("2           75"),
                          QStringLiteral("3           50"), QStringLiteral("4           25")});
    form.page = 5;
    form.order();
    form.Image3->SetPicture(plainHead(skin));
    form.target();
    form.zones();
    QCOMPARE(form.Picture2->Image(), refill);
}

QTEST_MAIN(TestZones)
#include "test_zones.moc"
