// Time of the page composition and of the zone drawing on the real window, at the largest
// head and the most zones. Run: QT_QPA_PLATFORM=offscreen build-dir/bench/bench_render

#include "app/form1.h"
#include "forms/runtime.h"

#include <QTest>

class BenchRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Form1::Services services;
        services.randomSeed = 1;
        form = std::make_unique<Form1>(services);
        form->Text1->setText(QStringLiteral("6"));
        form->Text2->setText(QStringLiteral(" 8"));
        form->List1->clear();
        for (int k = 0; k < 8; ++k)
            form->List1->addItem(QStringLiteral(" %1          %2").arg(k + 1).arg(100 - k));
        // A built-in head at its own size, as the crop leaves it in the work area.
        head = forms::LoadResPicture(118);
        QVERIFY(!head.isNull());
    }

    void composition()
    {
        QBENCHMARK
        {
            prepare();
            form->target();
        }
    }

    void compositionAndZones()
    {
        QBENCHMARK
        {
            prepare();
            form->target();
            form->zones();
        }
    }

private:
    // The framing page's layout gives the work area its square and the head back.
    void prepare()
    {
        form->page = 5;
        form->order();
        form->Image3->SetPicture(head);
    }

    std::unique_ptr<Form1> form;
    QImage head;
};

QTEST_MAIN(BenchRender)
#include "bench_render.moc"
