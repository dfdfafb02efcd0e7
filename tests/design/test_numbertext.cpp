// The number texts the selectors, the editor and the drawing share, and how an answer typed
// into the editor's dialog becomes a score.
#include "design/numbertext.h"
#include "design/scoreanswer.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using Score = std::optional<std::int16_t>;
// Qt Test stores table cells as QVariant, so Score needs a metatype before addColumn<Score> and
// QFETCH can use it. An empty Score stands for a refused answer, which is different from Score(0).
Q_DECLARE_METATYPE(Score)

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // Number parsing follows the default locale, so the C locale is fixed before the first row,
    // whatever the machine's settings are.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void numberTexts_data();
    void numberTexts();
    void readNumber_data();
    void readNumber();
    void answers_data();
    void answers();
    void answersInAGermanLocale_data();
    void answersInAGermanLocale();
    // Runs after each data row, even one that failed early, so the German default cannot leak into
    // later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

// The signed form puts a blank where a minus sign would stand, so 6 gives " 6" but -25 gives
// "-25". The plain form has no such blank.
void NumberTextTest::numberTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("signedText");
    QTest::addColumn<QString>("plainText");
    QTest::newRow("zero") << 0 << " 0"
                          << "0";
    QTest::newRow("one digit") << 6 << " 6"
                               << "6";
    QTest::newRow("four digits") << 9999 << " 9999"
                                 << "9999";
    QTest::newRow("negative") << -25 << "-25"
                              << "-25";
    // The lowest 16-bit value has no positive counterpart in 16 bits, so negating it in that width
    // would overflow.
    QTest::newRow("16-bit minimum") << -32768 << "-32768"
                                    << "-32768";
}

void NumberTextTest::numberTexts()
{
    QFETCH(int, value);
    QFETCH(QString, signedText);
    QFETCH(QString, plainText);
    QCOMPARE(design::signedNumberText(value), signedText);
    QCOMPARE(design::plainNumberText(value), plainText);
}

// Leading blanks are skipped and the longest start of the text that forms a number counts; what
// follows is ignored. Text that starts with no number gives 0.
void NumberTextTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("signed text") << " 5" << 5.0;
    QTest::newRow("plain text") << "4" << 4.0;
    QTest::newRow("many leading blanks and a tab") << "   \t 12" << 12.0;
    QTest::newRow("score with trailing blanks") << "100  " << 100.0;
    QTest::newRow("text after the number") << "12 zones" << 12.0;
    QTest::newRow("letters after digits") << "12ab" << 12.0;
    QTest::newRow("fraction") << "12.75" << 12.75;
    QTest::newRow("fraction without leading digit") << ".5" << 0.5;
    QTest::newRow("negative") << " -3" << -3.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An exponent without digits is dropped, and the digits before it still count.
    QTest::newRow("incomplete exponent") << "2e" << 2.0;
    QTest::newRow("a comma ends the number") << "12,7" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("letters first") << "x12" << 0.0;
    QTest::newRow("a lone sign") << "-" << 0.0;
    QTest::newRow("a lone point") << "." << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
}

void NumberTextTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0 must be met exactly.
    QCOMPARE(design::readNumber(text), number);
}

// Unlike readNumber, the whole answer must be one number, apart from blanks around it: "12abc" is
// refused here but reads as 12 there.
void NumberTextTest::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Score>("score");
    QTest::newRow("0") << "0" << Score(0);
    QTest::newRow("9999") << "9999" << Score(9999);
    // The upper limit applies to the whole part: 9999.999 becomes 9999, while 10000 is refused.
    QTest::newRow("9999 with a fraction") << "9999.999" << Score(9999);
    QTest::newRow("12.7 drops the fraction") << "12.7" << Score(12);
    QTest::newRow("0.5") << "0.5" << Score(0);
    QTest::newRow("blanks around") << "  75 \t" << Score(75);
    QTest::newRow("plus sign") << "+40" << Score(40);
    QTest::newRow("exponent") << "1e3" << Score(1000);
    QTest::newRow("10000") << "10000" << Score();
    // The lower limit applies before the fraction is dropped; otherwise -0.001 would become 0 and
    // be accepted.
    QTest::newRow("just below 0") << "-0.001" << Score();
    QTest::newRow("-1") << "-1" << Score();
    QTest::newRow("huge") << "1e400" << Score();
    QTest::newRow("letters") << "abc" << Score();
    QTest::newRow("digits then letters") << "12abc" << Score();
    QTest::newRow("two numbers") << "1 2" << Score();
    QTest::newRow("blanks only") << "   " << Score();
    QTest::newRow("inf") << "inf" << Score();
    QTest::newRow("nan") << "nan" << Score();
}

void NumberTextTest::answers()
{
    QFETCH(QString, answer);
    QFETCH(Score, score);
    QCOMPARE(design::acceptedScore(answer), score);
}

void NumberTextTest::answersInAGermanLocale_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Score>("score");
    QTest::newRow("decimal comma") << "12,7" << Score(12);
    QTest::newRow("decimal point, the C form") << "12.7" << Score(12);
    // The point is valid in both readings, and the German one wins: 1234, not 1.
    QTest::newRow("grouped thousands") << "1.234" << Score(1234);
    // Read as 12345, this is out of range. The refusal is final: the C reading, which would give
    // 12, is not tried afterwards.
    QTest::newRow("grouped out of range") << "12.345" << Score();
}

void NumberTextTest::answersInAGermanLocale()
{
    QFETCH(QString, answer);
    QFETCH(Score, score);
    // Set for each row, because cleanup puts the C locale back after the previous one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(design::acceptedScore(answer), score);
}

// Only texts and numbers are tested, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
