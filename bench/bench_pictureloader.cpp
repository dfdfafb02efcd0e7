// Loading times: the large photo (decoded reduced) and one metafile of each kind (a helper
// process per load, as in the program). Run: build-dir/bench/bench_pictureloader

#include "picture/pictureloader.h"

#include <QDir>
#include <QTest>

class BenchPictureLoader : public QObject {
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("16 MP JPEG") << QStringLiteral("jpeg-large-photo-16mp.jpg");
        QTest::newRow("WMF chart") << QStringLiteral("wmf-test-chart.wmf");
        QTest::newRow("EMF chart with text") << QStringLiteral("emf-chart-lines-text.emf");
        QTest::newRow("EMF+ dual") << QStringLiteral("emf-plus-dual.emf");
    }

    void load()
    {
        QFETCH(QString, file);
        const QString path = QDir(QStringLiteral(PELLMARK_TESTDATA)).filePath(file);
        QBENCHMARK
        {
            const picture::LoadedPicture loaded = picture::loadPictureFile(path);
            QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        }
    }
};

QTEST_GUILESS_MAIN(BenchPictureLoader)
#include "bench_pictureloader.moc"
