// Which installed family the captions' MS Sans Serif resolves to: only a family the font
// database really lists counts, by its own name in any case or as "Family [Foundry]" where two
// foundries provide it, and the first wanted family that is installed wins.
#include <QTest>

#include "ui/widgets/design_fonts.h"

using namespace plenova;

class DesignFontsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void firstInstalledFamily_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("found");
        QTest::newRow("neither installed")
            << QStringList{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")} << QString();
        QTest::newRow("nothing installed") << QStringList{} << QString();
        QTest::newRow("the first, in another case")
            << QStringList{QStringLiteral("Arial"), QStringLiteral("ms sans serif")}
            << QStringLiteral("MS Sans Serif");
        QTest::newRow("the second only, of a foundry")
            << QStringList{QStringLiteral("Microsoft Sans Serif [Monotype]")}
            << QStringLiteral("Microsoft Sans Serif");
        QTest::newRow("both: the first wanted wins, whatever the list's order")
            << QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")}
            << QStringLiteral("MS Sans Serif");
        QTest::newRow("a longer name is another family")
            << QStringList{QStringLiteral("MS Sans Serif Pro"),
                           QStringLiteral("Microsoft Sans Serif Bold")}
            << QString();
        QTest::newRow("a name within another is not it")
            << QStringList{QStringLiteral("Old MS Sans Serif")} << QString();
    }

    void firstInstalledFamily() {
        QFETCH(QStringList, installed);
        QFETCH(QString, found);
        const QStringList wanted{QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("Microsoft Sans Serif")};
        QCOMPARE(plenova::firstInstalledFamily(installed, wanted), found);
    }
};

QTEST_GUILESS_MAIN(DesignFontsTest)
#include "design_fonts_test.moc"
